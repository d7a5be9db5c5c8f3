#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"

struct btDbvt;
struct btDbvtNode;

namespace rubble::physics {

struct Proxy;

/// Finds colliders by their bounds. The order in which it finds them means nothing.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    /// Gives a leaf new bounds, making it if it is null.
    void Place(Leaf& leaf, const Bounds& bounds, Proxy& proxy);
    void Remove(Leaf& leaf);

    void ForEachIn(const Bounds& region, const std::function<void(Proxy&)>& visit) const;
    /// Visits the leaves that a box with half the size `reach` meets along `path`. `visit` may shorten `maxDistance`.
    void ForEachAlong(const Ray& path, const float& maxDistance, Vec3 reach,
                      const std::function<void(Proxy&)>& visit) const;

private:
    std::unique_ptr<btDbvt> tree_;
    int leavesWhenBalanced_ = 0;
};

}  // namespace rubble::physics
