#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

/// The form of a `MeshCollider`, in its object's space. It never changes once made, so it can be made on a worker
/// and shared by any number of colliders at any scale. Made from nothing, it is null.
///
/// It has two forms: the concave one is its parts as they were given, the convex one a simplified hull of them.
class CollisionShape {
public:
    using Shared = std::shared_ptr<const CollisionShape>;

    /// A solid made of boxes. Fewer, larger boxes are faster.
    static Shared FromBoxes(std::vector<Bounds> boxes);
    /// A hollow surface, three indices a triangle. Prefer boxes or a hull: things can get behind a surface.
    static Shared FromTriangles(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
    /// The hull of some points; it is convex in both forms.
    static Shared FromPoints(std::span<const Vec3> points);

    const Bounds& bounds() const { return bounds_; }
    /// The corners of the convex form; none if that is simply `bounds()`.
    std::span<const Vec3> hull() const { return hull_; }
    /// The parts of the concave form: boxes, or else three corners for each triangle.
    std::span<const Bounds> boxes() const { return boxes_; }
    std::span<const Vec3> triangles() const { return triangles_; }
    bool hasParts() const { return !tree_.empty(); }

    /// Calls `visit` with the index of each part whose bounds pass `accepts`, until it returns false. `accepts` is
    /// also asked about the bounds of whole groups of parts. Returns whether the walk reached its end.
    template <class Accepts, class Visit>
    bool WalkParts(Accepts accepts, Visit visit) const {
        for (std::size_t at = 0; at < tree_.size();) {
            const Node& node = tree_[at];
            const bool accepted = accepts(node.bounds);
            if (accepted && node.size == 1 && !visit(node.part)) return false;
            at += accepted ? 1 : node.size;
        }
        return true;
    }

private:
    /// The tree is stored depth first, so skipping `size` nodes skips a branch.
    struct Node {
        Bounds bounds;
        int part = 0;
        int size = 1;
    };

    void BuildTree(std::span<const Bounds> parts);
    void AddBranch(std::span<Node> leaves);

    Bounds bounds_;
    std::vector<Vec3> hull_;
    std::vector<Bounds> boxes_;
    std::vector<Vec3> triangles_;
    std::vector<Node> tree_;
};

}  // namespace rubble
