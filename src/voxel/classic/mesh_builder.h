// Turning a grid into what is seen and what is collided with, on a worker or at once.
#pragma once

#include "engine/core/jobs.h"
#include "engine/core/result.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/mesh.h"
#include "voxel/classic/voxel_data.h"
#include "voxel/jobs/greedy_quads.h"

namespace rubble::classic {

/// The mesh and the collision shape of a grid, in its voxel space.
struct GridForm {
    SharedMesh mesh;
    CollisionShape::Shared shape;
    int voxelCount = 0;
};

/// If the sweep is split, the shape is made beside it.
GridForm FormOf(const VoxelData& grid, SweepSplit split = SweepSplit::None);

/// The form of a grid as it was when the builder started. Any number of models may wait for one builder.
/// Its work items are the three axes.
class MeshBuilder {
public:
    /// A builder with nothing left to do.
    explicit MeshBuilder(GridForm finished = {}) : form_(std::move(finished)) {}
    virtual ~MeshBuilder() = default;

    /// With `parallel` the work items are spread over the workers; without, one worker does them in order.
    void StartMeshDrawing(Jobs& jobs, VoxelData chunk, bool parallel = false);
    bool IsCompleted() const { return !greedyJob || greedyJob.done(); }
    /// Waits for the job if need be. It fails if the job has run out of memory.
    const Result<GridForm>& GetVoxelObject();

private:
    virtual SweepSplit split() const { return SweepSplit::Axes; }

    Job<GridForm> greedyJob;
    Result<GridForm> form_;
};

/// Its work items are the slices of each axis.
class MeshBuilderParallel final : public MeshBuilder {
    SweepSplit split() const override { return SweepSplit::Slices; }
};

/// It has one work item, and so keeps to one worker.
class MeshBuilderSafe final : public MeshBuilder {
    SweepSplit split() const override { return SweepSplit::None; }
};

}  // namespace rubble::classic
