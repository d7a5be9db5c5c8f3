/*
 * Turns the surface of a collider's geometry into loose triangles, three corners each, added to
 * the caller's list. The wanted region is first cut down to the geometry's own bounds, and the
 * parts near what is left are visited one by one. A box is written out directly, a triangle of a
 * mesh is placed by the geometry's pose and scale, and any other part is wrapped in a convex hull.
 * Nothing is kept between calls.
 */
#include "engine/physics/geometry.h"

#include <LinearMath/btConvexHullComputer.h>

#include <array>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/parts.h"

namespace rubble {
namespace {

using physics::Convex;

// Each axis gives two opposite faces of two triangles, 36 corners in all. Multiplying `u` by the
// side as well reverses the order of the corners on the far face, so that both faces look
// outwards.
void AppendBox(const Convex& box, std::vector<Vec3>& corners) {
    const glm::mat3 axes = glm::mat3_cast(box.pose.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const auto half = [&](int turn) { return axes[(axis + turn) % 3] * box.halfSize[(axis + turn) % 3]; };
            const Vec3 middle = box.pose.position + half(0) * side;
            const Vec3 u = half(1) * side;
            const Vec3 v = half(2);
            for (Vec3 corner : {-u - v, u - v, u + v, -u - v, u + v, v - u}) corners.push_back(middle + corner);
        }
    }
}

/// Points of a convex part's surface, along its own axes.
std::vector<Vec3> OutlineOf(const Convex& part) {
    std::vector<Vec3> outline;
    for (Vec3 point : part.points) outline.push_back(point * part.scale - part.offset);
    if (!outline.empty()) return outline;
    // The 27 directions are the steps of a 3 by 3 by 3 grid: 0 gives (-1, -1, -1) and 13 the
    // middle. Each is placed at both ends of `halfSize`, which for a capsule makes its two caps.
    for (int i = 0; i < 27; ++i) {
        const Vec3 out = Normalized(Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1)) * part.radius;
        outline.insert(outline.end(), {out + part.halfSize, out - part.halfSize});
    }
    return outline;
}

void AppendHull(const Convex& part, std::vector<Vec3>& corners) {
    const std::vector<Vec3> outline = OutlineOf(part);
    btConvexHullComputer hull;
    hull.compute(&outline.front().x, sizeof(Vec3), static_cast<int>(outline.size()), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* edge = &hull.edges[hull.faces[face]];
        const int hub = edge->getSourceVertex();
        // A face is cut into a fan around its first corner. Corners h, a, b, c give h-a-b and
        // h-b-c, and the edge that returns to h ends the loop.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace()) {
            for (int vertex : {hub, edge->getSourceVertex(), edge->getTargetVertex()}) {
                corners.push_back(part.pose.position + part.pose.rotation * physics::FromBullet(hull.vertices[vertex]));
            }
        }
    }
}

void AppendTriangle(const Geometry& geometry, std::span<const Vec3> points, std::vector<Vec3>& corners) {
    // A scale with an odd number of negative axes turns the triangle inside out. Swapping its last
    // two corners turns it back.
    const bool mirrored = geometry.scale.x * geometry.scale.y * geometry.scale.z < 0;
    for (int i : mirrored ? std::array{0, 2, 1} : std::array{0, 1, 2}) {
        corners.push_back(geometry.pose.position + geometry.pose.rotation * (points[i] * geometry.scale));
    }
}

}  // namespace

Bounds Geometry::bounds() const { return physics::Envelope(*this).bounds(); }

void AppendTriangles(const Geometry& geometry, const Bounds& region, std::vector<Vec3>& corners) {
    if (geometry.empty() || !geometry.bounds().Intersects(region)) return;
    const Bounds whole = geometry.bounds();
    // A region from 0 to 100 over a geometry from 2 to 5 becomes 2 to 5 on that axis, so the
    // search box is never larger than the geometry.
    const Bounds wanted{whole.ClosestPoint(region.min), whole.ClosestPoint(region.max)};
    const Convex near{.pose = {wanted.center()}, .halfSize = wanted.size() / 2.0f};
    physics::ForPartsNear(geometry, near, physics::kContactRange, [&](int, const Convex& part) {
        if (part.isBox()) {
            AppendBox(part, corners);
        } else if (physics::HasParts(geometry)) {
            AppendTriangle(geometry, part.points, corners);
        } else {
            AppendHull(part, corners);
        }
        return true;
    });
}

}  // namespace rubble
