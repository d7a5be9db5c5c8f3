// The labels, panels and buttons that show how a level is going.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "modes/tower_defence/config.h"

namespace rubble {
class CanvasGroup;
class Picture;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

/// Takes a group's alpha from one value to another, in game time.
Routine Fade(Ref<CanvasGroup> group, float from, float to, float seconds);

/// A panel that fades in and out, and is inactive while it is hidden.
class PanelAppearence : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    float fadeDuration = 1;
    /// Changes when a fade ends.
    bool isVisible = false;

    void ToggleVisibility(bool turn);

private:
    Routine FadeTo(bool visible);
};

/// The wave's number, and the countdown to the next.
class WaveUImanager : public Component {
public:
    Ref<Text> _wave_text;
    Ref<Object> _infoPanel;
    Ref<Text> _infoText;

    void SetCustomText(std::string text);
    void SetUpNewWaveText(int wave, int waveCount);
    void ShowInfo(std::string text);
    void HideInfo() { _infoPanel->SetActive(false); }
};

/// The banner that names the level when its object is activated.
class CurrentLevelPanelManager : public Component {
public:
    Ref<PanelAppearence> _panel_appear_script;
    Ref<Text> _current_level_panel;
    std::shared_ptr<const GameLocationsConfig> game_locations_config;

private:
    void OnStart() override { Run(Announce()); }
    Routine Announce();
};

/// The buttons for the game's speed.
class TimeScalerManager : public Component {
public:
    std::vector<Ref<Picture>> buttons_images;
    Color selectedColor;
    Color unselectedColor;

    void SetTimeScale(int timeScale);
    void ChangeImageColor(Ref<Picture> selected);
};

}  // namespace rubble::tower_defence
