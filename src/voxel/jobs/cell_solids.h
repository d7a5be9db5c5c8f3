// The solid part of a grid as simple geometry to collide with, whatever its colours.
#pragma once

#include <vector>

#include "voxel/jobs/cell_grid.h"

namespace rubble {

/// Few, large boxes that cover exactly the solid cells and do not overlap.
std::vector<CellBox> MergedBoxes(const CellGrid& grid);

}  // namespace rubble
