// How a template is put down on a map, by the player's gravity gun and by bots.
#pragma once

#include "sandbox/world/mobs_controller.h"

namespace rubble {

class EntetyFactory;

/// The kind that a template's components give it; `None` for a creature without a side and for anything else.
SpawnKind SpawnKindOf(const Object& original);

struct PlacementOrder {
    SpawnKind kind = SpawnKind::None;
    /// The point on the ground, above which the copy is lifted as its kind needs.
    Vec3 point;
    /// Where whoever places it is. The copy faces there.
    Vec3 placer;
    /// Makes the copy if it is a creature. Without one, a creature is copied like anything else.
    EntetyFactory* factory = nullptr;
};

/// Puts an active copy of `original` on the map and enters it in the registry's list of its kind.
Object& PlaceTemplate(const Object& original, const PlacementOrder& order, MobsController& registry);

}  // namespace rubble
