/*
 * Builds the mesh and the collision shape of a grid together, at once through `FormOf` or on a
 * worker through `MeshBuilder`. The builder keeps the outcome, so several models can ask for the
 * same one.
 */
#include "voxel/classic/mesh_builder.h"

#include "voxel/jobs/grid_shape.h"
#include "voxel/jobs/quad_mesh.h"

namespace rubble::classic {
namespace {

SharedMesh BuildMesh(const VoxelData& grid, SweepSplit split) {
    return MeshOfGrid(grid.GetVoxels(), grid.Blocks.colors(), {}, split);
}

}  // namespace

GridForm FormOf(const VoxelData& grid, SweepSplit split) {
    GridForm form{.voxelCount = grid.GetVoxelCount()};
    const auto makeMesh = [&] { form.mesh = BuildMesh(grid, split); };
    const auto makeShape = [&] { form.shape = ShapeOfGrid(grid.GetVoxels()); };
    if (split == SweepSplit::None) {
        makeMesh();
        makeShape();
    } else {
        // Each half writes its own member of `form`, so the two need no lock.
        ParallelFor(2, [&](int half) { half == 0 ? makeMesh() : makeShape(); });
    }
    return form;
}

void MeshBuilder::StartMeshDrawing(Jobs& jobs, VoxelData chunk, bool parallel) {
    const SweepSplit spread = parallel ? split() : SweepSplit::None;
    // The job owns its grid, so later changes to the model cannot reach it.
    greedyJob = jobs.Run([chunk = std::move(chunk), spread] { return FormOf(chunk, spread); });
}

const Result<GridForm>& MeshBuilder::GetVoxelObject() {
    try {
        if (greedyJob) form_ = greedyJob.Take();
    } catch (const std::exception& error) {
        // An exception thrown by the job becomes a stored failure instead of passing on to the
        // caller.
        form_ = Failure{error.what()};
    }
    return form_;
}

}  // namespace rubble::classic
