// The hub of a map's HUD, and the restart button that goes through it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

class BuilderWeaponScript;
class BuildModeButton;
class JsonSaveLoadController;
class MobsController;
class NavMeshUpdatersController;
class NavSurface;
class PlayerManager;

/// Takes the player through death, revival and a restart, and into and out of the two building modes.
///
/// On a map without free play, what belongs to the spawn menu, the builders, saving and downloads is none.
class UImanagerScript : public Component {
public:
    Ref<Object> DeathPanel;
    /// The spawn menu.
    Ref<Object> ObjectsContainer;
    Ref<Object> Player;
    /// The player's pose in the first frame.
    Vec3 safe_space_to_respawn;
    Vec3 init_rotation_value;
    /// Stops all fingers while the player gets up.
    Ref<Object> block_panel;
    Ref<Object> PlayerInputField;
    Ref<PlayerManager> _player_manager;
    Ref<Object> creative_mode_but;
    Ref<BuildModeButton> build_but_script;
    Ref<BuilderWeaponScript> builder_script;
    Ref<Object> download_content_panel;
    Ref<Object> utils_Buttons;
    Ref<Object> weapons_Buttons;
    Ref<Object> buildModeUI;
    Ref<Object> buildModeCubeBar;
    Ref<Object> ThrowButton;
    /// The builders' delete button.
    Ref<Object> DestroyButton;
    Ref<Object> LoadingPanel;
    Ref<NavSurface> _nav_surface;
    Ref<NavMeshUpdatersController> _nav_meshBuilder_Controller;
    Ref<Object> jump_button;
    Ref<JsonSaveLoadController> json_save_load_contr;
    /// What was awake when the block building mode was entered.
    bool was_mobs_activated = false;
    bool is_any_activated_EvilCar = false;
    /// Raised before a restart places the player, for a mode that must let go of them.
    Event<> onCleanUp;
    /// While it is set, a player who has got up still cannot move: a match has not begun.
    bool holdsControlsOff = false;

    void DeathPanelOn();
    void ContinueButtonMethod();
    /// Clears the map and puts the player back at the start.
    void CleanUp();
    void OpenCloseObjContainer();

    /// The block building mode, in which the world stands still.
    void TurnBuildMode(bool turn);
    /// Only its weapon and its part of the HUD.
    void TurnBuildModeInCleanUP(bool turn);
    void TurnCarBuildMode(bool turn);
    /// Rebuilds the navigation mesh first.
    void OffTheLoadingPanel();

private:
    void Needs(References& needs) const override {
        needs("DeathPanel", DeathPanel)("Player", Player)("block_panel", block_panel)(
            "PlayerInputField", PlayerInputField)("_player_manager", _player_manager)("utils_Buttons", utils_Buttons)(
            "weapons_Buttons", weapons_Buttons)("LoadingPanel", LoadingPanel)("_nav_surface", _nav_surface)(
            "_nav_meshBuilder_Controller", _nav_meshBuilder_Controller)("jump_button", jump_button);
    }
    void OnStart() override;
    MobsController& registry() const;
    void TurnControlFields(bool turn);
    void Revive();
    void TurnPlayerControllersOn();
    void TurnBuilderControls(bool turn);
    void TurnBlockBuilder(bool turn);
    void TakeOutStoredWeapon();
    void PauseWorld();
    void ResumeWorld();
};

class RestartButton : public Component {
public:
    Ref<UImanagerScript> _UImanagerScript;

    void Restart() { Run(CleanUpSoon()); }

private:
    Routine CleanUpSoon();
};

}  // namespace rubble
