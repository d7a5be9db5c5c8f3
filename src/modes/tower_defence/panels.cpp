/*
 * Drives the level's readouts, with fades run as routines over many frames. The level banner sets
 * its text, asks its panel to appear, waits, and asks it to hide. The panel's visible flag changes
 * only when a fade ends, and requests are compared with that flag, so their timing matters.
 */
#include "modes/tower_defence/panels.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/progress.h"
#include "sandbox/services/analytics.h"

namespace rubble::tower_defence {
namespace {

// Has to be longer than the panel's fade. Until the fade in ends the panel still counts as hidden,
// and a request to hide it would start nothing.
constexpr float kBannerSeconds = 2;

}  // namespace

Routine Fade(Ref<CanvasGroup> group, float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += group->game().deltaTime()) {
        group->alpha = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops short of the end: with 0.4 second frames, a fade of 1 second sets the shares
    // 0, 0.4 and 0.8, and this line completes it. With a duration of zero the loop is skipped and
    // the alpha changes at once.
    group->alpha = to;
}

void PanelAppearence::ToggleVisibility(bool turn) {
    if (turn) object().SetActive(true);
    if (turn != isVisible) Run(FadeTo(turn));
}

Routine PanelAppearence::FadeTo(bool visible) {
    // Set before the fade, so a panel that is going away stops taking input while it can still be
    // seen.
    canvasGroup->interactable = canvasGroup->blocksPointer = visible;
    // Starts from the alpha of the moment, so a partly faded panel doesn't jump.
    co_await Fade(canvasGroup, canvasGroup->alpha, visible ? 1 : 0, fadeDuration);
    canvasGroup->interactable = canvasGroup->blocksPointer = isVisible = visible;
    if (!visible) object().SetActive(false);
}

void WaveUImanager::SetCustomText(std::string text) { _wave_text->SetText(std::move(text)); }

void WaveUImanager::SetUpNewWaveText(int wave, int waveCount) {
    // Waves count from one here: wave 2 of 5 reads "Wave: 2/5", and wave 5 of 5 is the boss.
    SetCustomText(wave == waveCount ? "BOSS!" : fmt::format("Wave: {}/{}", wave, waveCount));
}

void WaveUImanager::ShowInfo(std::string text) {
    _infoText->SetText(std::move(text));
    _infoPanel->SetActive(true);
}

Routine CurrentLevelPanelManager::Announce() {
    const int level = ChoosedLevelSettings::Of(game()).lvl_index;
    const int location = game_locations_config->GetCurrentLvlLocationIndex(level);
    _current_level_panel->SetText(fmt::format("Level #{} \n Location #{}", level + 1, location + 1));
    AM_Analytics::OnLevelStarted(game(), location + 1, level + 1);

    _panel_appear_script->ToggleVisibility(true);
    // The wait starts together with the fade in, so with a fade of 1 second the banner is at full
    // strength for about 1 second.
    co_await Seconds(kBannerSeconds);
    _panel_appear_script->ToggleVisibility(false);
}

void TimeScalerManager::SetTimeScale(int timeScale) { game().clock().timeScale = timeScale; }

void TimeScalerManager::ChangeImageColor(Ref<Picture> selected) {
    // All buttons are reset first, since the selected one may be among them.
    for (const Ref<Picture>& image : buttons_images) image->color = unselectedColor;
    selected->color = selectedColor;
}

}  // namespace rubble::tower_defence
