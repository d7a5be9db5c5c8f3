// Where the voxels of a .vox model lie within its grid.
#pragma once

#include "voxel/format/vox.h"
#include "voxel/jobs/cell_grid.h"

namespace rubble {

/// The smallest box around them. An editor's grid is often much larger.
CellBox FilledBox(const VoxModel& model);

/// Throws `VoxError` if one lies outside it.
void RequireVoxelsInside(const VoxModel& model);

}  // namespace rubble
