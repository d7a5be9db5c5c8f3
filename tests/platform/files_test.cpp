/*
 * Checks file writes, file name rules, streaming assets and saved preferences against real files
 * in a temporary folder that each test gets for itself. Faults come from a FileInterference
 * object, which is asked before a file step and can refuse it for as long as the object lives.
 * Preferences are written when their object is destroyed, so many tests close one object and open
 * another to see what reached the disk. Forked processes stand in for a game that dies while
 * saving and for a second game that holds the folder.
 */
#include "engine/core/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/preferences.h"
#include "engine/core/streaming_assets.h"
#include "engine/core/temp_folder.h"
#include "support/test_game.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Refusing any one of these makes a plain WriteFile fail. MoveAside is not here because it belongs
// to setting a damaged file apart.
constexpr FileStep kWriteSteps[] = {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename};

// The lambda answers false for the failing step and true for the others. Callers must keep the
// result in a named local, since the fault ends with the object.
FileInterference FailAt(FileStep failing) {
    return FileInterference([failing](FileStep step, const fs::path&) { return step != failing; });
}

// Member order matters: folder is built from temp, and preferencesFile from folder. The log's
// lambda holds `this` and appends to logged without line breaks, so tests search logged for parts
// of messages.
class Files : public testing::Test {
protected:
    std::vector<std::string> Listing() const { return StreamingAssets(folder).List(""); }
    // A call used as a temporary, such as `OpenPreferences().SetInt("money", 1)`, opens, changes
    // and saves within one statement, because the object is destroyed at its end.
    Preferences OpenPreferences() { return {folder, log}; }

    TempFolder temp;
    const fs::path folder = temp.path();
    const fs::path preferencesFile = folder / Preferences::kFileName;
    std::string logged;
    Log log{[this](Severity, std::string_view line) { logged += line; }};
};

TEST_F(Files, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
    ASSERT_TRUE(WriteFile(folder / "a", "old"));
    for (const FileStep step : kWriteSteps) {
        // Declared inside the loop, so that each round refuses only its own step.
        const FileInterference interference = FailAt(step);
        const Status status = WriteFile(folder / "a", "new");
        ASSERT_FALSE(status);
        EXPECT_THAT(status.reason(), HasSubstr(folder / "a"));
        EXPECT_EQ(*ReadFile(folder / "a"), "old");
        // A half-written temporary file would appear here as a second name.
        EXPECT_THAT(Listing(), ElementsAre("a"));
    }
    // The file "a" stands where a folder would be needed, so this write fails without any
    // interference.
    EXPECT_FALSE(WriteFile(folder / "a" / "below a file", "new"));
}

TEST_F(Files, WhatIsTooLargeOrNotAFileIsRefused) {
    // Six bytes with a null in the middle, which the `s` suffix keeps. The space ends the escape:
    // "\045" would be read as one octal character.
    ASSERT_TRUE(WriteFile(folder / "a", "12\0 45"s));
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The limit is inclusive: six bytes pass with a limit of 6 and are refused with 5.
    EXPECT_EQ(*ReadFile(folder / "a", 6), "12\0 45"s);
    EXPECT_FALSE(ReadFile(folder / "a", 5));
    EXPECT_FALSE(WriteFile(folder / "pipe", ""));
    // A plain blocking open of a pipe without a writer would hang, and /dev/zero has no end, so
    // these must be refused rather than read to the end.
    for (const fs::path& path : {folder, folder / "pipe", folder / "missing", fs::path("/dev/zero")}) {
        EXPECT_FALSE(ReadFile(path)) << path;
    }
}

TEST_F(Files, NamesCannotLeaveTheirFolderOrTakeAReservedFile) {
    const std::string reserved[] = {"savers"};
    // "\xe9" alone is not valid UTF-8, and "\xc0\xaf" is an overlong form of a slash. With 300
    // letters the name passes the 255 bytes that common file systems allow, while 200 letters and
    // the suffix fit.
    for (const std::string& name :
         {""s, "../x"s, "/x"s, "a\\b"s, "a\0b"s, "caf\xe9"s, "\xc0\xaf"s, "savers"s, std::string(300, 'x')}) {
        EXPECT_FALSE(PathForName(folder, name, ".json", reserved)) << name;
    }
    // The suffix decides here: with an empty one the result would be the parent folder, while ".."
    // with ".json" is the ordinary name "...json" and is accepted below.
    EXPECT_FALSE(PathForName(folder, "..", ""));
    // Other control characters name no other file, and are kept as they are.
    for (const std::string& name : {"My.Map"s, "Savers"s, "Мой город"s, ".."s, std::string(200, 'x'), "a\x1b[31mred"s,
                                    "bell\a"s, "a\tb"s, "a\r"s, "a\x7f"s}) {
        const Result<fs::path> path = PathForName(folder, name, ".json", reserved);
        EXPECT_EQ(path->filename(), name + ".json");
        EXPECT_EQ(path->parent_path(), folder);
        EXPECT_TRUE(WriteFile(*path, "")) << name;
    }
}

TEST_F(Files, StreamingAssetsStayInTheirFolder) {
    // Each file holds its own path as its text, so a read shows which file it came from. The file
    // "secret" lies one level above the assets folder.
    for (const char* path : {"secret", "assets/demo/b", "assets/demo/a", "assets/demo/deeper/c"}) {
        ASSERT_TRUE(WriteFile(folder / path, path));
    }
    const StreamingAssets assets(folder / "assets");
    // Only files directly in the folder are listed, without deeper/c, and in name order although b
    // was written first.
    EXPECT_THAT(assets.List("demo/"), ElementsAre("demo/a", "demo/b"));
    EXPECT_EQ(*assets.Read("demo/a"), "assets/demo/a");
    EXPECT_THAT(assets.List(".."), ElementsAre());
    // The absolute path is a case of its own: joining one to a folder with `/` gives the absolute
    // path and discards the folder. "demo" exists, but as a folder, so it counts as no asset.
    for (const std::string& path : {"../secret"s, "demo/../../secret"s, (folder / "secret").string(), "demo"s}) {
        EXPECT_FALSE(assets.Exists(path) || assets.Read(path)) << path;
    }
}

TEST_F(Files, PreferencesKeepOneValueAKeyAcrossLaunches) {
    {
        Preferences prefs = OpenPreferences();
        // The three calls share a key. The float replaces the integer, so GetInt later falls back
        // to 7, and the infinity is ignored, so 0.1 stays.
        prefs.SetInt("changes type", 1);
        prefs.SetFloat("changes type", 0.1f);
        prefs.SetFloat("changes type", kInfinity);
        prefs.SetString("имя", "\"x\"\n");
        prefs.SetInt("deleted", 1);
        prefs.Delete("deleted");
    }
    Preferences prefs = OpenPreferences();
    EXPECT_EQ(prefs.GetInt("changes type", 7), 7);
    EXPECT_EQ(prefs.GetFloat("changes type"), 0.1f);
    EXPECT_EQ(prefs.GetString("имя"), "\"x\"\n");
    EXPECT_FALSE(prefs.Has("deleted"));
    prefs.DeleteAll();
    // This object is still alive when the next line opens the file again, so the deletion has to
    // be saved explicitly.
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(OpenPreferences().Has("имя"));
}

TEST_F(Files, APreferenceOutsideWhatItsUseAllowsReadsAsTheFallbackAndIsLogged) {
    // Both ends are allowed: 0 and 1 are returned as stored, while 2 and -1 give the fallback.
    constexpr Allowed<int> kLayouts = {0, 1};
    Preferences prefs = OpenPreferences();
    for (const auto& [stored, expected] : {std::pair(0, 0), {1, 1}, {2, 7}, {-1, 7}, {INT_MIN, 7}, {INT_MAX, 7}}) {
        prefs.SetInt("layout", stored);
        EXPECT_EQ(prefs.GetInt("layout", 7, kLayouts), expected) << stored;
        // The text gathered in earlier rounds is still there, so the pattern runs up to the comma:
        // "holds 2," cannot match a line about 2147483647.
        const bool warned = logged.find(fmt::format("\"layout\" holds {},", stored)) != std::string::npos;
        EXPECT_EQ(warned, stored != expected) << stored;
    }
    EXPECT_EQ(prefs.GetInt("absent", 7, kLayouts), 7) << "an absent key gives its fallback, in range or not";

    constexpr Allowed<float> kSpeeds = {0.05f, 0.8f};
    for (const auto& [stored, expected] : {std::pair(0.5f, 0.5f), {3e38f, 0.1f}, {-3e38f, 0.1f}, {0.01f, 0.1f}}) {
        prefs.SetFloat("speed", stored);
        EXPECT_EQ(prefs.GetFloat("speed", 0.1f, kSpeeds), expected) << stored;
    }
}

TEST_F(Files, AProcessKilledWhileSavingPreferencesLeavesTheOldOnes) {
    // Saved at the end of this statement, before the first fork, so there is an old value to lose.
    OpenPreferences().SetInt("money", 1);
    for (const FileStep fatal : kWriteSteps) {
        const pid_t child = fork();
        if (child == 0) {
            // For other steps the left side is true and the write goes on. At the fatal step raise
            // kills the child before that step is carried out.
            const FileInterference killer(
                [&](FileStep step, const fs::path&) { return step != fatal || raise(SIGKILL); });
            // The write happens as the temporary is destroyed, so the child dies inside this
            // statement.
            OpenPreferences().SetInt("money", 2);
            // Reached only if the kill did not happen. The parent then sees a normal exit and
            // fails the test, and the child does not run on into the parent's loop and cleanup.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(OpenPreferences().GetInt("money"), 1);
    }
    // The child's log went to its own copy of memory, so this covers the parent: opening the
    // folder after a broken save gives no warning.
    EXPECT_EQ(logged, "");
}

TEST_F(Files, AWrongValueOfThePreferencesIsDroppedAloneWithAWarningThatNamesIt) {
    // Between them the cases hold a fraction, a string, a number too big for an int, a list and an
    // object in the wrong places. A null `dropped` means that no warning is looked for.
    const struct {
        const char* file;
        const char* dropped;
    } cases[] = {
        {R"({"ints":{"crystalls":1.5,"cur_lvl_index":7},"floats":{"f":0.5},"strings":{"s":"t"}})", "crystalls"},
        {R"({"ints":{"crystalls":"many","cur_lvl_index":7},"floats":{"f":0.5},"strings":{"s":"t"}})", "crystalls"},
        {R"({"ints":{"cur_lvl_index":7,"big":99999999999},"floats":{"f":0.5,"n":[1]},"strings":{"s":"t"}})", "big"},
        {R"({"ints":{"cur_lvl_index":7},"floats":{"f":0.5,"n":{}},"strings":{"s":"t","u":2}})", "u"},
        {R"({"ints":{"cur_lvl_index":7},"floats":{"f":0.5},"strings":{"s":"t"},"more":[1]})", nullptr},
    };
    for (const auto& [file, dropped] : cases) {
        SCOPED_TRACE(file);
        // Without this a name logged in an earlier round could satisfy the check.
        logged.clear();
        ASSERT_TRUE(WriteFile(preferencesFile, file));
        Preferences prefs = OpenPreferences();
        EXPECT_EQ(prefs.GetInt("cur_lvl_index"), 7);
        EXPECT_EQ(prefs.GetFloat("f"), 0.5f);
        EXPECT_EQ(prefs.GetString("s"), "t");
        if (dropped) {
            EXPECT_THAT(logged, HasSubstr(fmt::format("The preference \"{}\" is dropped", dropped)));
        }
        EXPECT_FALSE(prefs.Has("crystalls") || prefs.Has("big") || prefs.Has("u") || prefs.Has("n"));
        EXPECT_THAT(Listing(), ElementsAre("preferences.cfg")) << "nothing is moved aside";
    }
}

TEST_F(Files, DamagedPreferencesAreKeptAsideAndTheGameGoesOn) {
    for (const char* junk : {R"({"ints":{"a":1,"b":2})", "", R"({"ints":[1]})"}) {
        ASSERT_TRUE(WriteFile(preferencesFile, junk));
        Preferences prefs = OpenPreferences();
        EXPECT_FALSE(prefs.Has("a"));
        // Gives the object something to save when the round ends, so the next round replaces a
        // good file with junk.
        prefs.SetInt("new", 1);
    }
    // The second copy takes a number instead of replacing the first, whose text must survive.
    EXPECT_THAT(Listing(), ElementsAre("preferences.cfg", "preferences.cfg.damaged", "preferences.cfg.damaged2"));
    EXPECT_THAT(*ReadFile(folder / "preferences.cfg.damaged"), HasSubstr("\"a\":1"));
    EXPECT_THAT(logged, HasSubstr("The preference \"ints\" is dropped"));
    EXPECT_EQ(OpenPreferences().GetInt("new"), 1);
}

TEST_F(Files, AtQuitTheSettingsWaitForAnotherGameForAWhileAndTellWhatIsLost) {
    // Another game holds the folder for `holding` seconds, or for good.
    const auto hold = [&](std::optional<double> holding) {
        // The pipe makes the order certain: the child writes a byte after trying for the lock, and
        // the parent does not go on before reading it.
        int held[2];
        EXPECT_EQ(pipe(held), 0);
        const pid_t other = fork();
        if (other == 0) {
            const Result<FolderLock> lock = FolderLock::Take(folder);
            std::ignore = write(held[1], "!", 1);
            // With no duration the child sleeps here until it is killed, so the empty optional
            // below is not read.
            if (!holding) pause();
            std::this_thread::sleep_for(std::chrono::duration<double>(*holding));
            _exit(0);
        }
        char ready;
        EXPECT_EQ(read(held[0], &ready, 1), 1);
        close(held[0]);
        close(held[1]);
        return other;
    };
    {
        // Held by pointer so that the test can choose the moment of destruction, which is when
        // saving meets the lock.
        auto prefs = std::make_unique<Preferences>(folder, log);
        prefs->SetInt("crystalls", 5);
        const pid_t other = hold(0.5);
        // Quitting.
        prefs.reset();
        waitpid(other, nullptr, 0);
    }
    EXPECT_EQ(OpenPreferences().GetInt("crystalls"), 5);

    {
        auto prefs = std::make_unique<Preferences>(folder, log);
        prefs->SetInt("cur_lvl_index", 3);
        prefs->SetString("CurWeaponName", "bat");
        const pid_t other = hold(std::nullopt);
        // Must return by itself, because the other process is killed only afterwards.
        prefs.reset();
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
    }
    // The names come in sorted order, capitals first, and not in the order they were set.
    EXPECT_THAT(logged, HasSubstr("these changes are lost: CurWeaponName, cur_lvl_index"));
    EXPECT_FALSE(OpenPreferences().Has("cur_lvl_index"));
}

TEST_F(Files, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
    ASSERT_TRUE(WriteFile(preferencesFile, "junk"));
    // Declared before prefs and so destroyed after it, which keeps the refusal in force for the
    // save in the destructor too.
    const FileInterference interference = FailAt(FileStep::MoveAside);
    Preferences prefs = OpenPreferences();
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(*ReadFile(preferencesFile), "junk");
}

TEST_F(Files, TheGameSavesPreferencesAtPauseAndSoonAfterAChangeAndRetries) {
    TestGame game;
    // Opens the game's folder afresh, so it sees what is on disk and not what the game holds in
    // memory.
    const auto saved = [&] { return Preferences(game.dataFolder(), log).GetInt("money"); };
    game.prefs().SetInt("money", 1);
    game.SetPaused(true);
    EXPECT_EQ(saved(), 1);

    // With game time stopped, the save delay has to pass all the same.
    game.clock().timeScale = 0;
    game.prefs().SetInt("money", 2);
    {
        // Covers only the first attempt. The change must stay pending, so that the second wait
        // writes it without another SetInt.
        const FileInterference fullDisk = FailAt(FileStep::Write);
        game.Play(Preferences::kSaveDelay + 0.1f);
    }
    EXPECT_TRUE(game.Logged("not saved"));
    game.Play(Preferences::kSaveDelay + 0.1f);
    EXPECT_EQ(saved(), 2);
}

}  // namespace
}  // namespace rubble
