// The faces of a voxel mesh look one of six ways, and from outside it at most three of those are seen. Leaving out
// the others before they reach the rasteriser halves the work on vertices.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace rubble {

/// -x, +x, -y, +y, -z, +z, and last any other way.
inline constexpr int kFacingCount = 7;

/// A bit for each facing.
using Facings = std::uint8_t;
inline constexpr Facings kAllFacings = (1 << kFacingCount) - 1;

/// The triangles of a mesh in the order of their facings.
struct FacedIndices {
    std::vector<std::uint32_t> indices;
    /// Where each facing starts, and where the last one ends.
    std::array<int, kFacingCount + 1> starts{};
};

FacedIndices SortByFacing(const MeshData& mesh);

/// The facings of a mesh within `bounds` whose fronts `viewer` may see. That is a point with w = 1 or the direction
/// to a far light with w = 0, in the mesh's own space.
Facings FacingsSeen(const Bounds& bounds, Vec4 viewer);

}  // namespace rubble
