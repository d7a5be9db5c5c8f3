// Meshes of voxel grids. `palette[i]` is the colour of `CellOfColor(i)`; cells past its end take its last colour.
#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "voxel/jobs/greedy_quads.h"

namespace rubble {

/// Where a grid's cells lie in a mesh.
struct CellSpacing {
    /// The width of one cell.
    float edge = 1;
    /// The centre of cell (0, 0, 0).
    Vec3 origin;
};

/// Four vertices and two triangles for each quad, in order.
SharedMesh MeshOfQuads(std::span<const MeshQuad> quads, std::span<const Color> palette, CellSpacing spacing = {});
/// The same for lists of quads, one after another.
SharedMesh MeshOfQuads(std::span<const std::vector<MeshQuad>> lists, std::span<const Color> palette,
                       CellSpacing spacing = {});

/// The same from a sweep of the grid, whose quads a thread keeps room for from one mesh to the next.
SharedMesh MeshOfGrid(const CellGrid& grid, std::span<const Color> palette, CellSpacing spacing = {},
                      SweepSplit split = SweepSplit::None);

/// The colour of a solid cell; white if the palette is empty.
Color ColorIn(std::span<const Color> palette, Cell cell);

}  // namespace rubble
