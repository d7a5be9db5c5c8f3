// The island where bots play the sandbox beside the player.
#pragma once

#include <vector>

#include "content/kit/map_entry.h"
#include "content/sandbox/sandbox.h"
#include "engine/core/rect.h"

namespace rubble::simulated_multiplayer {
class FakeMultiplayerController;
class SteveBotWeaponController;
}  // namespace rubble::simulated_multiplayer

namespace rubble::content {

MapEntry PartyIslandMap();

/// Brings bots to a map with free play. They roam over `ground`, which must be level at a height of 0.
simulated_multiplayer::FakeMultiplayerController& AddBots(const Sandbox& sandbox, const Rect& ground);

/// Gives `bot` the player's weapons and tools, below `grip` and put away. They aim through `sight`.
simulated_multiplayer::SteveBotWeaponController& AddBotWeapons(const Sandbox& sandbox, Object& bot, Object& grip,
                                                               Camera& sight);
/// The templates of the houses that bots build.
std::vector<Ref<Object>> AddHouseDesigns(const Sandbox& sandbox);

}  // namespace rubble::content
