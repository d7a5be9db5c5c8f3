/*
 * Turns the models of a .vox file into voxel grids, each with the box around its voxels. Load
 * reads a file at the first request and keeps its entries under the path. Later callers get the
 * same entries, with whatever has been stored in them since.
 */
#include "voxel/classic/model_files.h"

#include <array>

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "voxel/format/build_bounds.h"
#include "voxel/model_extent.h"

namespace rubble::classic {

VoxelData VoxToVoxelData::GenerateVoxelData(const VoxModel& model, const VoxPalette& palette) {
    RequireVoxelsInside(model);
    VoxelBlocks blocks;
    std::array<Cell, std::tuple_size_v<VoxPalette>> cellOfIndex{};
    CellGrid cells = CellGrid::Filled(model.size, std::span(model.voxels), [&](VoxVoxel voxel) {
        Cell& cell = cellOfIndex[voxel.colorIndex];
        // A palette index gets its cell at its first voxel, so colours that no voxel uses stay out
        // of the blocks.
        if (cell == kEmptyCell) cell = blocks.CellOf(Color::FromBytes(palette[voxel.colorIndex]).WithAlpha(1));
        return cell;
    });
    return VoxelData(VoxelBlocks(std::move(cells), blocks.colors()));
}

std::vector<ModelFiles::Entry>& ModelFiles::Load(Game& game, const std::string& path) {
    std::vector<Entry>& models = files_[path];
    // An empty list counts as not read, so a missing file is looked for, and logged, at each
    // request.
    if (!models.empty()) return models;

    const Result<std::string> bytes = StreamingAssets(game.assetsFolder()).Read(path);
    if (!bytes) {
        game.log().Warning("File with path {0} not found! \n Checked path: {0}", path);
        return models;
    }
    try {
        const VoxFile file = ParseVox(*bytes, path);
        RequireGridsWithinBound(file, path);
        for (const VoxModel& model : file.models) {
            models.push_back({VoxToVoxelData::GenerateVoxelData(model, file.palette), FilledBox(model)});
        }
    } catch (const VoxError& error) {
        game.log().Warning("{}", error.what());
    }
    return models;
}

}  // namespace rubble::classic
