/*
 * Raises a button's own click once its video is reported as watched, and restyles the markers of a
 * container's entries. Both restyling methods take their targets from MarkersBelow.
 * EraseRewardButton keeps its marker across sessions in a preference.
 */
#include "sandbox/menus/reward_buttons.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"

namespace rubble {
namespace {

std::vector<Ref<Picture>> MarkersBelow(const Object& container) {
    std::vector<Ref<Picture>> markers;
    for (const Object* entry : container.childList()) {
        const auto manager = entry->Get<ObjectButtonRewardManager>();
        // Entries without a manager or a marker are passed over, as are markers without a Picture.
        if (!manager || !manager->reward_icon) continue;
        if (const auto marker = manager->reward_icon->Get<Picture>()) markers.push_back(marker);
    }
    return markers;
}

}  // namespace

void ObjectButtonRewardManager::ADwatched() {
    // Cleared before the click is raised, so a listener that reads the flag no longer finds the
    // entry locked.
    isItRewardedObj = false;
    reward_icon->SetActive(false);
    Get<Button>()->onClick.Raise();
}

void EraseRewardButton::OnStart() {
    // The object's name is the key, so renaming the object loses the stored marker.
    if (game().prefs().GetInt(object().name()) == 1) rewardIcon->SetActive(true);
}

void EraseRewardButton::ADwatched() { Get<Button>()->onClick.Raise(); }

void EraseRewardButton::ActivateRewardIcon() {
    rewardIcon->SetActive(true);
    game().prefs().SetInt(object().name(), 1);
}

void ChangeRewardIconsScript::ChangeIcon() {
    for (const Ref<Picture>& marker : MarkersBelow(object())) {
        marker->color = kClear;
        if (marker->object().childCount() > 0) newRewardIcon->Copy(marker->object().child(0));
    }
}

void ChangeRewardIconsScript::TurnAlfaToZero() {
    for (const Ref<Picture>& marker : MarkersBelow(object())) marker->color = transparentRewardIcon->color;
}

}  // namespace rubble
