/*
 * Takes the scene from choosing a level to the end screen. On creation the stored index selects
 * one level and the others are hidden. The start then shows the numbers and connects the health
 * bars to the fight, which must happen before the fight begins, as its first events give the bars
 * their range. The fight reports its result back here, and a win moves the stored index on. That
 * takes effect at the next load of the scene, when a level is chosen again.
 */
#include "modes/merge_fight/game_flow.h"

#include "engine/anim/animator.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "modes/merge_fight/dragging.h"
#include "modes/merge_fight/effects.h"
#include "modes/merge_fight/fight.h"
#include "modes/merge_fight/stage.h"
#include "modes/merge_fight/tutorial.h"

namespace rubble::merge_fight {
namespace {

// Garbled on purpose: players' preference files hold the mini game's levels under these keys.
constexpr std::string_view kNextLevelKey = "Currentlevefeedwqq";
constexpr std::string_view kWinsKey = "LevelsfefweCqq";

/// Where a player goes on whose stored level lies beyond the last.
constexpr int kFallbackLevel = 10;
constexpr float kConfettiDelay = 1;
constexpr float kEndScreenDelay = 2;

std::string LevelText(int number) { return fmt::format("Level {}", number + std::int64_t{1}); }

void FillBar(Slider& bar, float health) {
    bar.SetRange(0, health);
    bar.SetValue(health);
}

}  // namespace

void UIController::OnCreate() {
    for (const Ref<Object>& screen : {StartUI, InGameUI, WinUI, LoseUI}) screen->SetActive(true);
}

void UIController::SetUI(UIType type) {
    int number = 0;
    for (const Ref<Object>& screen : {StartUI, InGameUI, WinUI, LoseUI}) {
        // The count follows the order of the list, which has to match the values of UIType: Win is
        // 3, the third screen.
        screen->Get<Animator>()->SetTrigger(++number == static_cast<int>(type) ? "Show" : "Hide");
    }
}

void UIController::SetMoneyAmount(float amount) {
    // Seven significant digits: 1234567 is written in full, 12345678 as 1.234568E+07.
    for (const Ref<Text>& label : {MoneyAmountInGame, MoneyAmountStart}) label->SetText(fmt::format("{:.7G}", amount));
}

void UIController::SetLevelNumber(int number) { LevelNumber->SetText(LevelText(number)); }

void UIController::SetWinLevelNumber(int number) { WinLevelNumber->SetText(LevelText(number)); }

void UIController::SetSliderAmount(float amount) { ProgressSlider->SetValue(amount); }

void UIController::SubscribeFight(IFightController& fight) {
    fight.OnAllyHealthInit.Add(AllyHealthSlider, FillBar);
    fight.OnAllyHealthUpdate.Add(AllyHealthSlider, &Slider::SetValue);
    fight.OnEnemyHealthInit.Add(EnemyHealthSlider, FillBar);
    fight.OnEnemyHealthUpdate.Add(EnemyHealthSlider, &Slider::SetValue);
}

void MainGameController::OnCreate() {
    const int level = ChooseLevel();
    for (const Ref<Object>& root : Levels) root->SetActive(false);
    Levels.at(level)->SetActive(true);
    CurrentLevel.Set(level);
    ui_ = game().Find<UIController>();
}

int MainGameController::ChooseLevel() {
    Preferences& prefs = game().prefs();
    const int stored = prefs.GetInt(kNextLevelKey);
    if (stored >= 0 && stored < std::ssize(Levels)) return stored;
    // With 12 levels a stored 12 leads to 10; with 8 levels it leads to 0, as a negative value
    // does. The corrected index is stored, so that a win counts on from a level that exists.
    const int level = stored > 0 && kFallbackLevel < std::ssize(Levels) ? kFallbackLevel : 0;
    prefs.SetInt(kNextLevelKey, level);
    prefs.Save();
    return level;
}

void MainGameController::OnStart() {
    Get<NewCameraRaycastController>()->ActivateController(true);
    // The label goes by the number of wins and not by the level index, which returns to 0 after
    // the last level.
    ui_->SetLevelNumber(game().prefs().GetInt(kWinsKey, 0, kCounts));
    ui_->SetUI(UIType::Start);
    ui_->SubscribeFight(*Get<IFightController>());
    Get<TutorialController>()->StartTutorial();
}

void MainGameController::StartGame() {
    Get<NewFightController>()->StartFighting();
    Get<CameraController>()->StartCameraMovement();
    ui_->SetUI(UIType::InGame);
}

void MainGameController::LevelWin() {
    Preferences& prefs = game().prefs();
    // Read before the increment below, so that the screen names the level just won.
    ui_->SetWinLevelNumber(prefs.GetInt(kWinsKey, 0, kCounts));
    // Winning the last of 12 levels takes the index from 11 to 12, which is then set back to 0.
    if (prefs.Increment(kNextLevelKey) == std::ssize(Levels)) prefs.SetInt(kNextLevelKey, 0);
    prefs.Increment(kWinsKey);
    After(kConfettiDelay, &MainGameController::MakeParticles);
    After(kEndScreenDelay, &MainGameController::TurnOnWinUI);
}

// Nothing is stored, so the next load brings the same level again.
void MainGameController::LevelLose() { After(kEndScreenDelay, &MainGameController::TurnOnLoseUI); }

void MainGameController::MakeParticles() { ParticlesManager::Instance->MakeConfettiParticles(); }

void MainGameController::RestartScene() { game().scenes().Load(game().scenes().active().name()); }

void MainGameController::CleanSaves() { game().prefs().DeleteAll(); }

}  // namespace rubble::merge_fight
