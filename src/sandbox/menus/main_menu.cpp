/*
 * Passes a chosen map from its card to the panel that loads it, with the story in between until it
 * has been seen. A card hands its data over through SetUPNewMap; CheckToShowStoryTelling then
 * loads at once or switches on the slides, whose last step loads through the same panel.
 * Preferences remember the maps chosen, the starts counted and the story seen.
 */
#include "sandbox/menus/main_menu.h"

#include <algorithm>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "sandbox/menus/reward_buttons.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {

void MenuSceneUIcontroller::ShowMaps(bool shown) {
    MainScenePanel->SetActive(!shown);
    MapWindowsPanel->SetActive(shown);
}

void AllMapButtonsManagerScript::OnStart() {
    for (const Ref<Object>& child : object().children()) {
        // A card that is already in the public list is skipped, so this adds none twice.
        const bool listed = std::ranges::find(map_buttons, child) != map_buttons.end();
        if (child->Has<MapButtonScript>() && !listed) map_buttons.push_back(child);
    }
}

void AllMapButtonsManagerScript::HighlightOnlySelectedButton(Ref<Object> selected) {
    for (const Ref<Object>& button : map_buttons) {
        button->Get<MapButtonScript>()->button_glow_frame->SetActive(button == selected);
    }
}

void MapButtonScript::OnStart() {
    if (isItNewMap && game().prefs().GetInt(keys::MapChosen(_map_name)) != 1) new_icon->SetActive(true);
}

void MapButtonScript::SelectNewMap() {
    const auto panel = SelectedMapPanel->Get<SelectedMapPanelScript>();
    panel->SetUPNewMap(_map_icon, _map_name, _scene_name, selected_map_icon_position, selected_map_icon_scale);
    panel->TurnRewardBlockPanel(isItRewardedMap);
    game().prefs().SetInt(keys::MapChosen(_map_name), 1);
    new_icon->SetActive(false);
}

void SelectedMapPanelScript::SetUPNewMap(Sprite icon, std::string name, std::string sceneName, Vec2 iconPosition,
                                         Vec3 iconScale) {
    _map_icon->sprite = std::move(icon);
    _map_icon->object().SetLocalPosition({iconPosition, 0}).SetLocalScale(iconScale);
    map_name = std::move(name);
    // Reads the member, since the parameter has been moved from.
    map_name_text->SetText(map_name);
    _scene_name = std::move(sceneName);
}

void SelectedMapPanelScript::TurnRewardBlockPanel(bool turn) { start_button_reward_man->TurnRewardBlocker(turn); }

void MetricsMapChoose::SendOpenSceneEvent() {
    OpeningSceneName = Get<SelectedMapPanelScript>()->map_name;
    // The map's name is itself the preference key, and the number is logged right behind it
    // without a blank.
    game().log().Info("{}{}", OpeningSceneName, game().prefs().Increment(OpeningSceneName));
}

bool StoryTellingScript::wasTold() const { return game().prefs().GetInt(keys::kStorySeen) != 0; }

void StoryTellingScript::CheckToShowStoryTelling() {
    if (wasTold()) return select_map_panel->LoadSelectedScene();
    // Switching the object on lets OnStart run, which shows the first slide.
    object().SetActive(true);
}

void StoryTellingScript::OnStart() {
    if (!wasTold()) ShowNextSlide();
}

void StoryTellingScript::ShowNextSlide() {
    // The count starts at -1: with three slides, three calls show 0, 1 and 2, and the fourth marks
    // the story as seen and loads the map. With no slides the first call does so.
    if (num_of_slide + 1 < std::ssize(slides)) {
        slides[++num_of_slide]->SetActive(true);
        return;
    }
    game().prefs().SetInt(keys::kStorySeen, 1);
    select_map_panel->LoadSelectedScene();
    // The loading panel covers all now. Should the map fail to load, the player is back at the maps.
    object().SetActive(false);
}

}  // namespace rubble
