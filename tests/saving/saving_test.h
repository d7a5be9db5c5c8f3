#pragma once

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "sandbox/saving/map_record.h"
#include "sandbox/saving/map_saver.h"
#include "sandbox/saving/save_window.h"
#include "support/played_sandbox.h"

namespace rubble {

inline JsonSaveLoadController& SaverOf(PlayedGame& play) { return *play.game().Find<JsonSaveLoadController>(); }

inline MapRecord Captured(PlayedGame& play) { return SaverOf(play).SetUpSaving({}); }

/// The names on the window's cards, newest first, as the player sees them.
inline std::vector<std::string> SlotCards(PlayedGame& play) {
    std::vector<std::string> names;
    for (const Ref<Object>& card : play.game().Find<SaverWindowManager>()->cards) {
        names.push_back(card->Get<SavedItemUICardManager>()->card_name);
    }
    return names;
}

/// Adds a record's objects to the map.
inline void Furnish(PlayedGame& play, const MapRecord& record) {
    SaverOf(play).SpawnAndSetUpObjs(std::make_shared<MapRecord>(record), false, {});
}

/// That many barrels in a row, well away from the player.
inline MapRecord Barrels(int count, std::string scene = std::string(PlayedSandbox::kSceneName)) {
    MapRecord record{._opened_scene_name = std::move(scene)};
    for (int i = 0; i < count; ++i) record.buildings.push_back({"Barrel", {40 + 6 * i, 0, 40}});
    return record;
}

/// Types a name into the form that has just opened, over what it holds, and confirms it.
inline void SubmitName(PlayedGame& play, std::string_view name) {
    play.Type(std::string(32, '\b').append(name));
    play.Tap("Confirm");
}

}  // namespace rubble
