#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

/// A fixed set of points that finds those near a place without looking at the rest. It splits along x and z in turn,
/// which suits things that stand on the ground.
class PointTree {
public:
    PointTree() = default;
    explicit PointTree(std::span<const Vec3> points) {
        nodes_.reserve(points.size());
        for (const Vec3 point : points) nodes_.push_back({point, static_cast<int>(nodes_.size())});
        Split(nodes_, kX);
    }

    /// Calls `visit(index, distance)` for each point within `radius`. Lowering `radius` meanwhile narrows the search.
    template <class Visitor>
    void Visit(Vec3 center, const float& radius, Visitor visit) const {
        Descend(nodes_, kX, center, Vec3(), radius, visit);
    }

private:
    struct Node {
        Vec3 point;
        int index;
    };

    static constexpr int kX = 0;
    static constexpr int kZ = 2;
    static int Next(int axis) { return axis == kX ? kZ : kX; }

    static void Split(std::span<Node> nodes, int axis) {
        if (nodes.size() < 2) return;
        const std::size_t middle = nodes.size() / 2;
        std::ranges::nth_element(nodes, nodes.begin() + middle, {}, [axis](const Node& n) { return n.point[axis]; });
        Split(nodes.first(middle), Next(axis));
        Split(nodes.subspan(middle + 1), Next(axis));
    }

    /// `gap` is the least that any of `nodes` can be away from `center` along each axis.
    template <class Visitor>
    static void Descend(std::span<const Node> nodes, int axis, Vec3 center, Vec3 gap, const float& radius,
                        Visitor& visit) {
        if (nodes.empty() || Length(gap) > radius) return;
        const std::size_t middle = nodes.size() / 2;
        const auto [point, index] = nodes[middle];
        if (const float distance = Distance(center, point); distance <= radius) visit(index, distance);

        std::span<const Node> near = nodes.first(middle), far = nodes.subspan(middle + 1);
        if (center[axis] > point[axis]) std::swap(near, far);
        Descend(near, Next(axis), center, gap, radius, visit);
        gap[axis] = center[axis] - point[axis];
        Descend(far, Next(axis), center, gap, radius, visit);
    }

    std::vector<Node> nodes_;
};

}  // namespace rubble
