/*
 * Sorts the triangles of a mesh by the way they face and tells which of these groups a viewer may
 * see. Both functions number the groups alike: 2 * axis for the negative way, one more for the
 * positive, and the last for slanted triangles.
 */
#include "engine/render/facings.h"

namespace rubble {
namespace {

constexpr int kOtherFacing = kFacingCount - 1;

int FacingOf(const MeshData& mesh, std::size_t firstIndex) {
    const auto corner = [&](int which) { return mesh.vertices[mesh.indices[firstIndex + which]].position; };
    const Vec3 front = Cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int axis = 0; axis < 3; ++axis) {
        // The test is exact, so the slightest slant leads to the last group. A triangle without
        // area has a zero normal and lands in group 0.
        if (front[(axis + 1) % 3] == 0 && front[(axis + 2) % 3] == 0) return 2 * axis + (front[axis] > 0);
    }
    return kOtherFacing;
}

}  // namespace

FacedIndices SortByFacing(const MeshData& mesh) {
    std::array<std::vector<std::uint32_t>, kFacingCount> groups;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::vector<std::uint32_t>& group = groups[FacingOf(mesh, first)];
        group.insert(group.end(), mesh.indices.begin() + first, mesh.indices.begin() + first + 3);
    }
    FacedIndices faced;
    faced.indices.reserve(mesh.indices.size());
    for (int facing = 0; facing < kFacingCount; ++facing) {
        faced.indices.insert(faced.indices.end(), groups[facing].begin(), groups[facing].end());
        // A running total, so an empty group starts where it ends.
        faced.starts[facing + 1] = static_cast<int>(faced.indices.size());
    }
    return faced;
}

Facings FacingsSeen(const Bounds& bounds, Vec4 viewer) {
    Facings seen = 1 << kOtherFacing;
    for (int axis = 0; axis < 3; ++axis) {
        // With bounds from 0 to 10 and a viewer at x = 12, only +x is seen; at x = 5 both ways
        // are. With w = 0 the bounds drop out and the sign of the direction decides.
        if (viewer[axis] < bounds.max[axis] * viewer.w) seen |= 1 << 2 * axis;
        if (viewer[axis] > bounds.min[axis] * viewer.w) seen |= 2 << 2 * axis;
    }
    return seen;
}

}  // namespace rubble
