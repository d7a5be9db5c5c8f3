// The mode's menu: a card for each location, and the current one behind them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "modes/tower_defence/config.h"

namespace rubble {
class Picture;
class ScrollList;
class Text;
}  // namespace rubble

namespace rubble::tower_defence {

class MapCardManager : public Component {
public:
    Ref<Picture> map_progress_fill_image;
    Ref<Text> map_progress_text;
    Ref<Text> map_name_text;
    Ref<Object> lock_panel;
    Ref<Object> frame_of_choose;
    int location_index = 0;

    void SetUpCard(int levelCount, int progress, const std::string& name, bool opened);
    void TurnOnFrameOfChoose(bool shown) { frame_of_choose->SetActive(shown); }
};

/// On the list of cards: lets it glide back to the current location's card whenever no finger holds it.
class ScrollToCurrentMapScript : public Component, public DragHandler {
public:
    Ref<ScrollList> scrollRect;
    int currentIndex = 0;
    float targetPosition = 0;

    void SetUpNeededMapIndex(int index);
    /// Also jumps there.
    void CalculateTargetPosition();

private:
    void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void OnFrame() override;

    bool isDragging = false;
    bool wasScrollSetUp = false;
};

/// Shows the player's progress on the cards.
class MapsScrollManager : public Component {
public:
    Ref<ScrollToCurrentMapScript> _scroll_to_cur_map_manager;
    std::shared_ptr<const GameLocationsConfig> game_locations_config;
    Ref<Object> maps_content_transform;

private:
    void OnStart() override;
};

/// Shows the current location, and the video on buying heroes once there are crystals for one.
class MenuMapsEnvironmentManager : public Component {
public:
    /// It starts after the crystal counter has read the balance.
    static constexpr int kOrder = 1;

    /// One for each location, all inactive.
    std::vector<Ref<Object>> map_environments;
    std::shared_ptr<const GameLocationsConfig> game_locations_config;

private:
    void OnStart() override;
};

class MenuCamRoundRotation : public Component {
public:
    /// In degrees a fixed step.
    float rotationSpeed = 20;

private:
    void OnFixedStep() override { object().SetEulerAngles(object().eulerAngles() + kUp * rotationSpeed); }
};

/// Makes a button swell and shrink at an even pace.
class ButtonPulseEffectManager : public Component {
public:
    float pulseSpeed = 2;
    float maxScale = 1.2f;
    float minScale = 1;

private:
    void OnStart() override { originalScale = object().localScale(); }
    void OnFixedStep() override;

    Vec3 originalScale;
};

}  // namespace rubble::tower_defence
