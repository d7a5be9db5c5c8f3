/*
 * Steps a player through three phases of hints and remembers in the preferences which are done.
 * OnCreate loads those marks before StartTutorial reads them to pick where to resume. After that
 * the game's reports of a purchase, a merge or a fight move it on, each only the first time.
 */
#include "modes/merge_fight/tutorial.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "modes/merge_fight/board.h"
#include "modes/merge_fight/dragging.h"

namespace rubble::merge_fight {
namespace {

// Garbled on purpose: players' preference files hold the mini game's progress under these keys.
constexpr std::string_view kPhaseDoneKeys[] = {"f32wsdaxcdsd", "wdsdsqqqd", "wdsddddddddsqqqd"};
constexpr std::string_view kFreeGirlGivenKey = "wdsdsqqqqqqd";

}  // namespace

void TutorialController::OnCreate() {
    for (const Phase phase : {Buying, Merging, Fighting})
        done_[phase] = game().prefs().GetInt(kPhaseDoneKeys[phase]) == 1;
    // Over matches none of the three hint lists, so this hides them all and leaves the fight
    // button as it is.
    EndTutorial();
}

void TutorialController::StartTutorial() {
    if (!done_[Buying]) {
        ActivateFirstPart();
    } else if (!done_[Merging]) {
        ActivateSecondPart();
    }
}

void TutorialController::ActivateFirstPart() {
    if (game().prefs().GetInt(kFreeGirlGivenKey) != 1) {
        // Marked as given before the girl is added, so replaying this phase after a restart hands
        // out no second one.
        game().prefs().SetInt(kFreeGirlGivenKey, 1);
        Get<NewGirlsLevelUpController>()->AddGirl(GirlType::Melee);
    }
    Show(Buying);
}

void TutorialController::Show(Phase phase) {
    ShowHints(phase);
    Get<NewCameraRaycastController>()->ActivateController(phase != Buying);
    FightButton->SetActive(phase == Fighting);
}

void TutorialController::ShowHints(Phase phase) {
    for (const Ref<Object>& hint : FirstPhaseObjects) hint->SetActive(phase == Buying);
    for (const Ref<Object>& hint : SecondPhaseObjects) hint->SetActive(phase == Merging);
    for (const Ref<Object>& hint : ThirdPhaseObjects) hint->SetActive(phase == Fighting);
}

bool TutorialController::Finish(Phase phase) {
    // The exchange sets the mark and returns the old one, so a repeated purchase or merge neither
    // writes again nor brings hints back.
    if (std::exchange(done_[phase], true)) return false;
    game().prefs().SetInt(kPhaseDoneKeys[phase], 1);
    return true;
}

void TutorialController::CharacterBought() {
    if (Finish(Buying)) ActivateSecondPart();
}

void TutorialController::CharacterUpgraded() {
    if (Finish(Merging)) ActivateThirdPart();
}

void TutorialController::StartFight() {
    if (Finish(Fighting)) EndTutorial();
}

}  // namespace rubble::merge_fight
