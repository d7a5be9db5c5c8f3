#include "sandbox/menus/scene_flow.h"

#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "sandbox/services/analytics.h"

namespace rubble {
namespace {

constexpr float kBootSeconds = 0.4f;
/// Long enough for the panel to be drawn before the load holds up the frames.
constexpr float kPanelLeadSeconds = 0.07f;
/// How long the text rests with no, one, two and three dots.
constexpr float kDotSeconds[] = {0.5f, 0.3f, 0.3f, 0.5f};

}  // namespace

void SwitchToMainScene::OnStart() {
    game().clock().timeScale = 1;
    After(kBootSeconds, &SwitchToMainScene::LoadScene);
}

void SwitchToMainScene::LoadScene() { game().scenes().Load(kMenuSceneIndex); }

void SceneSwitcher::OnStart() { game().clock().timeScale = 1; }

void SceneSwitcher::Restart() { game().scenes().Load(game().scenes().active().index()); }

void SceneSwitcher::BackToMenu() {
    game().scenes().Load(kBootSceneIndex);
    if (play_time) play_time->MapClosed();
}

void SceneSwitcher::LoadNeededScene(const std::string& name) { game().scenes().LoadAsync(name); }

void SceneSwitcher::Reload() { game().scenes().Load(kMenuSceneIndex); }

void PanelledSceneLoad::LoadSelectedScene() {
    _loading_panel->SetActive(true);
    After(kPanelLeadSeconds, &PanelledSceneLoad::OpenScene);
}

void PanelledSceneLoad::OpenScene() {
    if (!game().scenes().LoadAsync(sceneName())) _loading_panel->SetActive(false);
}

Routine LoadingPanelDotsManager::CountDots() {
    for (std::size_t dots = 0;; dots = (dots + 1) % std::size(kDotSeconds)) {
        loadingText->SetText(LoadingText + std::string(dots, '.'));
        co_await RealSeconds(kDotSeconds[dots]);
    }
}

}  // namespace rubble
