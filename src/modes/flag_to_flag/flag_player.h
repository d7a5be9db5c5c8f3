// The player's part in a flag match: being placed, carrying the flag, dying and watching.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class ButtonDragging;
class ChoosingWeapon;
class FloatingJoystick;
class LookAroundScript;
class PlayerControlFieldScript;
class PlayerManager;
class UImanagerScript;
}  // namespace rubble

namespace rubble::flag_to_flag {

class FlagToFlagGameController;

/// On the player, who leaves the flag and a grave on dying and watches the blue bots until the next match.
class PlayerFlagToFlagScript : public Component {
public:
    Ref<FlagToFlagGameController> flag_to_flag;
    Ref<PlayerManager> player_manager;
    bool isDead = false;
    bool isFlagGrabbed = false;
    Ref<Object> flag_in_hand;
    /// Templates.
    Ref<Object> flag_to_throw;
    Ref<Object> grave;
    Ref<Object> DeathPanel;
    Ref<Object> PlayerPanel;
    /// What a watcher is told, and the buttons that choose whom to watch.
    Ref<Object> MatchWatchingPanel;
    Ref<Object> WatcherModePanel;

    void ChangeGrabbedStatus(bool grabbed);
    /// Without showing the flag.
    void GrabFalg() { isFlagGrabbed = true; }
    bool ReturnActiveStatus() const { return !isDead; }
    /// Also calls off a switch to watching that is still to come.
    void SwitchToNormalMode();

private:
    void OnFrame() override;
    void SwitchToWatcherMode() { Watch(true); }
    void Watch(bool watching);
};

/// Stands the player up for each match, and holds the controls off until it starts.
class FlagToFlagPlayerSpawnerScript : public Component {
public:
    Ref<Object> player;
    Ref<PlayerFlagToFlagScript> player_ftf;
    Ref<PlayerControlFieldScript> player_field_controller;
    Ref<FloatingJoystick> floating_joystic;
    Ref<UImanagerScript> ui_manager;
    Ref<ChoosingWeapon> choose_weapon_script;
    Ref<ButtonDragging> button_drag_script;
    std::vector<Ref<LookAroundScript>> look_around_scripts_to_turnOffMovingInDeath;

    void SetPlayerUpForNewMatch(Vec3 feet, const Object& enemyFlag);
    void TurnPlayerContrField(bool turn);
};

}  // namespace rubble::flag_to_flag
