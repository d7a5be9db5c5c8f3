/*
 * Turns boxes, triangles or loose points into a finished shape. Boxes and triangles first become a
 * tree over the bounds of their parts, whose root gives `bounds_`. The hull is measured against
 * those bounds, so it has to come after them. Points alone get bounds and a hull but no tree, so a
 * walk over their parts ends at once.
 */
#include "engine/physics/collision_shape.h"

#include <algorithm>

namespace rubble {
namespace {

/// Boxes that fill this much of their bounds collide as one box, which costs half as much as a hull.
constexpr float kBoxLikeFill = 0.75f;

float Volume(const Bounds& box) { return box.size().x * box.size().y * box.size().z; }

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.Add(point);
    return bounds;
}

/// The points that reach farthest in 26 directions, or none if they fill `bounds`. `farthest` gives one of them.
template <class Farthest>
std::vector<Vec3> SimpleHull(const Bounds& bounds, Farthest farthest) {
    // Stretched to the bounds, so that a plank gets as good a hull as a lump, and tilted, so that ties go to corners.
    const Vec3 stretch = 1.0f / glm::max(bounds.size(), 1e-4f);
    const Vec3 tilt(0.011f, 0.007f, 0.013f);
    std::vector<Vec3> hull;
    int boundsCorners = 0;
    // The three base-3 digits of `i` give the direction: 5 gives (1, 0, -1), and 13 gives zero and
    // is skipped.
    for (int i = 0; i < 27; ++i) {
        const Vec3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        if (direction == Vec3()) continue;
        const Vec3 point = farthest((direction + (i % 2 ? tilt : -tilt)) * stretch);
        // Several directions can end at one point, which must not count twice as a corner of the
        // bounds.
        if (std::ranges::find(hull, point) != hull.end()) continue;
        hull.push_back(point);
        // The product is zero on an axis where the point lies on either side of the bounds, so
        // three zeros mean a corner. A flat shape has at most four different corners and so keeps
        // its hull.
        boundsCorners += (point - bounds.min) * (point - bounds.max) == Vec3();
    }
    if (boundsCorners == 8) hull.clear();
    return hull;
}

std::vector<Vec3> HullOfPoints(const Bounds& bounds, std::span<const Vec3> points) {
    return SimpleHull(bounds, [&](Vec3 direction) {
        return *std::ranges::max_element(points, {}, [&](Vec3 point) { return Dot(point, direction); });
    });
}

std::vector<Vec3> HullOfBoxes(const Bounds& bounds, std::span<const Bounds> boxes) {
    return SimpleHull(bounds, [&](Vec3 direction) {
        const auto positive = glm::greaterThan(direction, Vec3());
        // Only the corner of a box that lies farthest along the direction can win, so one is
        // tried, not eight.
        const auto corner = [&](const Bounds& box) { return glm::mix(box.min, box.max, positive); };
        return corner(*std::ranges::max_element(boxes, {}, [&](auto& box) { return Dot(corner(box), direction); }));
    });
}

}  // namespace

CollisionShape::Shared CollisionShape::FromBoxes(std::vector<Bounds> boxes) {
    if (boxes.empty()) return nullptr;
    const auto shape = std::make_shared<CollisionShape>();
    shape->BuildTree(boxes);
    float volume = 0;
    for (const Bounds& box : boxes) volume += Volume(box);
    // Two unit cubes at opposite corners of a 2 by 2 by 2 space fill 2 of 8, less than the 6
    // needed, and so get a hull.
    if (volume < kBoxLikeFill * Volume(shape->bounds_)) shape->hull_ = HullOfBoxes(shape->bounds_, boxes);
    shape->boxes_ = std::move(boxes);
    return shape;
}

CollisionShape::Shared CollisionShape::FromTriangles(std::span<const Vec3> vertices,
                                                     std::span<const std::uint32_t> indices) {
    if (indices.size() < 3) return nullptr;
    const auto shape = std::make_shared<CollisionShape>();
    std::vector<Bounds> parts;
    // One or two indices left over are ignored: 7 make two triangles. Part `i` owns the corners
    // from `3 * i` to `3 * i + 2`.
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        for (std::uint32_t index : indices.subspan(first, 3)) shape->triangles_.push_back(vertices[index]);
        parts.push_back(BoundsOf(shape->triangles().last(3)));
    }
    shape->BuildTree(parts);
    shape->hull_ = HullOfPoints(shape->bounds_, shape->triangles_);
    return shape;
}

CollisionShape::Shared CollisionShape::FromPoints(std::span<const Vec3> points) {
    if (points.empty()) return nullptr;
    const auto shape = std::make_shared<CollisionShape>();
    shape->bounds_ = BoundsOf(points);
    shape->hull_ = HullOfPoints(shape->bounds_, points);
    return shape;
}

void CollisionShape::BuildTree(std::span<const Bounds> parts) {
    std::vector<Node> leaves;
    leaves.reserve(parts.size());
    // Each leaf keeps the index of its part, because `AddBranch` reorders the leaves.
    for (const Bounds& part : parts) leaves.push_back({part, static_cast<int>(leaves.size())});
    tree_.reserve(2 * leaves.size());
    AddBranch(leaves);
    bounds_ = tree_.front().bounds;
}

void CollisionShape::AddBranch(std::span<Node> leaves) {
    if (leaves.size() == 1) return tree_.push_back(leaves.front());
    Node branch{.size = static_cast<int>(2 * leaves.size() - 1)};
    Bounds centers;
    for (const Node& leaf : leaves) {
        branch.bounds.Add(leaf.bounds);
        centers.Add(leaf.bounds.center());
    }
    // Goes in before its two halves, so that the next node is its first child, where `WalkParts`
    // steps after accepting it.
    tree_.push_back(branch);

    const Vec3 spread = centers.size();
    const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.y >= spread.z ? 1 : 2;
    const std::size_t half = leaves.size() / 2;
    // Least plus greatest is twice the center, which sorts the same. Splitting by count halves
    // even parts that share one center, so the recursion ends.
    std::ranges::nth_element(leaves, leaves.begin() + half, {},
                             [axis](const Node& leaf) { return leaf.bounds.min[axis] + leaf.bounds.max[axis]; });
    AddBranch(leaves.first(half));
    AddBranch(leaves.subspan(half));
}

}  // namespace rubble
