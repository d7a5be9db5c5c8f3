// The game, in a window.
#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <string>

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

int CannotRun(std::string_view reason) {
    fmt::print(stderr, "Rubbleyard cannot run: {}\n", reason);
    return EXIT_FAILURE;
}

void ConnectSound(Game& game) {
    Result<std::unique_ptr<AudioDevice>> device = OpenAudioDevice();
    if (!device) return game.log().Warning("Playing without sound: {}", device.reason());
    game.audio().Connect(*std::move(device));
}

int Run(int argc, char** argv) {
    GameSetup setup{.dataFolder = DefaultDataFolder(),
                    .assetsFolder = DefaultAssetsFolder(),
                    .seed = std::random_device()(),
                    .jobTiming = JobTiming::Free};
    std::string scene;

    CLI::App app("Rubbleyard, a voxel physics sandbox.");
    AddDataOption(app, setup.dataFolder, "Where saves and settings are kept");
    AddSizeOption(app, setup.screenSize);
    app.add_option("--scene", scene, "Go straight to this scene")->option_text("NAME");
    CLI11_PARSE(app, argc, argv);

    const Result<std::unique_ptr<Window>> opened = Window::Open("Rubbleyard", setup.screenSize);
    if (!opened) return CannotRun(opened.reason());
    Window& window = **opened;
    setup.screenSize = window.size();

    Game game(std::move(setup));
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
    try {
        return rubble::Run(argc, argv);
    } catch (const std::exception& error) {
        return rubble::CannotRun(error.what());
    }
}
