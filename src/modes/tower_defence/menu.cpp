/*
 * Turns the chosen level's global index into a location, which decides which cards are open, where
 * the card list rests and which environment is shown. The list gets its target once, when the
 * cards are set up, and then eases back to it on frames without a drag. The button pulse is
 * separate and follows game time alone.
 */
#include "modes/tower_defence/menu.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/game.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "modes/tower_defence/progress.h"
#include "modes/tower_defence/tutorial.h"

namespace rubble::tower_defence {
namespace {

/// This near to its target, the list jumps there.
constexpr float kSnapDistance = 0.01f;
constexpr int kCrystalsForBuyVideo = 120;

}  // namespace

void MapCardManager::SetUpCard(int levelCount, int progress, const std::string& name, bool opened) {
    game().log().Info("Map{}, {}, {}", location_index, name, progress);
    map_progress_fill_image->SetFillAmount(InverseLerp(0, levelCount, progress));
    map_progress_text->SetText(fmt::format("{}/{}", progress, levelCount));
    map_name_text->SetText(name);
    lock_panel->SetActive(!opened);
}

void ScrollToCurrentMapScript::SetUpNeededMapIndex(int index) {
    currentIndex = index;
    wasScrollSetUp = true;
    CalculateTargetPosition();
}

void ScrollToCurrentMapScript::CalculateTargetPosition() {
    game().ui().Settle();
    const Widget& content = *scrollRect->content;
    const float range = content.size().x - scrollRect->Get<Widget>()->size().x;
    const bool scrolls = range > 0 && content.object().childCount() > 0;
    // The target is the share of the scrollable range that lies before the card, taking the first
    // card's width for each. With cards 300 wide and a range of 600, index 1 gives 0.5, and index
    // 3 gives 1.5, which is clamped to 1. If the content fits in the list or has no cards, the
    // target is 0 and nothing is divided by zero.
    targetPosition = scrolls ? Clamp01(content.object().child(0).Get<Widget>()->size().x * currentIndex / range) : 0;
    scrollRect->SetNormalizedPosition(targetPosition);
}

void ScrollToCurrentMapScript::OnFrame() {
    // Until an index has been set, the target is still 0 and would pull the list to its start.
    if (isDragging || !wasScrollSetUp) return;
    const float position = scrollRect->normalizedPosition();
    const bool isNear = std::abs(position - targetPosition) <= kSnapDistance;
    // Each frame covers only a share of what is left, 0.5 to 0.51 for a target of 1 at 0.02
    // seconds, so without the jump the list would creep on and not land.
    scrollRect->SetNormalizedPosition(isNear ? targetPosition : Lerp(position, targetPosition, game().deltaTime()));
}

void MapsScrollManager::OnStart() {
    const GameLocationsConfig& locations = *game_locations_config;
    const int level = ChoosedLevelSettings::Of(game()).GetCurrentLvlIndex();
    const int current = locations.GetCurrentLvlLocationIndex(level);
    _scroll_to_cur_map_manager->SetUpNeededMapIndex(current);

    for (const Ref<Object>& child : maps_content_transform->children()) {
        const Ref<MapCardManager> card = child->Get<MapCardManager>();
        if (!card) continue;
        const int index = card->location_index;
        const int count = std::ssize(locations.LocationObj.at(index).lvl_indexes_for_this_location);
        // Locations before the current one count as finished and later ones as untouched. If the
        // current one is 2, cards 0 and 1 are full, card 2 shows the level's local index, and card
        // 3 shows 0 and stays locked.
        int progress = index < current ? count : 0;
        if (index == current) progress = locations.GetCurrentLvlLocalIndexInLocationConfig(level);
        card->SetUpCard(count, progress, locations.GetCurrentLvlLocationSceneNameByLocationIndex(index),
                        index <= current);
        card->TurnOnFrameOfChoose(index == current);
    }
}

void MenuMapsEnvironmentManager::OnStart() {
    const int level = ChoosedLevelSettings::Of(game()).GetCurrentLvlIndex();
    const int location = game_locations_config->GetCurrentLvlLocationIndex(level);
    if (location < std::ssize(map_environments)) map_environments[location]->SetActive(true);

    GameplayTutorial& tutorial = *GameplayTutorial::Instance;
    // Uses the balance in memory and not the store, so the crystal counter has to start first.
    const bool canBuy = CrystalManager::Of(game()).crystal_num >= kCrystalsForBuyVideo;
    if (canBuy && !tutorial.isBuyAllyTutorCompleted()) tutorial.ShowAllyBuyTutor();
}

void ButtonPulseEffectManager::OnFixedStep() {
    const float span = maxScale - minScale;
    // A triangle wave: the distance from the middle of the cycle is taken off the largest scale.
    // With scales 1 to 1.2 and speed 2, the phase wraps at 0.4, a cycle of 0.2 seconds; at 0.05
    // seconds the phase is 0.1 and the scale 1.1.
    const float phase = Wrap(game().time() * pulseSpeed, 2 * span);
    object().SetLocalScale(originalScale * (maxScale - std::abs(phase - span)));
}

}  // namespace rubble::tower_defence
