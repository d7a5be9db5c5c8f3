/*
 * Takes the player through a flag match: placed at the start, turned into a watcher after death,
 * and stood up again for the next match. OnFrame notices a death by polling the health, and isDead
 * keeps it from being handled twice until the spawner clears it. The spawner also switches the
 * controls as the match tells it to.
 */
#include "modes/flag_to_flag/flag_player.h"

#include "engine/ui/joystick.h"
#include "modes/flag_to_flag/match.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/player/player_manager.h"

namespace rubble::flag_to_flag {
namespace {

constexpr float kWatchDelay = 1;

}  // namespace

void PlayerFlagToFlagScript::ChangeGrabbedStatus(bool grabbed) {
    isFlagGrabbed = grabbed;
    flag_in_hand->SetActive(grabbed);
}

void PlayerFlagToFlagScript::SwitchToNormalMode() {
    // A new match can be placed within a second of the death, and the pending call would then
    // switch off the revived player.
    CancelCalls(&PlayerFlagToFlagScript::SwitchToWatcherMode);
    Watch(false);
}

void PlayerFlagToFlagScript::OnFrame() {
    if (isDead || player_manager->_health > 0) return;
    isDead = true;
    // Must come before ChangeGrabbedStatus clears isFlagGrabbed. The player is blue and carries
    // the red flag, hence false.
    if (isFlagGrabbed) flag_to_flag->SetUpNewFlag(false, flag_to_throw->Copy(GroundUnder(object())));
    ChangeGrabbedStatus(false);
    flag_to_flag->Bury(object(), *grave);
    DeathPanel->SetActive(true);
    After(kWatchDelay, &PlayerFlagToFlagScript::SwitchToWatcherMode);
}

void PlayerFlagToFlagScript::Watch(bool watching) {
    object().SetActive(!watching);
    DeathPanel->SetActive(false);
    PlayerPanel->SetActive(!watching);
    MatchWatchingPanel->SetActive(watching);
    WatcherModePanel->SetActive(watching);
    flag_to_flag->TurnOnCurIndexCam(watching);
}

void FlagToFlagPlayerSpawnerScript::SetPlayerUpForNewMatch(Vec3 feet, const Object& enemyFlag) {
    PlayerManager& manager = *player_ftf->player_manager;
    player->SetActive(false).SetPosition(feet + kUp * PlayerManager::kEyeHeight).LookAt(enemyFlag.position());
    manager._health = PlayerManager::kFullHealth;
    player->SetActive(true);
    floating_joystic->FakeOnPointerUp();
    // The HUD may have seen a death in this frame that the match has not.
    if (player_ftf->isDead || manager.isDead) {
        ui_manager->ContinueButtonMethod();
        player_ftf->isDead = false;
        player_ftf->SwitchToNormalMode();
    }
    // A player who still carried the flag when the last match ended would otherwise begin this one
    // with it.
    player_ftf->ChangeGrabbedStatus(false);
    choose_weapon_script->StopHitting();
}

void FlagToFlagPlayerSpawnerScript::TurnPlayerContrField(bool turn) {
    ui_manager->holdsControlsOff = !turn;
    player_field_controller->TurnPlayerControlFields(turn);
    button_drag_script->FinishMoving();
    if (turn) return;
    // A look that was held when the controls went off would otherwise stay pressed.
    for (const Ref<LookAroundScript>& look : look_around_scripts_to_turnOffMovingInDeath) look->isPressed = false;
}

}  // namespace rubble::flag_to_flag
