// Every collider comes down to convex parts. These are the questions that can be asked about two of them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace rubble::physics {

/// Solids nearer than this are in contact.
inline constexpr float kContactRange = 0.02f;

/// A box, or the hull of some points within that box, rounded by `radius`.
struct Convex {
    Pose pose;
    Vec3 halfSize;
    float radius = 0;
    /// Corner `i` lies at `points[i] * scale - offset`.
    std::span<const Vec3> points;
    Vec3 scale{1};
    Vec3 offset;

    static Convex Ball(Vec3 center, float radius) { return {.pose = {center}, .radius = radius}; }

    bool isBox() const { return radius == 0 && points.empty(); }
    /// A point, a ball or a capsule.
    bool isRound() const { return points.empty() && (halfSize.x > 0) + (halfSize.y > 0) + (halfSize.z > 0) <= 1; }
    /// Half its least width.
    float thickness() const { return std::min({halfSize.x, halfSize.y, halfSize.z}) + radius; }
    Convex Moved(Vec3 by) const;
    Bounds bounds() const;
    /// The box around it along the axes of `frame`, measured from there.
    Bounds BoundsFrom(const Pose& frame) const;
};

/// Where a first thing is nearest to a second, or deepest in it.
struct Gap {
    /// Negative if they overlap.
    float distance = kInfinity;
    /// On the second's surface, and out of it.
    Vec3 point;
    Vec3 normal;
};

/// A gap wider than `within` may come back as none, with an infinite distance, which is much quicker to find.
Gap GapBetween(const Convex& a, const Convex& b, float within = kInfinity);
bool Overlap(const Convex& a, const Convex& b);
/// Appends the places where they are within `kContactRange`.
void FindContacts(const Convex& a, const Convex& b, std::vector<Gap>& contacts);
/// How far `moving` can go along a unit direction before it presses on `target`, if that is within `maxDistance`.
/// A point meets a box exactly.
std::optional<Gap> Sweep(const Convex& moving, Vec3 direction, float maxDistance, const Convex& target);

/// Where a ray enters a box: the distance, and the axis of the face or -1 if it starts inside.
struct Entry {
    float distance = 0;
    int axis = -1;
};
std::optional<Entry> Enter(const Ray& ray, float maxDistance, const Bounds& box);

inline Bounds Grown(const Bounds& box, Vec3 by) { return {box.min - by, box.max + by}; }

}  // namespace rubble::physics
