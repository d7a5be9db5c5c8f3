// The gameplay scene's side of a level: what the location's managers, the heroes and the enemies need of it.
#pragma once

#include <memory>

#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Camera;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class PanelAppearence;
class SpawnedHeroesScrollManager;
class WaveUImanager;

/// Marks where the player's feet start, in the location scene.
class PlayerSpawnPointManager : public Sole<PlayerSpawnPointManager> {};

/// Holds the level's interface and its player, whom it moves to the spawn point.
class MainGameplayAnimeTowerDefendersManager : public Sole<MainGameplayAnimeTowerDefendersManager> {
public:
    Ref<WaveUImanager> _wave_manager;
    Ref<PanelAppearence> _death_panel_appearence;
    Ref<PanelAppearence> _level_completed_panel_appearence;
    Ref<Object> _current_level_panel;
    Ref<SpawnedHeroesScrollManager> _spawned_hero_scroll_manager;
    Ref<Text> _health_text;
    Ref<Text> money_text;
    std::shared_ptr<const GameLocationsConfig> game_locations_config;
    Ref<Object> _player;
    Ref<Camera> _player_main_camera;

    /// Both lead to the main menu: the first behind a loading panel, the second through the boot scene.
    void LoadMenu();
    void LoadCurrentLVL();

private:
    void OnRegistered() override { Run(PlacePlayer()); }
    Routine PlacePlayer();
};

using GameplayHub = MainGameplayAnimeTowerDefendersManager;

}  // namespace rubble::tower_defence
