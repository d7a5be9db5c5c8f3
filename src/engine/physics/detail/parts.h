// The questions of `convex.h`, asked of whole colliders by way of their parts.
#pragma once

#include "engine/physics/collision_shape.h"
#include "engine/physics/detail/convex.h"
#include "engine/physics/geometry.h"

namespace rubble::physics {

inline bool HasParts(const Geometry& geometry) {
    return geometry.shape && !geometry.convex && geometry.shape->hasParts();
}

/// The whole of a geometry that has no parts, or else the box around them.
Convex Envelope(const Geometry& geometry);
Convex PartOf(const Geometry& geometry, int index);
/// A box of the geometry's shape, at its scale.
Bounds Scaled(const Geometry& geometry, const Bounds& box);

/// Calls `visit(index, part)` for each part that may be within `range` of `other`, until it returns false.
/// Returns whether it never did.
template <class Visit>
bool ForPartsNear(const Geometry& geometry, const Convex& other, float range, Visit visit) {
    if (!HasParts(geometry)) return visit(0, Envelope(geometry));
    const Bounds near = Grown(other.BoundsFrom(geometry.pose), Vec3(range));
    return geometry.shape->WalkParts([&](const Bounds& box) { return Scaled(geometry, box).Intersects(near); },
                                     [&](int index) { return visit(index, PartOf(geometry, index)); });
}

bool Overlap(const Convex& convex, const Geometry& geometry);
bool Overlap(const Geometry& a, const Geometry& b);
/// The least gap to the parts within `range`.
Gap LeastGap(const Convex& convex, const Geometry& geometry, float range);
std::optional<Gap> Sweep(const Convex& moving, Vec3 direction, float maxDistance, const Geometry& target);

}  // namespace rubble::physics
