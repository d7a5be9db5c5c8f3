/*
 * Fills a new game with its content and then starts it. Install hooks the click sound and the
 * metrics to the game and registers the scenes with their builders; Boot loads the first of them
 * by index and steps the game twice, so Install has to come first.
 */
#include "content/content.h"

#include "content/maps.h"
#include "content/modes/tower_defence/tower_defence.h"
#include "content/sandbox/menus/menu_scenes.h"
#include "content/sandbox/services/services.h"
#include "content/sandbox/tools/tools.h"
#include "content/voxel/voxel_demo.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "sandbox/menus/scene_flow.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/services/analytics.h"

namespace rubble::content {

void Install(Game& game) {
    game.ui().clickSound = [&audio = game.audio()] { audio.Play(audio.Clip("Click")); };
    MetricsActivator::Activate(game);
    AddPortalResource(game.resources());

    // A scene's index is its place in this list.
    Scenes& scenes = game.scenes();
    // Boot loads index 0, so this must stay the first scene registered.
    scenes.Register("Boot", BuildBootScene);
    scenes.Register(std::string(kMenuSceneName), [](Scene& scene) { BuildMenuScene(scene, Maps()); });
    for (const MapEntry& map : Maps()) {
        // Only maps that take saves are entered here, though every map becomes a scene.
        if (map.takesSaves) SavingMaps::Of(game).Add(map.name);
        scenes.Register(map.name, map.build);
    }
    scenes.Register(std::string(kVoxelDemoScene), BuildVoxelDemo);
    scenes.Register(std::string(kTestBenchScene), BuildTestBench);
    InstallTowerDefence(game);
}

void Boot(Game& game) {
    game.scenes().Load(0);
    // It opens as the first frame ends, and starts in the second.
    game.Step();
    game.Step();
}

}  // namespace rubble::content
