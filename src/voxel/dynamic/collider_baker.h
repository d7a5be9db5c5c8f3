#pragma once

#include <memory>

#include "engine/core/jobs.h"
#include "engine/scene/ref.h"
#include "voxel/dynamic/voxel_data.h"

namespace rubble {

class MeshCollider;

namespace dynamic {

/// Makes a model's collision shape on a worker, unless it has one already, and then hands it to a collider.
class ColliderBaker {
public:
    /// Does nothing if either is missing.
    void BakeCollider(Jobs& jobs, Ref<MeshCollider> collider, std::shared_ptr<BuiltModel> model);
    /// From `BakeCollider` to `FinishBaking`.
    bool active() const { return model_ != nullptr; }
    bool isCompleted() const { return !bakeJob || bakeJob.done(); }
    /// Waits for the shape if need be. Returns the model that was baked, if any.
    std::shared_ptr<BuiltModel> FinishBaking();

private:
    Job<std::shared_ptr<const CollisionShape>> bakeJob;
    Ref<MeshCollider> collider_;
    std::shared_ptr<BuiltModel> model_;
};

}  // namespace dynamic
}  // namespace rubble
