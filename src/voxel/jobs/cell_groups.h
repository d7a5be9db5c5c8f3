// Which cells of a grid hang together. Cells hold on by their faces only, not by an edge or a corner.
#pragma once

#include <vector>

#include "voxel/jobs/cell_grid.h"

namespace rubble {

/// Solid cells that are connected to each other and to no other.
struct CellGroup {
    /// Its cells, in index order.
    std::vector<CellRun> runs;
    int count = 0;
    /// The smallest box around it.
    CellBox box;
};

/// Every group of the grid, in order of their lowest cell index. The time is linear in the number of cells.
std::vector<CellGroup> FindGroups(const CellGrid& grid);

/// What `grid` holds in the cells of `group`, as a grid the size of the group's box.
CellGrid CopyGroup(const CellGrid& grid, const CellGroup& group);

void EraseGroup(CellGrid& grid, const CellGroup& group);

}  // namespace rubble
