// The log that a player running the game from a terminal sees, and the file that keeps the rest.
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/platform/desktop.h"

namespace rubble {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Log, TheTerminalShowsWarningsAndErrorsAndTheFileKeepsEveryLine) {
    const TempFolder folder;
    // The "data" folder does not exist yet, so opening the log has to create it.
    const fs::path file = folder.path() / "data" / "game.log";
    // The Log lives inside the lambda and is gone before the file is read. The info line is below
    // the Warning threshold, so it reaches the file alone.
    const std::vector<std::string> shown = CatchingStandardError([&] {
        Log log(FileAndConsole(file, Severity::Warning));
        log.Info("Loaded {}", "Big City");
        log.Warning("Playing without sound");
        log.Error("A template is missing");
    });
    EXPECT_THAT(shown, ElementsAre("warning: Playing without sound", "error: A template is missing"));
    EXPECT_EQ(*ReadFile(file), "info: Loaded Big City\nwarning: Playing without sound\nerror: A template is missing\n");

    // A second run adds to the file; asked to, it shows every line.
    const std::vector<std::string> all = CatchingStandardError([&] {
        Log log(FileAndConsole(file, Severity::Info));
        log.Info("Loaded {}", "Sandbox");
    });
    EXPECT_THAT(all, ElementsAre("info: Loaded Sandbox"));
    // The older lines still stand before the new one, which shows that the file is added to and
    // not started afresh.
    EXPECT_TRUE(ReadFile(file)->ends_with("error: A template is missing\ninfo: Loaded Sandbox\n"));
}

TEST(Log, AFileGrownLargeIsSetAsideAtTheNextStart) {
    const TempFolder folder;
    const fs::path file = folder.path() / "game.log";
    // 5 << 20 is 5 MiB, large enough to be set aside when the next Log opens the file.
    const std::string old(5 << 20, 'x');
    ASSERT_TRUE(WriteFile(file, old));
    Log(FileAndConsole(file, Severity::Warning)).Info("Started");
    EXPECT_EQ(*ReadFile(file), "info: Started\n");
    // The old text keeps its full size under the added ".old" ending, and the new file starts with
    // the new line.
    EXPECT_EQ(ReadFile(file.string() + ".old")->size(), old.size());
}

TEST(Log, WhatALibraryPrintsWhileCaughtIsReturnedAndTheTerminalComesBack) {
    // The empty line between the two is left out, and the last line counts although no newline
    // ends it.
    const std::vector<std::string> caught = CatchingStandardError(
        [] { std::fputs("ALSA lib pcm.c: Unknown PCM default\n\nAL lib: (EE) no device", stderr); });
    EXPECT_THAT(caught, ElementsAre("ALSA lib pcm.c: Unknown PCM default", "AL lib: (EE) no device"));
    // The exception must pass through to the caller, and still the stream has to be restored on
    // the way.
    EXPECT_THROW(CatchingStandardError([] { throw std::runtime_error("no display"); }), std::runtime_error);
    // Both times the stream was given back.
    EXPECT_THAT(CatchingStandardError([] { std::fputs("again\n", stderr); }), ElementsAre("again"));
}

}  // namespace
}  // namespace rubble
