// The main menu: its two pages, the map cards, the chosen map's panel and the story before the first map.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "sandbox/menus/scene_flow.h"

namespace rubble {

class Picture;
class StartSceneButtonRewardManager;

/// Turns between the title page and the choice of maps.
class MenuSceneUIcontroller : public Component {
public:
    Ref<Object> MainScenePanel;
    Ref<Object> MapWindowsPanel;

    void PlayButton() { ShowMaps(true); }
    void BackFromMapWindows() { ShowMaps(false); }

private:
    void ShowMaps(bool shown);
};

/// Keeps one of the map cards below it lit.
class AllMapButtonsManagerScript : public Component {
public:
    std::vector<Ref<Object>> map_buttons;

    void HighlightOnlySelectedButton(Ref<Object> selected);

private:
    void OnStart() override;
};

/// A map's card.
class MapButtonScript : public Component {
public:
    Sprite _map_icon;
    std::string _map_name;
    std::string _scene_name;
    bool isItRewardedMap = false;
    Ref<Object> SelectedMapPanel;
    Ref<Object> button_glow_frame;
    Ref<Object> new_icon;
    bool isItNewMap = false;
    /// How the picture is framed in the chosen map's panel.
    Vec2 selected_map_icon_position;
    Vec3 selected_map_icon_scale{1};

    void SelectNewMap();

private:
    void OnStart() override;
};

/// Shows the chosen map, and loads it.
class SelectedMapPanelScript : public PanelledSceneLoad {
public:
    Ref<Picture> _map_icon;
    Ref<Text> map_name_text;
    std::string _scene_name;
    Ref<StartSceneButtonRewardManager> start_button_reward_man;
    std::string map_name = "Big City";

    void SetUPNewMap(Sprite icon, std::string name, std::string sceneName, Vec2 iconPosition, Vec3 iconScale);
    void TurnRewardBlockPanel(bool turn);

private:
    std::string_view sceneName() const override { return _scene_name; }
};

/// Counts the starts of each map. Sits beside the `SelectedMapPanelScript`.
class MetricsMapChoose : public Component {
public:
    std::string OpeningSceneName = "Big City";

    void SendOpenSceneEvent();
};

/// Tells the story, slide over slide, before the first map that a player ever starts. Its object starts hidden.
class StoryTellingScript : public Component {
public:
    std::vector<Ref<Object>> slides;
    int num_of_slide = -1;
    Ref<SelectedMapPanelScript> select_map_panel;

    void CheckToShowStoryTelling();
    void ShowNextSlide();

private:
    void OnStart() override;
    bool wasTold() const;
};

}  // namespace rubble
