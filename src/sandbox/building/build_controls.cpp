/*
 * Turns clicks on the building modes' buttons into what the screen shows and which tool is in
 * hand. The mode buttons switch themselves or other objects on and off, and creative mode opens by
 * raising the block-building button's click. What the player has already used is kept in
 * preferences, some of them under the names of button objects, so renaming such an object brings
 * its badge back.
 */
#include "sandbox/building/build_controls.h"

#include "engine/core/float_text.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {

void CreativeModeButton::TurnCreativeMode(bool turn) {
    build_mode_but->onClick.Raise();
    close_creative_mode_but->SetActive(turn);
    object().SetActive(!turn);
}

void BuildModeButton::OnStart() {
    ShowBadge(game().prefs().GetInt(object().name()) != 1);
    // Also cleared when there is no holder, which is what lets TurnBuildMode dereference it under
    // this flag. OnStart therefore has to run before the mode is turned.
    if (!bonuses_contr_Obj || !bonuses_contr_Obj->activeSelf()) isBonusesContrTurnedOfInitially = false;
}

void BuildModeButton::TurnBuildMode(bool turn) {
    if (turn) {
        TurnOffTheNotificatorIcon();
        ObjectsCont->SetActive(false);
    }
    close_build_mode_but->SetActive(turn);
    if (isBonusesContrTurnedOfInitially) bonuses_contr_Obj->SetActive(!turn);
}

void BuildModeButton::TurnOffTheNotificatorIcon() {
    game().prefs().SetInt(object().name(), 1);
    ShowBadge(false);
}

void BuildModeButton::ShowBadge(bool shown) const {
    notif_icon->SetActive(shown);
    shining_effect->SetActive(shown);
}

void CarBuildModeButton::TurnCarBuildMode(bool turn) {
    const Preferences& prefs = game().prefs();
    if (turn) {
        choose_weapon_script->Switch_Cur_Weapon(weapon_names::kCarBuilder);
        // Raised again at each opening while the preference is 0; this method reads it but does
        // not set it.
        if (prefs.GetInt(keys::kVehicleSpawned) == 0) OnVehSpawn.Raise();
    } else {
        choose_weapon_script->Switch_Cur_Weapon(LastChoice(prefs, WeaponSlot::Weapon));
    }
    close_mode_button->SetActive(turn);
}

void CreativeModeButtonNewNotificatorManager::OnStart() {
    ShowIcons(game().prefs().GetInt(car_build_mode_but->name()) == 0);
}

void CreativeModeButtonNewNotificatorManager::ButtonClicked(Ref<Object> button) {
    Preferences& prefs = game().prefs();
    // OnStart looks up the name of car_build_mode_but, so a click recorded under another name does
    // not keep the icons off at the next start.
    if (prefs.GetInt(button->name()) == 0) prefs.SetInt(button->name(), 1);
    ShowIcons(false);
}

void CreativeModeButtonNewNotificatorManager::FirstTimeOpenCreativeModeTutorialOn() {
    if (game().prefs().GetInt(keys::kCreativeModeOpened) != 0) return;
    OnFirstCreativeModeOpen.Raise();
    game().prefs().SetInt(keys::kCreativeModeOpened, 1);
}

void CreativeModeButtonNewNotificatorManager::ShowIcons(bool shown) const {
    for (const Ref<Object>& icon : notificator_icons) icon->SetActive(shown);
}

void LitTabs::Light(Ref<Picture> lit) const {
    // A picture that is not among button_images leaves them all unlit.
    for (const Ref<Picture>& image : button_images) image->color = image == lit ? highlighted : un_highlighted;
}

void CarBuildModeBottomButtons::TurnOnNeededBar(int index) {
    for (const Ref<Object>& bar : bottom_bars) bar->SetActive(bar == bottom_bars.at(index));
}

void CarBuildModeBottomButtons::TurnOnAllTheButtons() {
    for (const Ref<Object>& button : car_build_buttons) button->SetActive(true);
}

void BuildingInventoryBarScript::TurnOffHighlightOfOtherButtons(Ref<Object> clicked) {
    // Clears first and lights last, as the clicked button may be in the list too.
    for (const Ref<Object>& button : block_buttons) button->Get<BlockButtonScript>()->ChangeHighlightState(false);
    clicked->Get<BlockButtonScript>()->ChangeHighlightState(true);
}

void BlockSizeTextForSliderController::OnCreate() {
    block_size_slider->onChange.Add(*this, &BlockSizeTextForSliderController::Show);
    // Shows the starting value, since the subscription reports later changes.
    Show(block_size_slider->value());
}

void BlockSizeTextForSliderController::Show(float size) { block_size_text->SetText("Block Size: " + FloatText(size)); }

void SeparateBlockBuildingController::SetUp() {
    // Without this, each repeated call would add another box collider.
    if (std::exchange(isObjAlreadySetUp, true)) return;
    object().Add<BoxCollider>().SetTrigger(true);
    object().GetOrAdd<Body>();
}

}  // namespace rubble
