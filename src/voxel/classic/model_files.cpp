#include "voxel/classic/model_files.h"

#include <array>

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "voxel/model_extent.h"

namespace rubble::classic {

VoxelData VoxToVoxelData::GenerateVoxelData(const VoxModel& model, const VoxPalette& palette) {
    RequireVoxelsInside(model);
    VoxelData grid(model.size);
    std::array<Cell, std::tuple_size_v<VoxPalette>> cellOfIndex{};
    for (const VoxVoxel& voxel : model.voxels) {
        Cell& cell = cellOfIndex[voxel.colorIndex];
        if (cell == kEmptyCell) cell = grid.Blocks.CellOf(Color::FromBytes(palette[voxel.colorIndex]).WithAlpha(1));
        grid.Blocks.Set(voxel.position(), cell);
    }
    return grid;
}

std::vector<ModelFiles::Entry>& ModelFiles::Load(Game& game, const std::string& path) {
    std::vector<Entry>& models = files_[path];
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
