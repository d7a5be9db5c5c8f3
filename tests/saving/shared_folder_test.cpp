// One data folder under games that run at the same time, and under games that are killed while they save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/temp_folder.h"
#include "engine/game.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/save_slots.h"
#include "saving/saving_test.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Barrels stand in a row at x = 0, 1, 2 and so on, so the count changes only how long the text is,
// and with it how long a store takes to write. The default gives a map without buildings.
std::string MapText(int buildings = 0) {
    MapRecord map{._opened_scene_name = "Flat"};
    for (int i = 0; i < buildings; ++i) map.buildings.push_back({"Barrel", {float(i), 0, 0}});
    return *ToJson(map);
}

/// A game's files on `folder`, as it opens them at its start.
struct GameFiles {
    explicit GameFiles(const fs::path& folder) : prefs(folder, log) {
        slots.Open(folder, "savers", log);
        library.Open(folder / "PlayerAssets.json", log, {1280, 720});
    }

    // Reads the entries these slots hold in memory since Open, where ListedIn reads the list file
    // afresh.
    Names slotNames() const {
        Names names;
        for (const SaverItem& entry : slots.entries()) names.insert(entry.saving_name);
        return names;
    }

    // Must stay above prefs: members are built in the order they are declared, and the constructor
    // hands the log to prefs. The sink drops every message.
    Log log{[](Severity, std::string_view) {}};
    Preferences prefs;
    SaveSlots slots;
    AssetLibrary library;
};

/// Starts `count` processes that run `work` with their number, all at once, and returns their exit statuses.
std::vector<int> RunTogether(int count, const std::function<bool(int)>& work) {
    int start[2];
    EXPECT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    // The parent notes the child's number and goes on with the loop. A child sees 0, runs its work
    // below and leaves by _exit, so it never forks children of its own.
    for (int i = 0; i < count; ++i) {
        children.push_back(fork());
        if (children.back() != 0) continue;
        // A read on a pipe ends only when every writing end is closed. A child that kept its own
        // copy open would wait for itself forever.
        close(start[1]);
        char go;
        // No byte is ever sent: the read returns 0 once the parent closes its end.
        std::ignore = read(start[0], &go, 1);
        // _exit skips the destructors of objects copied from the parent and the test framework's
        // own shutdown. A failed expectation in a child would not reach the parent either, which
        // is why work answers with a bool.
        _exit(work(i) ? 0 : 1);
    }
    close(start[0]);
    // Closing the pipe wakes every child together.
    close(start[1]);
    std::vector<int> statuses;
    // These are raw wait statuses in the order of the children's numbers, to be read with macros
    // such as WIFSIGNALED. Zero means that the child ended by itself and its work returned true.
    for (const pid_t child : children) waitpid(child, &statuses.emplace_back(), 0);
    return statuses;
}

/// The names in the list file itself, which is what another game reads.
Names ListedIn(const fs::path& folder) {
    Names names;
    const Result<SaversManager> list = ReadJsonFile<SaversManager>(folder / "savers.json");
    // A set holds a name listed twice only once, so comparing with it shows lost or foreign names,
    // not doubled ones.
    for (const SaverItem& entry : list->saver_items) {
        names.insert(entry.saving_name);
    }
    return names;
}

// With subfolders the names are paths relative to the folder, and the subfolders themselves are
// among them. Without, they are the bare names at the top level.
Names FilesIn(const fs::path& folder, bool withSubfolders = true) {
    Names names;
    if (withSubfolders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            names.insert(entry.path().lexically_relative(folder).string());
        }
    } else {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

Names Temporary(const fs::path& folder) {
    Names left;
    for (const std::string& name : FilesIn(folder)) {
        if (name.ends_with(".tmp")) left.insert(name);
    }
    return left;
}

// Each game puts its own number into its names, from 0-0 to 1-39, so the two never write the same
// slot, asset or setting. Anything absent at the end was overwritten by the other game's copy of a
// shared file.
TEST(SharedFolder, TwoGamesThatSaveAtOnceLoseNoSlotAssetOrSetting) {
    constexpr int kGames = 2;
    constexpr int kSlots = 40;
    constexpr int kAssets = 8;
    const TempFolder folder;
    const std::vector<int> statuses = RunTogether(kGames, [&](int game) {
        // Opened after the fork, so the two games share nothing but the folder.
        GameFiles data(folder.path());
        bool saved = true;
        // A change waits only briefly for the other game, and is tried again, as the game's windows do.
        const auto persist = [](const std::function<Status()>& change) {
            // Only a failure marked as passing is tried again, at most 100 times after the first
            // attempt. Any other failure ends the loop at once and makes the child exit with 1.
            Status outcome = change();
            for (int tries = 0; !outcome && outcome.failure().passing && tries < 100; ++tries) outcome = change();
            return static_cast<bool>(outcome);
        };
        for (int i = 0; i < kSlots; ++i) {
            const std::string name = fmt::format("{}-{}", game, i);
            // The &= runs its right side even after an earlier failure, so one refused change does
            // not keep the later ones from being tried.
            saved &= persist([&] { return data.slots.Store(name, MapText()); });
            if (i < kAssets) {
                saved &= persist([&] { return data.library.Add({.assetName = name, .item{MapRecord()}}); });
            }
            data.prefs.SetInt(name, i);
            // Settings wait only briefly for the other game, and are tried again later, as they are in play.
            data.prefs.Save();
        }
        // Saves in the loop above may have been refused, and _exit runs no destructor that could
        // make up for it, so the last settings must reach the disk here. The child gives up after
        // 101 refused saves with 100 pauses of 10 ms between them, about a second.
        for (int tries = 0; !data.prefs.Save(); ++tries) {
            if (tries == 100) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return saved;
    });
    EXPECT_EQ(statuses, std::vector<int>(kGames, 0));

    // Two games make 80 slots and 16 assets.
    Names expected;
    Names expectedAssets;
    for (int game = 0; game < kGames; ++game) {
        for (int i = 0; i < kSlots; ++i) expected.insert(fmt::format("{}-{}", game, i));
        for (int i = 0; i < kAssets; ++i) expectedAssets.insert(fmt::format("{}-{}", game, i));
    }
    EXPECT_EQ(ListedIn(folder.path()), expected);
    // Opened anew, so that what is compared comes from the disk.
    const GameFiles after(folder.path());
    Names assets;
    for (const PlayerAsset& asset : after.library.assets()) assets.insert(asset->assetName);
    EXPECT_EQ(assets, expectedAssets);
    // The set would hide an asset stored twice, so the plain count is compared too.
    EXPECT_EQ(after.library.assets().size(), expectedAssets.size());
    for (const std::string& name : expected) EXPECT_TRUE(after.prefs.Has(name)) << name;
}

// Both hold the same settings file open, and each save may carry over only the keys that its own
// side changed since it last saved.
TEST(SharedFolder, SettingsThatAnotherGameChangedMeanwhileStay) {
    const TempFolder folder;
    Log log{[](Severity, std::string_view) {}};
    Preferences first(folder.path(), log);
    first.SetInt("kept", 1);
    first.SetInt("dropped", 1);
    ASSERT_TRUE(first.Save());

    Preferences second(folder.path(), log);
    second.SetString("theirs", "x");
    second.SetFloat("kept", 2.5f);
    ASSERT_TRUE(second.Save());

    // The first set kept to 1 before its last save and has not touched it since, so the 2.5
    // written meanwhile must survive. Writing out its whole memory would bring back the 1 and lose
    // theirs.
    first.Delete("dropped");
    first.SetInt("mine", 3);
    ASSERT_TRUE(first.Save());
    const Preferences after(folder.path(), log);
    EXPECT_EQ(after.GetString("theirs"), "x");
    EXPECT_EQ(after.GetFloat("kept"), 2.5f);
    EXPECT_FALSE(after.Has("dropped"));
    EXPECT_EQ(after.GetInt("mine"), 3);
    // The one that saved last sees the other's changes too.
    EXPECT_EQ(first.GetString("theirs"), "x");
}

TEST(SharedFolder, AGameThatDiesHoldingTheLockBlocksNoOne) {
    const TempFolder folder;
    const std::vector<int> statuses = RunTogether(1, [&](int) {
        const Result<FolderLock> lock = FolderLock::Take(folder.path());
        // The signal ends the process on the spot: the lock's destructor never runs, and the
        // return below is not reached.
        raise(SIGKILL);
        return false;
    });
    ASSERT_TRUE(WIFSIGNALED(statuses.at(0)));
    // The dead game's lock is free at once, without waiting at all.
    EXPECT_TRUE(FolderLock::Take(folder.path(), std::chrono::milliseconds(0)));
    GameFiles data(folder.path());
    EXPECT_TRUE(data.slots.Store("A", MapText()));

    // One that is alive and holds it makes a change wait, and then fail, rather than lose anything.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const Result<FolderLock> lock = FolderLock::Take(folder.path());
        // The byte tells the parent that the lock has been taken. Without it the parent could get
        // there first and find the folder free.
        std::ignore = write(held[1], "!", 1);
        pause();
    }
    char ready;
    ASSERT_EQ(read(held[0], &ready, 1), 1);
    const Result<FolderLock> waited = FolderLock::Take(folder.path(), std::chrono::milliseconds(50));
    // The holder has to be gone before B is stored below, since that store needs the lock.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(waited.reason(),
              fmt::format("another game is writing in {}; try again", folder.path().filename().string()));
    EXPECT_TRUE(data.slots.Store("B", MapText()));
    EXPECT_EQ(ListedIn(folder.path()), (Names{"A", "B"}));
}

// Update takes two callbacks, one that rereads the file and one that makes the change. The
// counters show when each of them runs.
TEST(SharedFolder, AChangeTakesUpOnlyWhatAnotherGameWroteAndWaitsForNoneThatHoldsTheLock) {
    struct Count {
        int value = 0;
        void Fields(Json& json) { json.Field("value", value); }
    };
    const TempFolder folder;
    Log log{[](Severity, std::string_view) {}};
    RecordFile mine(folder.path() / "count.json"), theirs(folder.path() / "count.json");
    std::ignore = mine.Load<Count>(log);
    int rereads = 0, changes = 0;
    const auto update = [&](RecordFile& file, int value) {
        return file.Update([&] { ++rereads; },
                           [&] {
                               ++changes;
                               return file.Save(Count{value});
                           });
    };

    // Nobody else has written since mine was loaded, so the change runs without a reread.
    EXPECT_TRUE(update(mine, 1));
    EXPECT_EQ(rereads, 0);
    std::ignore = theirs.Load<Count>(log);
    ASSERT_TRUE(theirs.Save(Count{2}));
    // The value 2 from theirs forces one reread here. The update to 4 follows mine's own write and
    // needs none, which leaves 1 reread and 3 changes.
    EXPECT_TRUE(update(mine, 3));
    EXPECT_TRUE(update(mine, 4));
    EXPECT_EQ(rereads, 1);
    EXPECT_EQ(changes, 3);

    StoppedGame other(folder.path());
    // While the lock is held elsewhere the change callback must not run at all, so changes stays
    // at 3 and the caller learns that trying again may help.
    const Status refused = update(mine, 5);
    EXPECT_TRUE(!refused && refused.failure().passing);
    EXPECT_EQ(changes, 3);
    other.LetGo();
    // The last accepted value is still on the disk; the refused 5 left no trace.
    EXPECT_EQ(theirs.Load<Count>(log)->value, 4);
}

TEST(SharedFolder, GamesKilledWhileSavingLeaveNoFileForGoodAndEveryMapReachable) {
    constexpr int kKills = 12;
    const TempFolder folder;
    // Large enough that most kills land in a write.
    const std::string map = MapText(1500);
    Random random(5);
    int leftTemporary = 0;
    for (int round = 0; round < kKills; ++round) {
        // Leftovers of earlier rounds may still lie here, so a round is judged by whether the
        // number grew.
        const std::size_t before = Temporary(folder.path()).size();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            GameFiles data(folder.path());
            // The child never leaves this loop by itself. Its names carry the round, such as 3-0,
            // so no round writes over the maps of another.
            for (int i = 0;; ++i) {
                std::ignore = data.slots.Store(fmt::format("{}-{}", round, i), map);
                data.prefs.SetInt("saves", i);
                std::ignore = data.prefs.Save();
                // Sent after the first store and settings save have been tried, so the kill falls
                // into a running series of saves and not into the start.
                if (i == 0) std::ignore = write(started[1], "!", 1);
            }
        }
        char ready;
        ASSERT_EQ(read(started[0], &ready, 1), 1);
        close(started[0]);
        close(started[1]);
        // Even rounds kill after a random wait of up to 20 ms, which may fall between writes. Odd
        // rounds aim at a write.
        if (round % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 20000)));
        } else {
            // As soon as a write is seen under way.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            // Looks again without a pause, because a temporary file may exist only briefly. The
            // deadline keeps the test from hanging if none is caught.
            while (Temporary(folder.path()).size() == before && std::chrono::steady_clock::now() < deadline) {
            }
        }
        ::kill(child, SIGKILL);
        // Once the child has been waited for, nothing changes the folder any more and the counts
        // below hold still.
        waitpid(child, nullptr, 0);
        leftTemporary += Temporary(folder.path()).size() > before;

        // Every map on the disk is offered, listed or not.
        Names maps;
        for (const std::string& name : FilesIn(folder.path(), false)) {
            const fs::path path = folder.path() / name;
            // Other files may end in .json too, so only what reads as a map counts. The stem is
            // the slot's name: 3-0.json stands for 3-0.
            if (path.extension() == ".json" && name != "savers.json" && ReadMapFile(path)) {
                maps.insert(path.stem().string());
            }
        }
        const GameFiles next(folder.path());
        EXPECT_EQ(next.slotNames(), maps);
    }
    // If no kill had landed in a write, the rounds above would have shown little.
    EXPECT_GT(leftTemporary, 0);
    RecordProperty("killsThatLeftATemporaryFile", leftTemporary);

    // A game that starts removes what the dead left, but not what a live game is writing.
    const pid_t alive = fork();
    // This child does nothing but keep its process number alive.
    if (alive == 0) pause();
    // The name carries the writer's process number, which is what sets a live game's file apart
    // from a dead one's.
    const fs::path live = folder.path() / fmt::format("savers.json.{}.tmp", alive);
    ASSERT_TRUE(WriteFile(live, "half"));
    const Game game({.dataFolder = folder.path(), .logSink = [](Severity, std::string_view) {}});
    EXPECT_EQ(Temporary(folder.path()), Names{live.filename().string()});
    ::kill(alive, SIGKILL);
    // A killed child keeps its process number until it is waited for, so this must come before the
    // next game starts.
    waitpid(alive, nullptr, 0);
    const Game later({.dataFolder = folder.path(), .logSink = [](Severity, std::string_view) {}});
    EXPECT_EQ(Temporary(folder.path()), Names());
}

}  // namespace
}  // namespace rubble
