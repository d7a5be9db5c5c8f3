/*
 * Teaches by switching objects on and off. The videos open after a short delay or on events from
 * other components, the walk goes from one swap of controls to the next, and the hint is polled in
 * each frame. They meet in the preferences: closing the first video or reaching ShootedFirstTime
 * sets kTutorialCompleted, and the hint can be followed only after that.
 */
#include "sandbox/hud/tutorials.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/video.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

constexpr float kOpeningDelay = 0.2f;
constexpr float kLeastWatchingTime = 4;

bool IsTutorialCompleted(Game& game) { return game.prefs().GetInt(keys::kTutorialCompleted) == 1; }

bool IsHintDone(Game& game) { return game.prefs().GetInt(keys::kSpawnAndShootDone) == 1; }

struct Swap {
    std::vector<Ref<Object>> hide;
    std::vector<Ref<Object>> show;
};

// Hides before it shows, so a part named in both lists ends up switched on. A list left out of the
// braces is empty and changes nothing.
void Make(const Swap& swap) {
    for (const Ref<Object>& part : swap.hide) part->SetActive(false);
    for (const Ref<Object>& part : swap.show) part->SetActive(true);
}

}  // namespace

// The videos

void NewTutorialScript::OnEnable() {
    _gravityGun->OnVehSpawn.Add(*this, &NewTutorialScript::TurnOnVehBuildingVideoWindow);
    _carBuildModeBut->OnVehSpawn.Add(*this, &NewTutorialScript::TurnOnVehBuildingVideoWindow);
    creative_but_not_manager->OnFirstCreativeModeOpen.Add(*this, &NewTutorialScript::TurnOnCreativeModeVideoWindow);
}

void NewTutorialScript::OnStart() {
    if (isTutorialPlayable && !IsTutorialCompleted(game())) After(kOpeningDelay, &NewTutorialScript::TurnOnVideoWindow);
}

void NewTutorialScript::OnDisable() {
    // When the scene closes, they may be the first to go.
    if (_gravityGun) _gravityGun->OnVehSpawn.Remove(*this);
    if (_carBuildModeBut) _carBuildModeBut->OnVehSpawn.Remove(*this);
    if (creative_but_not_manager) creative_but_not_manager->OnFirstCreativeModeOpen.Remove(*this);
}

void NewTutorialScript::TurnOnVehBuildingVideoWindow() {
    Open(*VehBuildingVideoWindow, _vehBuildingVideo);
    game().prefs().SetInt(keys::kVehicleSpawned, 1);
}

void NewTutorialScript::Open(Object& window, std::shared_ptr<const VideoClip> clip) const {
    // The windows share one player, so a clip opened later takes the place of the one before it.
    _videoPlayer->clip = std::move(clip);
    _videoPlayer->looping = true;
    _videoPlayer->Play();
    window.SetActive(true);
}

void NewTutorialScript::CloseTutorialWindow() {
    // Three windows close through here, but only the first counts as the tutorial. Its state has
    // to be read before the swap below hides it.
    if (FirstVideoWindow->activeSelf()) game().prefs().SetInt(keys::kTutorialCompleted, 1);
    Make({.hide = {VehBuildingVideoWindow, CreativeModeVideoWindow, FirstVideoWindow}});
}

Routine TutorialVideoPanelController::ShowCloseButtonSoon() {
    co_await Seconds(kLeastWatchingTime);
    _closePanelBut->SetActive(true);
}

// The first steps

void TutorialScript::OnStart() {
    if (isTutorialPlayable && !IsTutorialCompleted(game())) {
        After(kOpeningDelay, &TutorialScript::TurnFirstPanel);
    } else {
        object().SetActive(false);
    }
}

void TutorialScript::TurnFirstPanel() { Make({.hide = {box_button}, .show = {BoxButton}}); }

void TutorialScript::OpenObjCont() { Make({.hide = {BoxButton}, .show = {ObjContainer, CaineButton, box_button}}); }

void TutorialScript::ShowCrossButton() { Make({.hide = {CaineButton}, .show = {CrossButton}}); }

// ShootButton stands in for original_ShootButton until SpawnedEnemy swaps them back.
void TutorialScript::CloseObjCont() {
    Make({.hide = {original_ShootButton, ObjContainer, CrossButton}, .show = {ShootButton}});
}

void TutorialScript::SpawnedEnemy() {
    Make({.hide = {ak_button, ShootButton}, .show = {original_ShootButton, RightWeaponButton}});
}

void TutorialScript::SwapedToWeapon() {
    Make({.hide = {original_ShootButton, RightWeaponButton}, .show = {ShootButton2, ak_button}});
}

void TutorialScript::ShootedFirstTime() {
    panelForEndShootingButton->SetActive(false);
    // Stored at the first shot and not in ShootingCompleted, so leaving between the two does not
    // bring the walk back at the next start.
    game().prefs().SetInt(keys::kTutorialCompleted, 1);
}

void TutorialScript::ShootingCompleted() { Make({.hide = {ShootButton2, object()}, .show = {original_ShootButton}}); }

// The hint

void SpawnEnemyAndShootNoticeManager::OnStart() {
    ShowNotice(tutor_script->isTutorialPlayable && IsTutorialCompleted(game()) && !IsHintDone(game()));
}

void SpawnEnemyAndShootNoticeManager::OnFrame() {
    if (IsTutorialCompleted(game())) {
        ShowNotice(true);
        if (isFollowed()) game().prefs().SetInt(keys::kSpawnAndShootDone, 1);
        // Reads back the value written above, so following the hint ends it in the same frame. A
        // hint done in an earlier session ends here too.
        if (IsHintDone(game())) object().Destroy();
    }
    const bool holdsGravityGun = choosing_weapon_comp->cur_Weapon_name == weapon_names::kGravityGun;
    // Counts only while the notice is up, so a gun taken earlier must still be in hand then. Being
    // set after the check above, it reaches isFollowed in the next frame.
    if (holdsGravityGun && isNoticeMessageActive) wasGravityGunGrabbed = true;
}

void SpawnEnemyAndShootNoticeManager::ShowNotice(bool shown) {
    notice_obj->SetActive(shown);
    isNoticeMessageActive = shown;
}

bool SpawnEnemyAndShootNoticeManager::isFollowed() const {
    const bool hasFoe = !mobs_controller->enemies.empty() || !mobs_controller->nextbots.empty();
    return wasGravityGunGrabbed && hasFoe && mobs_controller->isSmthActive;
}

}  // namespace rubble
