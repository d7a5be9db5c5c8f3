// How much the models of one file may cost once the game has built them, bounded before anything is built: the cells
// of their grids, and the open faces of their voxels, each of which becomes a part of a mesh and of a collider.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "voxel/format/vox.h"

namespace rubble {

/// The cells that the grids of one file may hold together: twice a model of the largest size, and far more than any
/// model of the game. A file claims a grid's cells in a few bytes, whether it fills them or not.
inline constexpr std::int64_t kMostCellsOfAFile =
    std::int64_t{2} * VoxModel::kLargestSide * VoxModel::kLargestSide * VoxModel::kLargestSide;
/// What a model counts for however small it is, as it also becomes an object with a mesh.
inline constexpr std::int64_t kLeastCellsOfAModel = 16 * 16 * 16;
/// The faces of voxels that no other voxel covers, which the models of one file may have together. A solid block of
/// the largest size has 393,216 and the game's largest building about a tenth of that, but a grid of the largest size
/// filled like a checkerboard has 50 million, one box and six quads for each voxel, and would take gigabytes.
inline constexpr std::int64_t kMostOpenFacesOfAFile = std::int64_t{1} << 21;

/// The faces of its voxels that no other voxel covers.
std::int64_t OpenFaces(const VoxModel& model);

/// Throws `VoxError`, which begins with `name`, if a grid for each model would hold more than `kMostCellsOfAFile`, or
/// the models have more than `kMostOpenFacesOfAFile` open faces together.
void RequireGridsWithinBound(const VoxFile& file, std::string_view name);
/// The same for a grid in each of `parts` that shows a model, for a reader that makes a mesh of each. A file can place
/// one model many times in a few bytes.
void RequirePlacedGridsWithinBound(const VoxFile& file, std::span<const VoxPart> parts, std::string_view name);

}  // namespace rubble
