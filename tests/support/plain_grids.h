// Grids to try the voxel jobs on, and the plain cell-by-cell algorithms that the quick ones must agree with.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "voxel/jobs/greedy_quads.h"

namespace rubble {

/// Each cell is solid with the chance `fill`, in one of `colors` colours.
CellGrid NoiseGrid(IVec3 size, float fill, int colors, Random& random);
/// A cube-shaped block of flats: outer walls with windows, floors and a dividing wall.
CellGrid BuildingGrid(int side);
/// A cube with the middle of every ninth taken out along each axis, over and over down to single cells, of side
/// `side` (a power of three), each cell in one of 256 colours picked by a hash of its place: faces that hardly merge.
CellGrid SpongeGrid(int side);
/// Rough hills of a given size, y up, each cell in one of `colors` colours.
CellGrid TerrainGrid(IVec3 size, int colors, Random& random);

std::vector<MeshQuad> PlainQuads(const CellGrid& grid);
/// The cell indices of each group, by flood fill; both in increasing order.
std::vector<std::vector<int>> PlainGroups(const CellGrid& grid);

}  // namespace rubble
