/*
 * Switches off collisions between pairs of colliders so that blocks can sit on a vehicle without
 * pushing against it. A car block's component polls on each frame until its voxel model has its
 * single child, then pairs that child's mesh collider with the vehicle parts it overlaps. The
 * component on the body keeps a list instead, which OnCreate starts with the wheels, and pairs the
 * front of that list with the rest when later colliders come in.
 */
#include "sandbox/building/block_collisions.h"

#include "engine/game.h"
#include "engine/physics/wheel_collider.h"
#include "sandbox/building/blocks.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

bool IsPartOfVehicle(const Object& object) {
    return object.HasTag(tags::kVoxelVehicle) || object.HasTag(tags::kCarBlock) || object.Has<WheelCollider>();
}

}  // namespace

void IgnoreCarBodyScriptForCarBlock::OnFrame() {
    // A filled list marks the work as done and ends the polling.
    if (!_allColliders.empty() || !voxel_block_obj || voxel_block_obj->childCount() != 1) return;
    const Ref<MeshCollider> own = voxel_block_obj->child(0).GetInChildren<MeshCollider>();
    if (!own) return;
    _allColliders = object().GetAllInChildren<Collider>();

    Physics& physics = game().physics();
    const Vec3 halfSize(Get<CarBlockScript>()->block_size / 2);
    for (const Ref<Collider>& other : physics.OverlapBox(object().position(), halfSize, object().rotation())) {
        if (other != own && IsPartOfVehicle(other->object())) physics.Ignore(*own, *other);
    }
}

void IgnoreCollisionsForCarBuildMode::OnCreate() {
    for (const Object* child : _wheel_colliders->childList()) {
        if (const Ref<WheelCollider> wheel = child->Get<WheelCollider>()) List(*wheel);
    }
}

void IgnoreCollisionsForCarBuildMode::OnFrame() {
    if (object().childCount() <= last_num_of_child_objs) return;
    last_num_of_child_objs = object().childCount();
    if (!object().GetInChildren<MeshCollider>()) return;
    for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>()) List(*collider);
    UpdateCollisionIgnoring();
}

void IgnoreCollisionsForCarBuildMode::AddColliderToList(Collider& collider) {
    List(collider);
    UpdateCollisionIgnoring();
}

void IgnoreCollisionsForCarBuildMode::List(Collider& collider) {
    if (std::ranges::count(_allColliders, Ref(collider)) == 0) _allColliders.emplace_back(collider);
}

void IgnoreCollisionsForCarBuildMode::UpdateCollisionIgnoring() {
    PruneDead(_allColliders);
    // Starts at 1 because the front is the partner of the rest: four colliders give the pairs 1-0,
    // 2-0 and 3-0, and an empty list or a lone collider gives none.
    for (std::size_t index = 1; index < _allColliders.size(); ++index) {
        game().physics().Ignore(*_allColliders[index], *_allColliders.front());
    }
}

}  // namespace rubble
