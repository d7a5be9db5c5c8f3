/*
 * Measures the box that a model's voxels fill and rejects a voxel at or past the model's size on
 * some axis.
 */
#include "voxel/model_extent.h"

#include <fmt/core.h>

namespace rubble {

CellBox FilledBox(const VoxModel& model) {
    // Starts inside out, so the first voxel sets both ends: one at 3 gives 3 to 4.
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

}  // namespace rubble
