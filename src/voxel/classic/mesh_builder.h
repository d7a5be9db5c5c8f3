// Turning a grid into what is seen and what is collided with, on a worker or at once.
#pragma once

#include <memory>

#include "engine/core/jobs.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/mesh.h"
#include "voxel/classic/voxel_data.h"

namespace rubble::classic {

/// The mesh and the collision shape of a grid, in its voxel space.
struct GridForm {
    SharedMesh mesh;
    CollisionShape::Shared shape;
    int voxelCount = 0;
};

/// What is shared out among the workers. The result is the same.
enum class SharedWork { Nothing, Axes, AxesAndShape };

GridForm FormOf(const VoxelData& grid, SharedWork sharedWork = SharedWork::Nothing);

/// The form of a grid as it was when the builder started. Any number of models may wait for one builder.
class MeshBuilder {
public:
    /// A builder with nothing left to do.
    explicit MeshBuilder(GridForm finished = {}) : form_(std::move(finished)) {}

    static std::shared_ptr<MeshBuilder> StartMeshDrawing(Jobs& jobs, VoxelData chunk,
                                                         SharedWork sharedWork = SharedWork::Nothing);

    bool IsCompleted() const { return !greedyJob || greedyJob.done(); }
    /// Waits for the job if need be.
    const GridForm& GetVoxelObject();

private:
    Job<GridForm> greedyJob;
    GridForm form_;
};

}  // namespace rubble::classic
