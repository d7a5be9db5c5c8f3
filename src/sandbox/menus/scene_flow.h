// The ways from scene to scene: boot, the loading panel, and restarting or leaving a map.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace rubble {

class MetricsScenePlayTime;
class Text;

/// Every return to the menu passes through the boot scene.
inline constexpr int kBootSceneIndex = 0;
inline constexpr int kMenuSceneIndex = 1;
inline constexpr std::string_view kMenuSceneName = "Menu";

/// Opens the main menu after a moment in the boot scene.
class SwitchToMainScene : public Component {
    void OnStart() override;
    void LoadScene();
};

/// Leaves or reloads a map.
class SceneSwitcher : public Component {
public:
    /// May be none.
    Ref<MetricsScenePlayTime> play_time;

    void Restart();
    void BackToMenu();
    void LoadNeededScene(const std::string& name);

private:
    void OnStart() override;
    void Reload();
};

/// Loads a scene behind a loading panel. If there is no such scene the panel goes again.
class PanelledSceneLoad : public Component {
public:
    Ref<Object> _loading_panel;

    void LoadSelectedScene();

private:
    virtual std::string_view sceneName() const = 0;
    void OpenScene();
};

/// A short cut to the first map.
class SandboxSceneLoad : public PanelledSceneLoad {
public:
    static constexpr std::string_view SandboxSceneKey = "Sandbox";

private:
    std::string_view sceneName() const override { return SandboxSceneKey; }
};

/// Counts up to three dots behind the word on a loading panel.
class LoadingPanelDotsManager : public Component {
public:
    Ref<Text> loadingText;
    std::string LoadingText = "Loading";

private:
    void OnEnable() override { Run(CountDots()); }
    Routine CountDots();
};

/// Makes its object survive scene loads.
class AddToDontDestroyScript : public Component {
    void OnStart() override { object().KeepAcrossScenes(); }
};

}  // namespace rubble
