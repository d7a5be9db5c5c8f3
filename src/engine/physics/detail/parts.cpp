/*
 * Answers overlap, gap and sweep questions for colliders made of many boxes or triangles, by
 * turning the nearby parts into world-space `Convex` pieces for the pairwise routines. Parts are
 * first culled by their boxes in the geometry's own frame, so that only the survivors are built by
 * `PartOf`. A geometry without parts takes part as a single piece, its `Envelope`.
 */
#include "engine/physics/detail/parts.h"

namespace rubble::physics {
namespace {

/// Hulls and triangles are padded, which keeps resting contacts out of the slow search for a depth.
constexpr float kPadding = 0.015f;

Convex Placed(const Geometry& geometry, const Bounds& box, std::span<const Vec3> points = {}) {
    // The box need not be centred on the shape's origin, so its scaled centre is turned into the
    // pose. A mirroring scale would make the size negative, hence the `abs`.
    const Vec3 center = box.center() * geometry.scale;
    return {.pose = {geometry.pose.position + geometry.pose.rotation * center, geometry.pose.rotation},
            .halfSize = glm::abs(box.size() * geometry.scale) / 2.0f,
            .radius = points.empty() ? 0 : kPadding,
            .points = points,
            .scale = geometry.scale,
            .offset = center};
}

}  // namespace

Convex Envelope(const Geometry& geometry) {
    if (!geometry.shape) return {geometry.pose, geometry.halfSize, geometry.radius};
    if (HasParts(geometry)) return Placed(geometry, geometry.shape->bounds());
    return Placed(geometry, geometry.shape->bounds(), geometry.shape->hull());
}

Convex PartOf(const Geometry& geometry, int index) {
    if (!geometry.shape->boxes().empty()) return Placed(geometry, geometry.shape->boxes()[index]);
    // Triangle 2 owns corners 6, 7 and 8.
    const auto corners = geometry.shape->triangles().subspan(3 * index, 3);
    Bounds box;
    for (Vec3 corner : corners) box.Add(corner);
    return Placed(geometry, box, corners);
}

Bounds Scaled(const Geometry& geometry, const Bounds& box) {
    // A negative scale swaps the corners: from -1 to 3 at scale -2 gives 2 and -6, which are
    // sorted into -6 and 2.
    const Vec3 from = box.min * geometry.scale;
    const Vec3 to = box.max * geometry.scale;
    return {glm::min(from, to), glm::max(from, to)};
}

bool Overlap(const Convex& convex, const Geometry& geometry) {
    // The visitor stops the walk at the first overlapping part, and a stopped walk returns false,
    // hence both negations.
    return !ForPartsNear(geometry, convex, kPadding, [&](int, const Convex& part) { return !Overlap(convex, part); });
}

bool Overlap(const Geometry& a, const Geometry& b) {
    return !ForPartsNear(a, Envelope(b), kPadding, [&](int, const Convex& part) { return !Overlap(part, b); });
}

Gap LeastGap(const Convex& convex, const Geometry& geometry, float range) {
    Gap least;
    ForPartsNear(geometry, convex, range + kPadding, [&](int, const Convex& part) {
        const Gap gap = GapBetween(convex, part);
        if (gap.distance < least.distance) least = gap;
        return true;
    });
    return least;
}

std::optional<Gap> Sweep(const Convex& moving, Vec3 direction, float maxDistance, const Geometry& target) {
    if (!HasParts(target)) return Sweep(moving, direction, maxDistance, Envelope(target));
    // In the target's frame the mover shrinks to the path of its centre, and each box grows by
    // half the mover's size instead. Turning the direction keeps its length, so `maxDistance`
    // holds in both frames.
    const Bounds start = moving.BoundsFrom(target.pose);
    const Ray path{start.center(), Inverse(target.pose.rotation) * direction};
    const Vec3 reach = start.size() / 2.0f + kPadding;
    std::optional<Gap> first;
    target.shape->WalkParts(
        [&](const Bounds& box) { return Enter(path, maxDistance, Grown(Scaled(target, box), reach)).has_value(); },
        [&](int index) {
            // A hit shortens `maxDistance` for the box test above and for later sweeps, so a later
            // hit can replace this one without being compared.
            if (const auto hit = Sweep(moving, direction, maxDistance, PartOf(target, index))) {
                first = hit;
                maxDistance = hit->distance;
            }
            return true;
        });
    return first;
}

}  // namespace rubble::physics
