// The game, in a window.
#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/options.h"
#include "content/content.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/game.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace rubble {
namespace {

/// In the data folder: every line of the log, of this run and the ones before it.
constexpr std::string_view kLogFileName = "rubbleyard.log";

// Writes to standard error because a run can fail before there is a log, and returns the exit code
// so that callers can return it straight on.
int CannotRun(std::string_view reason) {
    fmt::print(stderr, "Rubbleyard cannot run: {}\n", reason);
    return EXIT_FAILURE;
}

/// What a library printed as it looked for a device, for the log file.
void LogLibraryLines(Game& game, std::string_view library, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) game.log().Info("{} said: {}", library, line);
}

void ConnectSound(Game& game) {
    // The optional is there only for the lambda to fill, so that the device opens while standard
    // error is caught. The Result inside it holds the device or the reason for having none.
    std::optional<Result<std::unique_ptr<AudioDevice>>> device;
    LogLibraryLines(game, "The sound library", CatchingStandardError([&] { device = OpenAudioDevice(); }));
    if (!*device) return game.log().Warning("Playing without sound: {}", device->reason());
    game.audio().Connect(**std::move(device));
}

int Run(int argc, char** argv) {
    GameSetup setup{.dataFolder = DefaultDataFolder(),
                    .assetsFolder = DefaultAssetsFolder(),
                    .seed = std::random_device()(),
                    .jobTiming = JobTiming::Free};
    std::string scene;
    bool verbose = false;

    CLI::App app("Rubbleyard, a voxel physics sandbox.");
    AddDataOption(app, setup.dataFolder, "Where saves and settings are kept");
    AddSizeOption(app, setup.screenSize);
    app.add_option("--scene", scene, "Go straight to this scene")->option_text("NAME");
    app.add_flag("--verbose", verbose, "Show every line of the log, not only warnings and errors");
    // On a bad option or a request for help this macro returns from Run with the parser's exit
    // code, before a window opens.
    CLI11_PARSE(app, argc, argv);

    std::optional<Result<std::unique_ptr<Window>>> opened;
    // The log does not exist until the game does, so these lines are kept: a failure prints them,
    // a success logs them below.
    const std::vector<std::string> windowLines =
        CatchingStandardError([&] { opened = Window::Open("Rubbleyard", setup.screenSize); });
    if (!*opened) {
        for (const std::string& line : windowLines) fmt::print(stderr, "{}\n", line);
        return CannotRun(opened->reason());
    }
    // The window is owned by a variable declared before the game, so the game is destroyed first,
    // while the window still exists.
    Window& window = ***opened;
    // The size asked for gives way to the one the window reports.
    setup.screenSize = window.size();
    setup.logSink = FileAndConsole(setup.dataFolder / kLogFileName, verbose ? Severity::Info : Severity::Warning);

    Game game(std::move(setup));
    LogLibraryLines(game, "The window library", windowLines);
    game.graphics().UseCurrentContext();
    ConnectSound(game);
    ConnectDesktop(game);
    content::Install(game);
    content::Boot(game);
    if (!scene.empty()) game.scenes().Load(scene);
    window.Run(game);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace rubble

int main(int argc, char** argv) {
    // An exception derived from std::exception that leaves Run becomes a message and a failing
    // exit code.
    try {
        return rubble::Run(argc, argv);
    } catch (const std::exception& error) {
        return rubble::CannotRun(error.what());
    }
}
