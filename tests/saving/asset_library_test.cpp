// The library of player assets as other games change it under a running one.
#include "sandbox/saving/asset_library.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "support/growth.h"
#include "support/twin_assets.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

TEST(AssetLibrary, ARefreshKeepsTheAssetsStillThereInTimeThatGrowsWithTheFile) {
    constexpr int kCount = 50'000;
    const TempFolder folder;
    const fs::path path = folder.path() / "PlayerAssets.json";
    std::vector<int> order(kCount);
    for (int i = 0; i < kCount; ++i) order[i] = i;
    ASSERT_TRUE(WriteFile(path, TwinAssets(order, [](int) { return false; })));
    std::string logged;
    Log log{[&](Severity, std::string_view line) { logged += line; }};
    AssetLibrary library;
    const double opening = SecondsTaken([&] { library.Open(path, log); });
    ASSERT_EQ(std::ssize(library.assets()), kCount) << logged;
    const std::vector<PlayerAsset> before = library.assets();

    // Another game writes them back to front, with one of every second pair saved anew.
    std::ranges::reverse(order);
    const auto renamed = [](int i) { return i % 4 == 3; };
    const std::string changed = TwinAssets(order, renamed);
    ASSERT_TRUE(WriteFile(path, changed));
    bool refreshed = false;
    const double seconds = SecondsTaken([&] { refreshed = library.Refresh(); });
    ASSERT_TRUE(refreshed);
    // Matching the assets that are still there costs no more than a few times reading them all anew, whatever order
    // they come in: a match that searched the list for each would take thousands of times as long.
    EXPECT_LT(seconds, kLinearAtFourTimes * opening);
    EXPECT_EQ(logged, "");

    const std::vector<PlayerAsset>& after = library.assets();
    ASSERT_EQ(std::ssize(after), kCount);
    for (int place = 0; place < kCount; ++place) {
        const int i = order[place];
        SCOPED_TRACE(fmt::format("asset {} at {}", i, place));
        ASSERT_EQ(after[place]->saveTime, TwinTime(i, renamed(i)));
        if (renamed(i)) {
            ASSERT_NE(after[place], before[i]);
            ASSERT_NE(after[place], before[i - 1]);
            continue;
        }
        // Twins are alike, so the first of the file takes the first known: the second twin, read first, takes the
        // first twin's address, unless it was saved anew.
        const int first = i - i % 2;
        const bool twinTaken = i % 2 == 0 && !renamed(i + 1);
        ASSERT_EQ(after[place], before[i % 2 == 1 || !twinTaken ? first : first + 1]);
    }
}

}  // namespace
}  // namespace rubble
