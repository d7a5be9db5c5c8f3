#include "voxel/dynamic/collider_baker.h"

#include "engine/physics/collider.h"
#include "voxel/jobs/grid_shape.h"

namespace rubble::dynamic {

void ColliderBaker::BakeCollider(Jobs& jobs, Ref<MeshCollider> collider, std::shared_ptr<BuiltModel> model) {
    if (!collider || !model) return;
    collider_ = collider;
    model_ = std::move(model);
    if (model_->shape) return;
    bakeJob_ = jobs.Run([cells = model_->cells, edge = model_->edge] { return ShapeOfGrid(cells, {.edge = edge}); });
}

std::shared_ptr<BuiltModel> ColliderBaker::FinishBaking() {
    if (!model_) return nullptr;
    // Another copy of the model may have finished first, and then all share its shape.
    if (!model_->shape) model_->shape = bakeJob_.Take();
    bakeJob_ = {};
    if (collider_ && collider_->shape() != model_->shape) collider_->SetShape(model_->shape);
    return std::exchange(model_, nullptr);
}

}  // namespace rubble::dynamic
