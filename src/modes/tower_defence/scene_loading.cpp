/*
 * Carries the player into a level and out of it. Pressing Fight shows a panel and, after a pause,
 * loads a location scene and adds the gameplay scene to it; the two operations are then polled
 * every frame for the bar and the text. The other way loads a scene by name but holds back its
 * activation until the bar has stood full for a moment, and hides the panel once the load is done.
 */
#include "modes/tower_defence/scene_loading.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "modes/tower_defence/progress.h"
#include "sandbox/menus/scene_flow.h"

namespace rubble::tower_defence {
namespace {

constexpr float kSecondsBeforeLoading = 2;
constexpr float kSecondsAtFullBar = 1;

}  // namespace

void SceneMixerToStartGameplay::OnCreate() {
    if (TestingLVL != kNoTestingLevel) ChoosedLevelSettings::Of(game()).SetUpNewLvlIndex(TestingLVL);
}

void SceneMixerToStartGameplay::OnStart() { game().clock().timeScale = 1; }

void SceneMixerToStartGameplay::OnFightButtonClick() {
    _loading_panel->SetActive(true);
    const int level = ChoosedLevelSettings::Of(game()).GetCurrentLvlIndex();
    environmentScene = game_locations_config->GetCurrentLvlLocationSceneName(game(), level);
    // A second press during the wait refreshes the scene name but queues no second load.
    if (!IsCallPending(&SceneMixerToStartGameplay::LoadScenes)) {
        After(kSecondsBeforeLoading, &SceneMixerToStartGameplay::LoadScenes);
    }
}

void SceneMixerToStartGameplay::LoadScenes() {
    environmentLoadOperation = game().scenes().LoadAsync(environmentScene);
    if (environmentLoadOperation) {
        gameplayLoadOperation = game().scenes().LoadAsync(gameplayScene, LoadMode::Additive);
    } else {
        // Without a location there is nothing to add the gameplay scene to, so the panel goes and
        // the menu can be used again.
        _loading_panel->SetActive(false);
    }
}

void SceneMixerToStartGameplay::OnFrame() {
    if (!environmentLoadOperation || !gameplayLoadOperation) return;
    const float location = environmentLoadOperation->progress;
    const float gameplay = gameplayLoadOperation->progress;
    // The mean of the two, so 0.25 and 0.5 show as 37%, until both have reached `kReady`; from
    // then on it is full.
    const float progress = std::min(location, gameplay) >= SceneLoad::kReady ? 1 : Clamp01((location + gameplay) / 2);
    if (loadingSlider) loadingSlider->SetValue(progress);
    if (loadingText) loadingText->SetText(fmt::format("{}%", FloorToInt(progress * 100)));
}

void SceneLoader::BackToMenu() { game().scenes().Load(kBootSceneIndex); }

void SceneLoader::LoadSceneAsync(const std::string& name) {
    game().log().Info("LoadSceneCoroutine {}", name);
    const std::shared_ptr<SceneLoad> load = game().scenes().LoadAsync(name);
    if (!load) return;
    load->allowActivation = false;
    loadingPanel->SetActive(true);
    Run(ShowProgress(load));
    game().scenes().LoadAsync(kCompanionSceneName, LoadMode::Additive);
}

// Taken by value, so that the coroutine shares ownership of the operation across its suspensions,
// after the caller's pointer is gone.
Routine SceneLoader::ShowProgress(std::shared_ptr<SceneLoad> load) {
    while (load->progress < SceneLoad::kReady) {
        loadingSlider->SetValue(load->progress);
        co_await NextFrame();
    }
    loadingSlider->SetValue(1);
    co_await Seconds(kSecondsAtFullBar);
    load->allowActivation = true;
    while (!load->done) co_await NextFrame();
    loadingPanel->SetActive(false);
}

}  // namespace rubble::tower_defence
