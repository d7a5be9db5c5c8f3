// The arena in which the player brings down one giant monster after another, with cars and with weapons.
#pragma once

#include <string_view>

#include "content/kit/map_entry.h"
#include "content/sandbox/sandbox.h"
#include "content/scenery/scenery.h"

namespace rubble::content {

inline constexpr std::string_view kArenaName = "Giant Arena";

MapEntry BigMobMap();

// The parts of the map. The monster stands at the origin and faces the pits, which lie to the south.

inline constexpr float kArenaRadius = 156;
/// The radius of the road that joins the lanes.
inline constexpr float kArenaRingRoad = 138;
/// Where the cars wait.
inline const Rect kArenaPits{{-30, -146}, {30, -112}};

/// The ground, the stands and the country beyond, the ramps with their boosters, the lava and the rocks.
void LayOutArena(Object& parent, Scenery::Maker maker);
/// The monsters' templates and their spawner.
void AddMonsters(const Sandbox& sandbox);
/// The first monster as a plain model, for a picture.
void AddMonsterLikeness(Object& parent);
/// The set of cars, its manager and the button for fresh ones.
void AddArenaCars(const Sandbox& sandbox);

}  // namespace rubble::content
