// One load of the scene is one battle: shopping and merging, the fight, and the screen that ends it.
//
// `MainGameController` shares its object with the controllers of the fight, the camera, the tutorial, the pointer,
// the board, the shop and the money, which find each other there.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "modes/merge_fight/reactive.h"

namespace rubble {
class Slider;
class Text;
}  // namespace rubble

namespace rubble::merge_fight {

class IFightController;

enum class UIType { Start = 1, InGame, Win, Lose };

/// Shows one of the four screens, and keeps their numbers up to date.
class UIController : public Component {
public:
    /// Each has an animator that takes "Show" and "Hide".
    Ref<Object> StartUI, InGameUI, WinUI, LoseUI;
    Ref<Text> MoneyAmountStart, MoneyAmountInGame;
    Ref<Text> LevelNumber, WinLevelNumber;
    Ref<Slider> ProgressSlider;
    Ref<Slider> AllyHealthSlider, EnemyHealthSlider;

    void SetUI(UIType type);
    void SetMoneyAmount(float amount);
    /// These two count from 0.
    void SetLevelNumber(int number);
    void SetWinLevelNumber(int number);
    void SetSliderAmount(float amount);
    void SubscribeFight(IFightController& fight);

private:
    void OnCreate() override;
};

class MainGameController : public Component {
public:
    /// Each holds the enemies of one level. After the last, they start over.
    std::vector<Ref<Object>> Levels;
    /// The index of the one that is active.
    ReactiveProperty<int> CurrentLevel;

    void StartGame();
    void LevelWin();
    void LevelLose();
    void RestartScene();
    /// Deletes every preference of the whole game.
    void CleanSaves();

private:
    void OnCreate() override;
    void OnStart() override;
    int ChooseLevel();
    void MakeParticles();
    void TurnOnWinUI() { ui_->SetUI(UIType::Win); }
    void TurnOnLoseUI() { ui_->SetUI(UIType::Lose); }

    Ref<UIController> ui_;
};

}  // namespace rubble::merge_fight
