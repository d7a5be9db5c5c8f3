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

constexpr IVec2 kScreen{1280, 720};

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
    const double opening = SecondsTaken([&] { library.Open(path, log, kScreen); });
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

TEST(AssetLibrary, AnIconLargerThanTheScreenIsScaledDownAsItIsReadAndOnlyThen) {
    const TempFolder folder;
    const fs::path path = folder.path() / "PlayerAssets.json";
    const fs::path single = folder.path() / "single.json";
    PlayerAssetSaveData huge{.assetName = "huge", .item{MapRecord()}};
    huge.SetIcon(Image({4000, 1000}, {10, 200, 30, 255}));
    PlayerAssetSaveData small{.assetName = "small", .item{MapRecord()}};
    small.SetIcon(Image({40, 30}, {1, 2, 3, 255}));
    const auto written = [](std::vector<PlayerAssetSaveData> assets) {
        std::string text = "{\"assets\":[";
        for (PlayerAssetSaveData& asset : assets) text += *ToJson(asset) + ",";
        text.back() = ']';
        return text + "}";
    };
    ASSERT_TRUE(WriteFile(path, written({huge, small})));
    ASSERT_TRUE(WriteFile(single, *ToJson(huge)));
    Log log{[](Severity, std::string_view) {}};
    AssetLibrary library;
    library.Open(path, log, kScreen);
    ASSERT_EQ(library.assets().size(), 2u);
    const PlayerAsset fitted = library.Find("huge");
    EXPECT_EQ(fitted->GetIcon()->size(), IVec2(1280, 320)) << "the shape is kept";
    EXPECT_EQ(fitted->GetIcon()->at(5, 5), Color32(10, 200, 30, 255));
    EXPECT_EQ(library.Find("small")->GetIcon()->size(), IVec2(40, 30)) << "a small one is left as it is";
    EXPECT_EQ(ReadAssetFile(single, kScreen)->GetIcon()->size(), IVec2(1280, 320));

    // Another game adds one: the icon that was fitted is not fitted again.
    PlayerAssetSaveData more{.assetName = "more", .item{MapRecord()}};
    ASSERT_TRUE(WriteFile(path, written({huge, small, more})));
    ASSERT_TRUE(library.Refresh());
    EXPECT_EQ(library.Find("huge"), fitted);
    // And what this game writes holds the icon as it was fitted.
    ASSERT_TRUE(library.Delete(library.Find("more")));
    EXPECT_LT(fs::file_size(path), ToJson(huge)->size());
}

}  // namespace
}  // namespace rubble
