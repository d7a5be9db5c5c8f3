// Where the voxels of a .vox model lie within its grid, and how many cells the grids of one file may take.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "voxel/format/vox.h"
#include "voxel/jobs/cell_grid.h"

namespace rubble {

/// The smallest box around them. An editor's grid is often much larger.
CellBox FilledBox(const VoxModel& model);

/// Throws `VoxError` if one lies outside it.
void RequireVoxelsInside(const VoxModel& model);

/// The cells that the grids of one file may hold together: twice a model of the largest size, and far more than any
/// model of the game. A file claims a grid's cells in a few bytes, whether it fills them or not.
inline constexpr std::int64_t kMostCellsOfAFile =
    std::int64_t{2} * VoxModel::kLargestSide * VoxModel::kLargestSide * VoxModel::kLargestSide;
/// What a model counts for however small it is, as it also becomes an object with a mesh.
inline constexpr std::int64_t kLeastCellsOfAModel = 16 * 16 * 16;

/// Throws `VoxError`, which begins with `name`, if a grid for each model would hold more than `kMostCellsOfAFile`.
void RequireGridsWithinBound(const VoxFile& file, std::string_view name);
/// The same for a grid in each of `parts` that shows a model, for a reader that makes a mesh of each. A file can place
/// one model many times in a few bytes.
void RequirePlacedGridsWithinBound(const VoxFile& file, std::span<const VoxPart> parts, std::string_view name);

}  // namespace rubble
