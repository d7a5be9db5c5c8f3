// The slots and the library on the disk: their formats, and what is left after failures, deaths and damage.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/temp_folder.h"
#include "sandbox/saving/asset_library.h"
#include "sandbox/saving/save_slots.h"
#include "support/growth.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;

// Leaves some lists empty and many fields at their defaults, so that the written text shows both.
// The key order test compares this record letter by letter, so a change here has to be made there
// too.
MapRecord SampleMap() {
    return {._opened_scene_name = "Town",
            .player_pos{1, 2, 3},
            .enemies{{"Knight", {0.1f, 0, 0}, {}, Vec3(2), true}},
            .vehicles{{.veh_name = "Van"}},
            .buildings{{.building_name = "Barn"}},
            .build_blocks{{.block_name = "Brick"}},
            .portals{{.portal_name = "Portal", .portalType = Portal::PortalType::Exit}}};
}

PlayerAssetSaveData SampleAsset(std::string name, std::string time) {
    PlayerAssetSaveData asset{.assetName = std::move(name), .saveTime = std::move(time), .item{SampleMap()}};
    asset.SetIcon(Image({4, 3}, {200, 0, 9, 255}));
    return asset;
}

/// A data folder as a game that has just started sees it.
struct Opened {
    // Opens the slots and the library from the disk alone, so a second `Opened` on the same folder
    // shows what a restart would find.
    explicit Opened(const fs::path& folder) {
        slots.Open(folder, "savers", log);
        library.Open(folder / "PlayerAssets.json", log, {1280, 720});
    }

    /// Each listed slot's text and each asset's time, by name.
    std::map<std::string, std::string> contents() const {
        // A slot that cannot be read appears with the reason as its text, so a lost file shows up
        // as a difference between two maps.
        std::map<std::string, std::string> all;
        for (const SaverItem& slot : slots.entries()) {
            const Result<std::string> text = ReadFile(*slots.PathOf(slot.saving_name));
            all["slot " + slot.saving_name] = text ? *text : text.reason();
        }
        // Appending instead of assigning makes twins visible: two assets named A, both of time
        // "old", would give "oldold".
        for (const PlayerAsset& asset : library.assets()) all["asset " + asset->assetName] += asset->saveTime;
        return all;
    }

    // The order of these members matters: the log writes into `logged`, and the slots and the
    // library are given the log, so each must exist before, and outlive, what uses it. The log
    // also holds `this`, so a copy of the struct would write into the first one's text.
    std::string logged;
    Log log{[this](Severity, std::string_view line) { logged += line; }};
    SaveSlots slots;
    AssetLibrary library;
};

// A folder with slots and assets A and B, all "old". The game that made them has closed by the end
// of the constructor, so tests start from what is on the disk.
struct FilledFolder : TempFolder {
    FilledFolder() {
        Opened data(path());
        for (const char* name : {"A", "B"}) {
            EXPECT_TRUE(data.slots.Store(name, "old"));
            EXPECT_TRUE(data.library.Add(SampleAsset(name, "old")));
        }
    }

    // Without options `fs::copy` takes the files directly in the folder but does not go into
    // subfolders.
    void CopyTo(const TempFolder& other) const { fs::copy(path(), other.path()); }
};

// Each change reports success as true. The keys are more than labels: the test below makes an
// exception by the name "deleted slot".
const std::map<std::string, std::function<Status(Opened&)>> kChanges = {
    {"new slot", [](Opened& data) { return data.slots.Store("C", "new"); }},
    {"replaced slot", [](Opened& data) { return data.slots.Store("A", "new"); }},
    {"deleted slot", [](Opened& data) { return data.slots.Delete("A"); }},
    {"new asset", [](Opened& data) { return data.library.Add(SampleAsset("C", "new")); }},
    {"replaced asset", [](Opened& data) { return data.library.Replace(SampleAsset("A", "new")); }},
    {"deleted asset", [](Opened& data) { return data.library.Delete(data.library.Find("A")); }},
};

// First counts the file steps of a change, then repeats the change once per step, with that step
// failing and with the process dying at it. Each run starts from a fresh copy of the same folder.
TEST(SaveFiles, AChangeThatFailsOrDiesAtAnyStepLosesNothing) {
    const FilledFolder original;
    const auto before = Opened(original.path()).contents();
    for (const auto& [name, change] : kChanges) {
        const TempFolder undisturbed;
        original.CopyTo(undisturbed);
        Opened changed(undisturbed.path());
        int steps = 0;
        {
            // The callback's answer decides whether a step goes ahead. The count is at least 1 and
            // so lets every step through.
            const FileInterference count([&](FileStep, const fs::path&) { return ++steps; });
            ASSERT_TRUE(change(changed));
        }
        const auto after = Opened(undisturbed.path()).contents();
        // A change without visible effect would make all the checks below pass for nothing.
        ASSERT_NE(after, before);

        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(fmt::format("{}, step {}", name, step));
            const TempFolder failing;
            original.CopyTo(failing);
            Opened data(failing.path());
            {
                // Exactly one step fails. For step 2 the counter lets 2 and 1 through, refuses at
                // 0, and is negative from then on, which lets everything after it through,
                // including any tidying up.
                const FileInterference fail([left = step](FileStep, const fs::path&) mutable { return left-- != 0; });
                EXPECT_FALSE(change(data));
            }
            // A slot whose file has gone may stay listed, as one that cannot be read.
            auto halfDeleted = before;
            halfDeleted["slot A"] =
                fmt::format("cannot read {}: No such file or directory", (failing.path() / "A.json").string());
            const auto kept = [&](const auto& contents) {
                return contents == before || (name == "deleted slot" && contents == halfDeleted);
            };
            // Both the running game and one started afterwards must show the old state, so memory
            // and disk cannot have drifted apart.
            EXPECT_TRUE(kept(data.contents()));
            EXPECT_TRUE(kept(Opened(failing.path()).contents()));

            const TempFolder dying;
            original.CopyTo(dying);
            // A real process is killed, because an error returned inside this one would still let
            // destructors and cleanup run.
            const pid_t child = fork();
            if (child == 0) {
                Opened doomed(dying.path());
                // For step 2 two steps pass and the third kills. `step` changes only in the
                // child's copy of memory, so the loop of the parent is not affected.
                const FileInterference die([&](FileStep, const fs::path&) { return step-- > 0 || raise(SIGKILL); });
                // Reached only if the process was not killed, which the parent then reports.
                // `_exit` skips destructors, which would otherwise remove the parent's temporary
                // folders.
                _exit(static_cast<bool>(change(doomed)));
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            auto left = Opened(dying.path()).contents();
            // Death between removing the slot's file and updating the list leaves an entry that
            // cannot be read. It is counted as the old state here, so that the rest of the
            // contents is still compared.
            if (name == "deleted slot" && left.contains("slot A") && left["slot A"].starts_with("cannot read")) {
                left["slot A"] = "old";
            }
            // Either the whole change or none of it, with nothing in between.
            EXPECT_TRUE(left == before || left == after);
        }
    }
}

// Both games hold in memory what they read at the start. Each change must take in what the other
// has written since, or it would wipe that out.
TEST(SaveFiles, TwoGamesOnOneFolderKeepEachOthersWork) {
    const TempFolder folder;
    Opened first(folder.path());
    ASSERT_TRUE(first.slots.Store("Old", "0"));
    ASSERT_TRUE(first.library.Add(SampleAsset("Old", "0")));
    // Taken before the other game's changes, to show that a deletion still finds its asset after
    // the library has changed on the disk.
    const PlayerAsset chosen = first.library.Find("Old");

    Opened second(folder.path());
    // The turns alternate, so that each game writes at least once after the other has. `Replace`
    // is used with names that do not exist yet and then adds them.
    for (const auto& [game, name] : {std::pair(&second, "A"), {&first, "B"}, {&second, "C"}}) {
        ASSERT_TRUE(game->slots.Store(name, "1"));
        ASSERT_TRUE(game->library.Replace(SampleAsset(name, "1")));
    }
    ASSERT_TRUE(first.slots.Delete("Old"));
    ASSERT_TRUE(first.library.Delete(chosen));
    const std::map<std::string, std::string> expected{{"slot A", "1"},  {"slot B", "1"},  {"slot C", "1"},
                                                      {"asset A", "1"}, {"asset B", "1"}, {"asset C", "1"}};
    EXPECT_EQ(Opened(folder.path()).contents(), expected);
}

// Compares the whole text, so a reordered field, a renamed key or a number written as 0 instead of
// 0.0 fails.
TEST(SaveFiles, AMapIsWrittenWithItsKeysInOrder) {
    const std::string zero = R"({"x":0.0,"y":0.0,"z":0.0})";
    const std::string one = R"({"x":1.0,"y":1.0,"z":1.0})";
    EXPECT_EQ(
        *ToJson(SampleMap()),
        R"({"mob_contr":{"instanceID":0},"_player":{"instanceID":0},"_opened_scene_name":"Town",)"
        R"("player_pos":{"x":1.0,"y":2.0,"z":3.0},"nextbots":[],"enemies":[{"mob_name":"Knight",)"
        R"("mob_pos":{"x":0.1,"y":0.0,"z":0.0},"mob_rot":)" +
            zero +
            R"(,"mob_loc_size":{"x":2.0,"y":2.0,"z":2.0},"is_virused":true}],"allies":[],)"
            R"("vehicles":[{"veh_name":"Van","veh_pos":)" +
            zero + R"(,"veh_rot":)" + zero +
            R"(,"car_blocks_manager":{"added_blocks":[]}}],"buildings":[{"building_name":"Barn","building_pos":)" +
            zero + R"(,"building_rot":)" + zero + R"(}],"build_blocks":[{"block_name":"Brick","block_pos":)" + zero +
            R"(,"block_rot":)" + zero + R"(,"block_loc_size":)" + one +
            R"(}],"portals":[{"portal_name":"Portal","portal_pos":)" + zero + R"(,"portal_rot":)" + zero +
            R"(,"portal_loc_size":)" + one + R"(,"portalType":1}]})");

    // Values of the wrong type under the first two keys and a key that is not known do not stop
    // the reading. A size left out becomes 1 and not 0.
    const auto sparse = FromJson<MapRecord>(R"({"mob_contr":[1],"_player":"?","new":0,"allies":[{"mob_name":"Pig"}]})");
    EXPECT_EQ(sparse->allies.at(0).mob_loc_size, Vec3(1));
}

// Names come from the player and from a list on the disk, and both could point outside the slots.
// Neither may reach the library, the list or another folder.
TEST(SaveFiles, NoSlotNameReachesAnotherFileEvenFromTheList) {
    const FilledFolder folder;
    // Of the five entries only A is left: the path given with it is ignored, and the library's
    // name, a step upwards, an empty entry and a second A are dropped.
    ASSERT_TRUE(WriteFile(folder.path() / "savers.json",
                          R"({"saver_items":[{"saving_path":"/elsewhere/A.json","saving_name":"A"},)"
                          R"({"saving_name":"PlayerAssets"},{"saving_name":"../B"},{},{"saving_name":"A"}]})"));
    Opened data(folder.path());
    EXPECT_EQ(data.slots.entries().size(), 1u);
    const auto before = data.contents();
    // The text comes from A.json in this folder, not from the path that the list gave.
    EXPECT_EQ(before.at("slot A"), "old");

    for (const char* name :
         {"savers", "JSON", "PlayerAssets", "cardsList", "", "../B", "a\\b", "caf\xe9", "/etc/passwd"}) {
        EXPECT_FALSE(data.slots.Store(name, "new")) << name;
        EXPECT_FALSE(data.slots.Delete(name)) << name;
    }
    // An export is staged in a folder of its own, so a name kept from the slots is allowed there,
    // but one that climbs out of the folder is refused.
    EXPECT_TRUE(StageForExport(SampleAsset("A", ""), folder.path()));
    EXPECT_TRUE(StageForExport(SampleAsset("PlayerAssets", ""), folder.path()));
    EXPECT_FALSE(StageForExport(SampleAsset("../A", ""), folder.path()));
    EXPECT_EQ(Opened(folder.path()).contents(), before);

    // B has dropped out of the list, but its map is still the player's.
    EXPECT_TRUE(data.slots.WouldReplace("B", "new"));
    // Storing the text that is already there loses nothing, so it does not count as replacing.
    EXPECT_FALSE(data.slots.WouldReplace("B", "old"));
}

TEST(SaveFiles, ADamagedListOrLibraryIsKeptAndNeverWrittenOver) {
    const TempFolder folder;
    for (const char* file : {"savers.json", "PlayerAssets.json"})
        ASSERT_TRUE(WriteFile(folder.path() / file, "{\"half"));
    {
        // While the damaged files cannot be moved out of the way, changes are refused, as writing
        // would destroy what is left in them.
        const FileInterference stuck([](FileStep step, const fs::path&) { return step != FileStep::MoveAside; });
        Opened data(folder.path());
        EXPECT_FALSE(data.slots.Store("A", "new"));
        EXPECT_FALSE(data.library.Add(SampleAsset("A", "new")));
    }
    Opened data(folder.path());
    EXPECT_TRUE(data.slots.Store("A", "new"));
    EXPECT_TRUE(data.library.Add(SampleAsset("A", "new")));
    // The broken text is kept byte for byte beside the new file, under its old name with
    // ".damaged" added.
    EXPECT_EQ(*ReadFile(folder.path() / "savers.json.damaged"), "{\"half");
    EXPECT_EQ(*ReadFile(folder.path() / "PlayerAssets.json.damaged"), "{\"half");
}

// The list can be damaged, fail to be written or lag behind the maps. Each mishap runs on a folder
// with two good slots, and the next start has to offer the maps that are really there.
TEST(SaveFiles, EveryMapOnTheDiskIsOfferedWhateverBecameOfTheList) {
    const std::string map = *ToJson(SampleMap());
    // Fails every step on the list alone, so the map's own file can be written before the save as
    // a whole fails.
    const auto failingList = [](FileStep, const fs::path& path) { return path.filename() != "savers.json"; };
    const std::map<std::string, std::function<void(const fs::path&)>> kMishaps = {
        {"damaged list", [](const fs::path& folder) { ASSERT_TRUE(WriteFile(folder / "savers.json", "{\"half")); }},
        {"full disk",
         [&](const fs::path& folder) {
             Opened data(folder);
             const FileInterference full(failingList);
             EXPECT_FALSE(data.slots.Store("New", map));
         }},
        {"killed before the list's rename",
         [&](const fs::path& folder) {
             const pid_t child = fork();
             if (child == 0) {
                 Opened doomed(folder);
                 const FileInterference die([](FileStep step, const fs::path& path) {
                     // Lets everything through up to the rename that would put the new list in
                     // place. By then the map is on the disk, but the old list does not know it.
                     return step != FileStep::Rename || path.filename() != "savers.json" || raise(SIGKILL);
                 });
                 _exit(static_cast<bool>(doomed.slots.Store("New", *ToJson(SampleMap()))));
             }
             int status = 0;
             waitpid(child, &status, 0);
             EXPECT_TRUE(WIFSIGNALED(status));
         }},
    };
    for (const auto& [mishap, happen] : kMishaps) {
        SCOPED_TRACE(mishap);
        const TempFolder folder;
        {
            Opened data(folder.path());
            for (const char* name : {"Old", "Older"}) ASSERT_TRUE(data.slots.Store(name, map));
            ASSERT_TRUE(data.library.Add(SampleAsset("A", "")));
        }
        // None of these is a slot, though some hold maps.
        for (const char* other :
             {"JSON.json", "cardsList.json", "Staging/x.json", "Old.json.damaged", "x.json.1.tmp"}) {
            ASSERT_TRUE(WriteFile(folder.path() / other, map));
        }
        ASSERT_TRUE(WriteFile(folder.path() / "junk.json", "[1, 2]"));
        happen(folder.path());

        std::set<std::string> offered;
        Opened data(folder.path());
        for (const SaverItem& slot : data.slots.entries()) offered.insert(slot.saving_name);
        // A save that was told to have failed is not offered either.
        const bool saved = mishap == "killed before the list's rename";
        std::set<std::string> expected{"Old", "Older"};
        if (saved) expected.insert("New");
        EXPECT_EQ(offered, expected);
        // A map that the list does not know comes after the listed ones.
        EXPECT_EQ(data.slots.entries().back().saving_name, saved ? "New" : "Older");
        // The next change lists them again.
        ASSERT_TRUE(data.slots.Delete("Old"));
        expected.erase("Old");
        // The list is read directly from the disk, to see that the change wrote all the offered
        // slots back and not only the ones listed before.
        const auto listed = ReadJsonFile<SaversManager>(folder.path() / "savers.json");
        EXPECT_EQ(listed->saver_items.size(), expected.size());
    }
}

/// Files of `bytes` that take no room on the disk, beginning with `head`.
void WriteSparse(const fs::path& path, std::string_view head, std::size_t bytes) {
    ASSERT_TRUE(WriteFile(path, head));
    // Growing the file fills it with zero bytes, which the file system can leave unstored.
    fs::resize_file(path, bytes);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// The bytes of address space that this process has taken. The sanitizers reserve terabytes, which no cap can follow.
std::size_t AddressSpace() {
    // The first number in `statm` is the total size of the process in pages, so it is multiplied
    // by the page size.
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}
#endif

// Ten files of 250 MB lie in the data folder. Reading them whole on each save would show as time,
// and reading them at the start as memory, and the two halves of the test measure these.
TEST(SaveFiles, LargeStrayFilesAreLookedAtByTheirHeadOnceAndOnlyAMapIsOffered) {
    constexpr int kStrays = 10;
    constexpr std::size_t kStraySize = 250 << 20;
    constexpr int kSaves = 10;
    const std::string map = *ToJson(SampleMap());
    // The folder is opened before the clock starts, so only the saves are timed.
    const auto timeSaves = [&](const fs::path& folder) {
        Opened data(folder);
        return SecondsTaken([&] {
            for (int i = 0; i < kSaves; ++i) EXPECT_TRUE(data.slots.Store(fmt::format("s{}", i), map));
        });
    };
    const TempFolder plain;
    const TempFolder strewn;
    for (int i = 0; i < kStrays; ++i) {
        // Some begin as a map does.
        WriteSparse(strewn.path() / fmt::format("stray{}.json", i), i % 2 ? map.substr(0, 100) : "", kStraySize);
    }
    // Neither of these two is in the list. The second has spaces and line breaks before its first
    // key, which must not keep it from being known as a map.
    ASSERT_TRUE(WriteFile(strewn.path() / "lost.json", map));
    ASSERT_TRUE(WriteFile(strewn.path() / "spaced.json", "\n  {\n  \"_opened_scene_name\" : \"Town\"\n}"));

    const double ordinary = timeSaves(plain.path());
    const double withStrays = timeSaves(strewn.path());
    // Compared with the same saves in an empty folder on the same machine, so the limit does not
    // depend on how fast the disk is.
    EXPECT_LT(withStrays, kLinearAtFourTimes * ordinary) << "ordinary " << ordinary;
    std::set<std::string> offered;
    const Opened after(strewn.path());
    for (const SaverItem& slot : after.slots.entries()) offered.insert(slot.saving_name);
    std::set<std::string> expected{"lost", "spaced"};
    for (int i = 0; i < kSaves; ++i) expected.insert(fmt::format("s{}", i));
    EXPECT_EQ(offered, expected);

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Nor does a game that starts on the folder take memory for them.
    const pid_t child = fork();
    if (child == 0) {
        // Leaves 64 MB beyond what is already taken, less than a single stray file of 250 MB. The
        // cap is set in a child because it would hamper the tests that follow.
        const rlimit cap{AddressSpace() + (64 << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &cap);
        try {
            const Opened data(strewn.path());
            // 0 for the right number of slots, 1 for a wrong one and 2 for an exception, such as
            // running out of memory. Catching it keeps the child from going on with the tests of
            // its parent.
            _exit(data.slots.entries().size() == expected.size() ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}

TEST(SaveFiles, IconsOfMillionsOfBytesComeBackAndBadOnesAreNone) {
    const TempFolder folder;
    PlayerAssetSaveData large = SampleAsset("Large", "");
    // Icons are written as lists of numbers. At four characters for each "255," this one takes
    // some ten million characters of JSON.
    large.iconData.bytes.resize(2'500'000, '\xff');
    Opened data(folder.path());
    ASSERT_TRUE(data.library.Add(large));
    ASSERT_TRUE(data.library.Add(SampleAsset("Small", "")));
    const Opened again(folder.path());
    // Compared inside `EXPECT_TRUE`, as `EXPECT_EQ` would print millions of bytes on a failure.
    EXPECT_TRUE(again.library.Find("Large")->iconData.bytes == large.iconData.bytes);
    EXPECT_EQ(again.library.Find("Small")->GetIcon(), Image({4, 3}, {200, 0, 9, 255}));

    // Numbers outside a byte, a fraction, other types, a nested list, bytes that are no picture,
    // and nothing at all. The asset has to be read in each case and only lacks its icon.
    for (const char* icon : {"[137,80,300]", "[-1]", "[1.5]", "\"picture\"", "{}", "[[1]]", "[1,2,3]", "[]"}) {
        const auto asset =
            FromJson<PlayerAssetSaveData>(fmt::format(R"({{"iconData":{},"item":{{"item":{{}}}}}})", icon));
        ASSERT_TRUE(asset) << icon;
        EXPECT_FALSE(asset->GetIcon()) << icon;
    }
}

// Makes one to three edits, as the upper bound of `Int` is left out. Half of them only overwrite a
// character with a digit, which often leaves valid JSON with odd values. The others cut, delete,
// repeat or insert pieces that upset a parser.
std::string Mutated(std::string text, Random& random) {
    constexpr std::string_view kSplinters[] = {"1e999", "null", "-", "[",    "{",    "}",          "]",
                                               "\"",    "\\",   ",", "\xff", "true", "99999999999"};
    // A cut at position 0 leaves nothing to edit, so the loop also ends on an empty text.
    for (int edits = random.Int(1, 4); edits > 0 && !text.empty(); --edits) {
        const int at = random.Int(0, static_cast<int>(text.size()));
        switch (random.Int(0, 8)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, random.Int(1, 40)); break;
            case 2: text.insert(at, text.substr(random.Int(0, at), 60)); break;
            case 3: text.replace(at, 1, random.Pick(kSplinters)); break;
            default: text[at] = static_cast<char>(random.Int('0', '9' + 1));
        }
    }
    return text;
}

TEST(SaveFiles, MangledFilesAreReadOrRefusedByName) {
    constexpr int kRounds = 250;
    const FilledFolder original;
    const std::map<std::string, std::string> files = {
        {"map.json", *ToJson(SampleMap())},
        {"asset.json", *ToJson(SampleAsset("A", "now"))},
        {"savers.json", *ReadFile(original.path() / "savers.json")},
        {"PlayerAssets.json", *ReadFile(original.path() / "PlayerAssets.json")}};
    // A fixed seed, so that a failing round comes back in the next run.
    Random random(7);
    for (int round = 0; round < kRounds; ++round) {
        const TempFolder folder;
        for (const auto& [name, text] : files) std::ofstream(folder.path() / name) << Mutated(text, random);

        const Result<MapFile> map = ReadMapFile(folder.path() / "map.json");
        // Both outcomes are fine: a record that can be written again, or a refusal that names the
        // file. A crash or a reason without the name is not.
        EXPECT_TRUE(map ? static_cast<bool>(ToJson(map->record)) : map.reason().find("map.json") != std::string::npos);
        const auto asset = ReadAssetFile(folder.path() / "asset.json", {1280, 720});
        EXPECT_TRUE(asset ? static_cast<bool>(ToJson(*asset)) : asset.reason().find("asset.json") != std::string::npos);

        const Opened data(folder.path());
        // Assets that survive the damage may have lost their icon, but each must still have
        // something to show in the list.
        for (const PlayerAsset& listed : data.library.assets()) EXPECT_FALSE(ThumbnailOf(listed)->image().empty());
        for (const std::string name : {"savers.json", "PlayerAssets.json"}) {
            // A file still in place was readable. One that is gone must have been moved aside and
            // named in the log, so that the player's data does not vanish without a word.
            if (fs::exists(folder.path() / name)) continue;
            EXPECT_TRUE(fs::exists(folder.path() / (name + ".damaged")));
            EXPECT_NE(data.logged.find(name), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace rubble
