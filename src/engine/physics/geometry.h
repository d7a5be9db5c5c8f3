#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

class CollisionShape;

/// The space that a collider takes up in the world at one moment. It is cheap to take and safe to hand to a worker.
///
/// Without a `shape` it is a box rounded by `radius`: a sphere has no `halfSize`, a capsule has one along one axis.
struct Geometry {
    Pose pose;
    Vec3 halfSize;
    float radius = 0;

    std::shared_ptr<const CollisionShape> shape;
    Vec3 scale{1};
    bool convex = false;

    /// True for a mesh collider that has no shape yet.
    bool empty() const { return !shape && radius == 0 && halfSize == Vec3(); }
    Bounds bounds() const;
};

/// Appends three corners for each triangle of the surface, clockwise seen from outside. Parts that lie wholly outside
/// `region` may be left out, and round forms are coarse.
void AppendTriangles(const Geometry& geometry, const Bounds& region, std::vector<Vec3>& corners);

}  // namespace rubble
