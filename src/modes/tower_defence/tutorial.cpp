/*
 * Leads a new player through placing a first hero, and shows two videos once each. The stored
 * preferences decide what is still to be shown, while `FirstTutorialComplete` copies the stored
 * flag at creation for `IsOpen` and `LocksInput` to read. The hand gives way to the second icon on
 * a press of the hero button, and confirming the place hides both, stores the flag and lifts the
 * lock.
 */
#include "modes/tower_defence/tutorial.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "sandbox/services/preference_keys.h"

namespace rubble::tower_defence {
namespace {

constexpr float kUpgradeVideoSpeed = 1.2f;

bool IsFirstTutorialDone(Game& game) { return game.prefs().GetInt(keys::kTutorialCompleted) != 0; }

}  // namespace

void GameplayTutorial::OnCreate() {
    Instance = *this;
    FirstTutorialComplete = CheckIsTutorCompleted();
}

bool GameplayTutorial::CheckIsTutorCompleted() const { return IsFirstTutorialDone(game()); }

bool GameplayTutorial::isBuyAllyTutorCompleted() const { return game().prefs().GetInt(keys::kBuyVideoShown) == 1; }

void GameplayTutorial::ShowHandIfNeeded() {
    if (gameplay_hero_spawn_hand_icon && !CheckIsTutorCompleted()) gameplay_hero_spawn_hand_icon->SetActive(true);
}

void GameplayTutorial::OnHeroButtonClick() {
    if (CheckIsTutorCompleted()) return;
    gameplay_hero_spawn_hand_icon->SetActive(false);
    gameplay_hero_spawn_button_icon->SetActive(true);
}

void GameplayTutorial::OnHeroSpawnButtonClick() {
    // A press on Decline has brought the hand back, and nothing else would take it away.
    gameplay_hero_spawn_hand_icon->SetActive(false);
    gameplay_hero_spawn_button_icon->SetActive(false);
    game().prefs().SetInt(keys::kTutorialCompleted, 1);
    FirstTutorialComplete = true;
}

void GameplayTutorial::OnUpgradeAllyClick() {
    // While the first tutorial is open the key stays unset too, so the video is kept for a later
    // click.
    if (!IsOpen()) ShowVideoOnce(keys::kUpgradeVideoShown, _upgradeVideo, kUpgradeVideoSpeed);
}

void GameplayTutorial::ShowAllyBuyTutor() { ShowVideoOnce(keys::kBuyVideoShown, _buyVideo, 1); }

void GameplayTutorial::ShowVideoOnce(std::string_view key, std::shared_ptr<const VideoClip> clip, float speed) {
    if (game().prefs().GetInt(key) == 1) return;
    _videoPlayer->clip = std::move(clip);
    _videoPlayer->speed = speed;
    _videoPlayer->looping = true;
    _videoPlayer->Play();
    gameplay_how_to_spawn_video_panel->SetActive(true);
    // Marked as soon as it starts, so a video that is left halfway counts as shown.
    game().prefs().SetInt(key, 1);
}

void DovuvIvirezodMenuTutorialManager::OnStart() {
    menu_fight_button_hand_icon->SetActive(!IsFirstTutorialDone(game()));
}

}  // namespace rubble::tower_defence
