// How long a job over a whole grid is given where jobs end at a fixed frame, as under `drive` and in the tests.
#pragma once

#include <algorithm>

#include "voxel/jobs/cell_grid.h"

namespace rubble::dynamic {

/// The cells that a job over a whole grid may hold and still be due in the next frame: two 128-cubes.
inline constexpr int kCellsInAFrame = 2 * 128 * 128 * 128;

/// A frame, and a frame more for each further share of cells, so that a large model does not hold the frame in which
/// its job is due. Where jobs end when they will, as in play, it changes nothing.
inline int FramesFor(const CellGrid& grid) { return 1 + std::max(0, grid.cellCount() - 1) / kCellsInAFrame; }

}  // namespace rubble::dynamic
