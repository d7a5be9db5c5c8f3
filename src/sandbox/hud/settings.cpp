/*
 * Carries the view speed from the slider to the look fields and the preferences, switches the
 * sound through the master volume, and opens the settings window. The slider reports through its
 * onChange event, while the sound and window methods are called from outside. A changed setting is
 * applied first and stored after.
 */
#include "sandbox/hud/settings.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {

void LookSensitivitySliderScript::OnCreate() {
    sens_slider->onChange.Add(*this, &LookSensitivitySliderScript::ChangeSliderVolume);
}

void LookSensitivitySliderScript::OnStart() {
    sens_slider->SetValue(player_look_script->rotateSpeed);
    // Written here as well, so the label is right whether or not SetValue raises onChange.
    Show(player_look_script->rotateSpeed);
}

void LookSensitivitySliderScript::ChangeSliderVolume(float value) {
    // The fire button and the vehicle panel turn the view too.
    for (const auto& look : game().FindAll<LookAroundScript>(Search::Everything)) look->ChangeSensitivity(value);
    Show(value);
    game().prefs().SetFloat(keys::kLookSensitivity, value);
}

void LookSensitivitySliderScript::Show(float speed) const {
    constexpr std::size_t kBlankAt = 2;
    // A speed of 0.26 rounds to "0.3", and the blank after the second character makes it "0. 3".
    sens_value_text->SetText(fmt::format("{:.1f}", std::round(speed * 10) / 10).insert(kBlankAt, " "));
}

void SoundOnOffScript::OnStart() {
    // Any other value would leave the button dead for good.
    isSoundOff = game().prefs().GetInt(keys::kMuted, 0, {0, 1});
    if (isValid()) Apply();
}

void SoundOnOffScript::SoundOnOff() {
    if (!isValid()) return;
    isSoundOff = 1 - isSoundOff;
    Apply();
    game().prefs().SetInt(keys::kMuted, isSoundOff);
}

void SoundOnOffScript::Apply() const {
    game().audio().masterVolume = isSoundOff ? 0 : AudioListenerVolume;
    if (check_mark) check_mark->SetActive(!isSoundOff);
}

void SettingsPanelTurnButtonScript::TurnSettingsPanel(bool turn) {
    settings_panel->SetActive(turn);
    if (turn) {
        // A second opening finds the buttons already hidden; |= keeps the first answer, so closing
        // still brings them back.
        was_utils_but_on |= utils_buttons->activeSelf();
        utils_buttons->SetActive(false);
    } else if (std::exchange(was_utils_but_on, false)) {
        utils_buttons->SetActive(true);
    }
}

}  // namespace rubble
