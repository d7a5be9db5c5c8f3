/*
 * Turns the spawn menu's pages, hands a picked template to the gravity gun, and works out frame by
 * frame which badges and hints show. The badges are tied together through preferences rather than
 * calls: lighting an entry's frame stores that the entry was chosen, and its category's badge
 * reads that when it next runs. The two badge managers collect their new entries once, on start,
 * and after that just test the collected list. Openings of pages are counted in the preferences
 * too, under the name that the page carries.
 */
#include "sandbox/menus/spawn_menu.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/picture.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

constexpr Color kChosenCategory = Color::FromBytes({255, 143, 0});
constexpr Color kOtherCategory = Color::FromBytes({149, 149, 149});

bool IsNewEntry(const Object& button) {
    const Ref<ObjButtonActivationScript> entry = button.Get<ObjButtonActivationScript>();
    return entry && entry->isNew;
}

bool WasChosen(const Object& button) { return button.game().prefs().GetInt(keys::ButtonUsed(button.name())) == 1; }

bool IsBareNameSet(const Object& button) { return button.game().prefs().GetInt(button.name()) == 1; }

}  // namespace

void ObjectsContainerScript::OnStart() {
    // Needs at least one page. The first counts as opened here because it is not shown through
    // `TurnOnExactPage`.
    CountOpening(*scrolls.front());
    if (_index_of_next_page_after_nextbots == 1) _nextbots_scroll->SetActive(true);
}

void ObjectsContainerScript::CountOpening(const Object& page) {
    // A page without a `BoxPageName` is simply not counted.
    if (const Ref<BoxPageName> name = page.Get<BoxPageName>()) game().prefs().Increment(name->page_name);
}

void ObjectsContainerScript::TurnOnExactPage(int page) {
    for (const Ref<Object>& scroll : scrolls) scroll->SetActive(false);
    // The page goes on after all have gone off, so asking for the one already open leaves it open.
    // An index outside the list throws from `at`, with every page off by then.
    CountOpening(scrolls.at(page)->SetActive(true));
}

void ObjectsContainerScript::SetObjectForSpawn(Ref<Object> original) {
    // The gun is found by its object's name and comes out first, so it gets the template after its
    // own `TakeOut` has run.
    game().Find<ChoosingWeapon>()->Switch_Cur_Weapon(_gravity_gun->object().name());
    _gravity_gun->SetNewObjForSpawn(original);
}

void ObjectsContainerScript::TurnOnHighlight(Ref<Object> button) {
    if (button) button->Get<ObjButtonActivationScript>()->TurnHighLightFrameOn();
    for (const Ref<Object>& other : allObjButtons) {
        // With no button given, each entry differs from it and loses its frame. Otherwise the lit
        // one is passed over.
        if (other && other != button) other->Get<ObjButtonActivationScript>()->TurnHighLightFrameOff();
    }
}

void ObjectsContainerScript::HighlightCategoryButton(Ref<Object> button) {
    for (const Ref<Object>& other : categoryButtons) other->Get<Picture>()->color = kOtherCategory;
    // Painted after the loop has greyed them all, or the chosen colour would be lost again.
    button->Get<Picture>()->color = kChosenCategory;
}

void ObjectsContainerScript::BuildModeOpened(const std::string& name) { game().prefs().Increment(name); }

bool ObjButtonActivationScript::wearsBadge() const { return isNew && !WasChosen(object()); }

void ObjButtonActivationScript::OnStart() {
    if (wearsBadge()) notification_icon->SetActive(true);
}

void ObjButtonActivationScript::TurnHighLightFrameOn() {
    _highlightFrame->SetActive(true);
    // The frame lights on every choice, but the rest happens once: the write below makes
    // `wearsBadge` false from then on. An entry that is not new leaves here, before its icon is
    // touched.
    if (!wearsBadge()) return;
    notification_icon->SetActive(false);
    game().prefs().SetInt(keys::ButtonUsed(object().name()), 1);
}

void NotificationControllerForCategoryButton::OnStart() {
    for (Object* child : buttons_parent_obj->childList()) {
        if (IsNewEntry(*child) && !IsBareNameSet(*child)) MobsController::Enlist(buttons, *child);
    }
}

void NotificationControllerForCategoryButton::OnFrame() {
    // An empty list gives false, so a category with no new entries keeps its icon off.
    isNotificationOn = std::ranges::any_of(
        buttons, [](const Ref<Object>& button) { return button && button->activeSelf() && !WasChosen(*button); });
    notification_icon->SetActive(isNotificationOn);
}

void BoxButtonNotificationIconManager::OnStart() {
    for (const Ref<Object>& button : object_container->Get<ObjectsContainerScript>()->allObjButtons) {
        if (button && IsNewEntry(*button)) MobsController::Enlist(buttons, *button);
    }
}

void BoxButtonNotificationIconManager::OnFrame() {
    isNotificationOn =
        std::ranges::any_of(buttons, [](const Ref<Object>& button) { return button && !IsBareNameSet(*button); });
    notification_icon->SetActive(isNotificationOn);
}

void ShineController::OnFrame() {
    const bool wasOpened = game().prefs().GetInt(keys::kSpawnMenuOpened) == 1;
    const bool isMapEmpty = _mobs_controller->creatureCount() == 0;
    pointing_hand->SetActive(!wasOpened);
    shining->SetActive(isMapEmpty);
    // The pulse waits until the menu has been opened. On an empty map before that, the hand and
    // the shine show without it; afterwards the hand goes and the pulse starts, until a creature
    // appears.
    boxAnimator->SetBool("pulse", isMapEmpty && wasOpened);
}

}  // namespace rubble
