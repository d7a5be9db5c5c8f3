// The ways into a level and out of it. A level is a location scene with the gameplay scene added to it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "modes/tower_defence/config.h"
#include "modes/tower_defence/sole.h"

namespace rubble {
class Slider;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

inline constexpr std::string_view kGameplaySceneName = "GameplayScene";
/// Is added to whatever `SceneLoader` loads by name.
inline constexpr std::string_view kCompanionSceneName = "MainGamePlay";

/// Fight: loads the chosen level's two scenes behind a panel.
class SceneMixerToStartGameplay : public Component {
public:
    static constexpr int kNoTestingLevel = -1;

    std::string environmentScene = "EnvironmentScene";
    std::string gameplayScene{kGameplaySceneName};
    /// Either may be none.
    Ref<Slider> loadingSlider;
    Ref<Text> loadingText;
    Ref<Object> _loading_panel;
    std::shared_ptr<const GameLocationsConfig> game_locations_config;
    /// Becomes the chosen level whenever the menu opens.
    int TestingLVL = kNoTestingLevel;

    void OnFightButtonClick();
    void LoadScenes();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<SceneLoad> environmentLoadOperation;
    std::shared_ptr<SceneLoad> gameplayLoadOperation;
};

/// The way out of a level. The first one lives on through every scene, with its panel.
class SceneLoader : public Sole<SceneLoader> {
public:
    Ref<Slider> loadingSlider;
    /// Starts inactive.
    Ref<Object> loadingPanel;

    void BackToMenu();
    void LoadSceneAsync(const std::string& name);

private:
    void OnRegistered() override { object().KeepAcrossScenes(); }
    Routine ShowProgress(std::shared_ptr<SceneLoad> load);
};

}  // namespace rubble::tower_defence
