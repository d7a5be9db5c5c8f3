/*
 * Moves the player between play, death, revival, restart and two building modes by switching the
 * player's controls and parts of the HUD. Continue and a clean-up both go through Revive, which
 * closes the death panel at once and gives the controls back in a delayed call. Entering block
 * building notes what was awake and stops it, and leaving wakes it again; if blocks were changed,
 * a delayed call also rebuilds the navigation mesh behind the loading panel.
 */
#include "sandbox/hud/hud_hub.h"

#include "engine/anim/animator.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/nav/nav_surface.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/menus/spawn_menu.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/player_motion.h"
#include "sandbox/player/views.h"
#include "sandbox/props/pickups.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

constexpr float kWakeUpSeconds = 0.6f;
/// Long enough for a press or a panel to be drawn before the frame that does the work.
constexpr float kMoment = 0.1f;

void Show(Ref<Object> part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void UImanagerScript::OnStart() {
    safe_space_to_respawn = Player->position();
    init_rotation_value = Player->eulerAngles();
}

MobsController& UImanagerScript::registry() const { return *game().Find<MobsController>(); }

void UImanagerScript::DeathPanelOn() {
    if (json_save_load_contr) json_save_load_contr->OpenSaverWindow(false);
    TurnControlFields(false);
    DeathPanel->SetActive(true).Get<Animator>()->SetTrigger("turndarkScreen");
}

void UImanagerScript::ContinueButtonMethod() {
    // Goes up before Revive, whose delayed call takes it down once the player has got up.
    block_panel->SetActive(true);
    registry().StopAllMobs();
    Revive();
}

void UImanagerScript::CleanUp() {
    Show(creative_mode_but, true);
    // Getting out places the player too, so it comes first.
    if (const auto driving = Player->Get<VehicleDriving>()) driving->GetOutCar();
    onCleanUp.Raise();
    // The pose is set while the player is switched off, so that it is switched on again only at
    // the new place.
    Player->SetActive(false).SetPose({safe_space_to_respawn, Euler(init_rotation_value)}).SetActive(true);
    registry().EraseAllObjects();
    if (const auto scatterer = game().Find<BonuseSpawn>()) {
        scatterer->DeleteAllTheBonuses();
        scatterer->SpawnAllTheBonuses();
    }
    _player_manager->_choosing_weapons_script->ResetWeapons();
    // The menu may be closed, and so inactive, at this point, hence the wider search.
    if (const auto menu = game().Find<ObjectsContainerScript>(Search::Everything)) menu->TurnOnHighlight(nullptr);
    Revive();
    // Not TurnBuildMode, which would also resume the world and might wake mobs on the map just
    // cleared.
    TurnBuildModeInCleanUP(false);
}

void UImanagerScript::OpenCloseObjContainer() {
    ObjectsContainer->SetActive(!ObjectsContainer->activeSelf());
    if (ObjectsContainer->activeSelf()) game().prefs().SetInt(keys::kSpawnMenuOpened, 1);
}

void UImanagerScript::TurnControlFields(bool turn) {
    PlayerInputField->Get<PlayerControlFieldScript>()->TurnPlayerControlFields(turn);
}

// The player still counts as dead for the 0.6 seconds until the controls return, so health that
// runs out meanwhile starts no second death before then. Time is set going again because the
// health bar may have stopped it behind the death panel.
void UImanagerScript::Revive() {
    _player_manager->_health = PlayerManager::kFullHealth;
    _player_manager->SetTimeTo1();
    DeathPanel->SetActive(false);
    Player->Get<PlayerCamViewController>()->PlayRevival();
    After(kWakeUpSeconds, &UImanagerScript::TurnPlayerControllersOn);
}

void UImanagerScript::TurnPlayerControllersOn() {
    _player_manager->isDead = false;
    block_panel->SetActive(false);
    TurnControlFields(!holdsControlsOff);
}

void UImanagerScript::TurnBuildMode(bool turn) {
    TurnBlockBuilder(turn);
    if (turn) return PauseWorld();
    if (builder_script->is_smth_was_changed) {
        LoadingPanel->SetActive(true);
        After(kMoment, &UImanagerScript::OffTheLoadingPanel);
    }
    ResumeWorld();
}

void UImanagerScript::TurnBuildModeInCleanUP(bool turn) {
    if (build_but_script) build_but_script->TurnBuildMode(turn);
    TurnBlockBuilder(turn);
}

// Leaves the world running and chooses no weapon on entering, unlike block building.
void UImanagerScript::TurnCarBuildMode(bool turn) {
    TurnBuilderControls(turn);
    if (!turn) TakeOutStoredWeapon();
}

void UImanagerScript::OffTheLoadingPanel() {
    _nav_surface->Build();
    LoadingPanel->SetActive(false);
}

void UImanagerScript::TurnBuilderControls(bool turn) {
    for (const Ref<Object>& part : {utils_Buttons, weapons_Buttons, ThrowButton, jump_button}) Show(part, !turn);
    Show(DestroyButton, turn);
    Player->Get<JumpingAndJetpack>()->SetEnabled(!turn);
    Player->Get<PlayerBodyMovementController>()->_moving_script->isBuildingModeActivated = turn;
    _player_manager->SetIsInCreativeMode(turn);
}

void UImanagerScript::TurnBlockBuilder(bool turn) {
    TurnBuilderControls(turn);
    Show(download_content_panel, !turn);
    Show(buildModeUI, turn);
    Show(buildModeCubeBar, turn);
    if (!turn) return TakeOutStoredWeapon();
    _player_manager->_choosing_weapons_script->Switch_Cur_Weapon(weapon_names::kBlockBuilder);
}

// The choice is read from the preferences, so the weapon that building replaced need not be
// remembered here.
void UImanagerScript::TakeOutStoredWeapon() {
    _player_manager->_choosing_weapons_script->Switch_Cur_Weapon(LastChoice(game().prefs(), WeaponSlot::Weapon));
}

void UImanagerScript::PauseWorld() {
    // What is awake has to be noted before StopAllMobs. Cars are looked at only when the mobs are
    // asleep, and one active car is enough to set the flag.
    if (registry().isSmthActive) {
        was_mobs_activated = true;
    } else {
        for (const Ref<Object>& car : registry().evil_cars) {
            if (car && car->Get<CarEvilnessController>()->_isActivated) is_any_activated_EvilCar = true;
        }
    }
    registry().StopAllMobs();
}

void UImanagerScript::ResumeWorld() {
    // The exchange clears the note as it reads it, so one pause wakes the mobs at most once.
    if (std::exchange(was_mobs_activated, false)) registry().TurnOnSmthActive();
    if (!is_any_activated_EvilCar) return;
    for (const Ref<Object>& car : registry().evil_cars) {
        if (car) car->Get<CarEvilnessController>()->_isActivated = true;
    }
}

Routine RestartButton::CleanUpSoon() {
    co_await Seconds(kMoment);
    _UImanagerScript->CleanUp();
}

}  // namespace rubble
