// The settings window and its two settings, both of which are kept in the preferences.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

class LookAroundScript;
class Slider;
class Text;

/// Sets how fast the view turns, for every look field of the map.
class LookSensitivitySliderScript : public Component {
public:
    Ref<LookAroundScript> player_look_script;
    Ref<Slider> sens_slider;
    Ref<Text> sens_value_text;

    void ChangeSliderVolume(float value);

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(float speed) const;
};

/// Applies the stored choice of sound or silence, and switches it.
class SoundOnOffScript : public Component {
public:
    /// Shown while the sound is on; may be none.
    Ref<Object> check_mark;
    float AudioListenerVolume = 1;

    void SoundOnOff();

private:
    void OnStart() override;
    bool isValid() const { return isSoundOff == 0 || isSoundOff == 1; }
    void Apply() const;

    int isSoundOff = 0;
};

/// Opens and closes the window, and keeps the tool buttons out of its way.
class SettingsPanelTurnButtonScript : public Component {
public:
    Ref<Object> utils_buttons;
    Ref<Object> settings_panel;

    void TurnSettingsPanel(bool turn);

private:
    bool was_utils_but_on = false;
};

}  // namespace rubble
