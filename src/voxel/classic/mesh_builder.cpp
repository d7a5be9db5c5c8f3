#include "voxel/classic/mesh_builder.h"

#include "voxel/jobs/grid_shape.h"
#include "voxel/jobs/quad_mesh.h"

namespace rubble::classic {

GridForm FormOf(const VoxelData& grid, SharedWork sharedWork) {
    const CellGrid& cells = grid.GetVoxels();
    GridForm form{.voxelCount = cells.solidCount()};
    const auto makeMesh = [&] {
        const Workers workers = sharedWork == SharedWork::Nothing ? Workers::One : Workers::Many;
        form.mesh = MeshOfQuads(GreedyQuads(cells, workers), grid.Blocks.colors());
    };
    const auto makeShape = [&] { form.shape = ShapeOfGrid(cells); };
    if (sharedWork == SharedWork::AxesAndShape) {
        ParallelFor(2, [&](int half) { half == 0 ? makeMesh() : makeShape(); });
    } else {
        makeMesh();
        makeShape();
    }
    return form;
}

std::shared_ptr<MeshBuilder> MeshBuilder::StartMeshDrawing(Jobs& jobs, VoxelData chunk, SharedWork sharedWork) {
    auto builder = std::make_shared<MeshBuilder>();
    builder->greedyJob = jobs.Run([chunk = std::move(chunk), sharedWork] { return FormOf(chunk, sharedWork); });
    return builder;
}

const GridForm& MeshBuilder::GetVoxelObject() {
    if (greedyJob) form_ = greedyJob.Take();
    return form_;
}

}  // namespace rubble::classic
