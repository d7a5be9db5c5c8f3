/*
 * Turns a model's cells into a collision shape on a worker and sets it on a collider.
 * `BakeCollider` starts the job and `FinishBaking` collects it. The shape is kept in the shared
 * model, so a later bake of that model starts no job.
 */
#include "voxel/dynamic/collider_baker.h"

#include "engine/physics/collider.h"
#include "voxel/dynamic/job_frames.h"
#include "voxel/jobs/grid_shape.h"

namespace rubble::dynamic {
namespace {

struct ColliderBakeJob {
    CellGrid cells;
    float edge;

    CollisionShape::Shared operator()() const { return ShapeOfGrid(cells, {.edge = edge}); }
};

}  // namespace

void ColliderBaker::BakeCollider(Jobs& jobs, Ref<MeshCollider> collider, std::shared_ptr<BuiltModel> model) {
    if (!collider || !model) return;
    collider_ = collider;
    model_ = std::move(model);
    // `model_` stays set without a job, so `active` holds and `FinishBaking` still hands the shape
    // over.
    if (model_->shape) return;
    bakeJob = jobs.Run(ColliderBakeJob{model_->cells, model_->edge}, FramesFor(model_->cells));
}

std::shared_ptr<BuiltModel> ColliderBaker::FinishBaking() {
    if (!model_) return nullptr;
    // Another copy of the model may have finished first, and then all share its shape.
    if (!model_->shape) model_->shape = bakeJob.Take();
    bakeJob = {};
    if (collider_ && collider_->shape() != model_->shape) collider_->SetShape(model_->shape);
    return std::exchange(model_, nullptr);
}

}  // namespace rubble::dynamic
