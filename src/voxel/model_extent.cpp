#include "voxel/model_extent.h"

#include <fmt/core.h>

#include <algorithm>

namespace rubble {
namespace {

std::int64_t CellsCounted(const VoxModel& model) {
    const IVec3 size = glm::max(model.size, 0);
    return std::max(std::int64_t{size.x} * size.y * size.z, kLeastCellsOfAModel);
}

void RequireCellsWithinBound(std::int64_t cells, std::string_view grids, std::string_view name) {
    if (cells <= kMostCellsOfAFile) return;
    throw VoxError(fmt::format("{}: its {} would take {} cells, more than the {} that one file may fill", name, grids,
                               cells, kMostCellsOfAFile));
}

}  // namespace

CellBox FilledBox(const VoxModel& model) {
    CellBox box{model.size, {}};
    for (const VoxVoxel voxel : model.voxels) {
        box = {glm::min(box.min, voxel.position()), glm::max(box.end, voxel.position() + 1)};
    }
    return box.empty() ? CellBox{} : box;
}

void RequireVoxelsInside(const VoxModel& model) {
    for (const VoxVoxel& voxel : model.voxels) {
        if (glm::all(glm::lessThan(voxel.position(), model.size))) continue;
        throw VoxError(fmt::format("Error sorting Voxel Array! \n Voxel: {0}, Array Position: {1}/{2}/{3}",
                                   &voxel - model.voxels.data(), voxel.x, voxel.y, voxel.z));
    }
}

void RequireGridsWithinBound(const VoxFile& file, std::string_view name) {
    std::int64_t cells = 0;
    for (const VoxModel& model : file.models) cells += CellsCounted(model);
    RequireCellsWithinBound(cells, fmt::format("{} models", file.models.size()), name);
}

void RequirePlacedGridsWithinBound(const VoxFile& file, std::span<const VoxPart> parts, std::string_view name) {
    std::int64_t cells = 0;
    for (const VoxPart& part : parts) {
        if (part.model != VoxPart::kNone) cells += CellsCounted(file.models[part.model]);
    }
    RequireCellsWithinBound(cells, fmt::format("{} parts", parts.size()), name);
}

}  // namespace rubble
