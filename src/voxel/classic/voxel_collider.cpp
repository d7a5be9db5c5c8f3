/*
 * Turns a physics contact into hits on voxel models. It looks for a model at or above the touched
 * object first, then below it, and only if there is neither does it consider a grabbed object
 * striking a car block. Speed sets the strength except in the car block cases, which use fixed
 * values.
 */
#include "voxel/classic/voxel_collider.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

constexpr float kRamStrength = 15;
constexpr float kGrabbedObjectStrength = 5;

}  // namespace

void VoxelCollider::OnContactEnter(const Contact& contact) {
    if (!contact.object || (onlyDetectRb && !contact.body)) return;
    const Object& other = *contact.object;
    const bool isCarBlock = !onlyDetectRb && object().HasTag(tags::kCarBlock);

    if (const Ref<VoxelObject> above = other.GetInParents<VoxelObject>()) {
        if (!onlyDetectRb) game().log().Info("{} {} {} {}", above->path, object().name(), other.name(), collisionScale);
        if (isCarBlock && (other.HasTag(tags::kSmallBuilding) || other.HasTag(tags::kBlock))) {
            // The fixed strength replaces the speed but is still scaled: a `collisionScale` of 2
            // makes it 30 for both models.
            above->OnVoxelCollision(kRamStrength, contact, collisionScale);
            HitOwnModel(kRamStrength, contact);
        } else {
            above->OnVoxelCollision(contact, collisionScale);
        }
    } else if (const Ref<VoxelObject> below = other.GetInChildren<VoxelObject>()) {
        below->OnVoxelCollision(contact, collisionScale);
    } else if (isCarBlock && contact.body && contact.body->kinematic() && other.HasTag(tags::kGrabbable)) {
        // The touched object has no model to damage here, so only the car block's own model takes
        // the hit.
        HitOwnModel(kGrabbedObjectStrength, contact);
    }
}

void VoxelCollider::HitOwnModel(float force, const Contact& contact) const {
    if (const Ref<VoxelObject> own = object().GetInParents<VoxelObject>())
        own->OnVoxelCollision(force, contact, collisionScale);
}

}  // namespace rubble
