/*
 * Decides when a part of a monster comes loose, and drops it. Each change in the number of voxels
 * is weighed against the first count; a part that has lost too much gives its mesh a body, raises
 * its event, and then has the parts that hang on it checked for a base that still stands.
 */
#include "modes/big_mob/body_part.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/world/destroy_after_time.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/classic/voxel_object.h"

namespace rubble::big_mob {

// The first count that is not 0 is taken as the whole. With 500 blocks and a limit of 0.2, the
// part stands at 100 and falls at 99.
void BubbaPartOfBodyScript::NumberOfActiveBlocksChanged(const classic::VoxelData& data) {
    const int count = data.GetVoxelCount();
    if (start_number_of_active_blocks == 0) start_number_of_active_blocks = count;
    if (start_number_of_active_blocks == 0 || isDestroyed) return;
    if (static_cast<float>(count) / static_cast<float>(start_number_of_active_blocks) >= min_percent_of_living) return;
    // Set before Fall, whose check of the dependants must not count this part as a standing base.
    isDestroyed = true;
    Fall();
}

// Climbs from base to base until a standing one has an empty list, which means the ground. A null
// base holds nothing up.
bool BubbaPartOfBodyScript::CheckIsThereActiveBaseObjsLeft() const {
    const auto holds = [](const Ref<Object>& base) {
        return base && base->Get<BubbaPartOfBodyScript>()->CheckIsThereActiveBaseObjsLeft();
    };
    return !isDestroyed && (objects_based_on.empty() || std::ranges::any_of(objects_based_on, holds));
}

void BubbaPartOfBodyScript::DeactiveVoxModel() {
    if (isDestroyed) return;
    Fall();
    isDestroyed = true;
}

void BubbaPartOfBodyScript::DeleteRigidBodyFromVox() {
    if (const Ref<Body> body = object().GetInChildren<Body>()) body->RemoveNow();
}

void BubbaPartOfBodyScript::Fall() {
    // Not simply the first child, which is the eye for as long as that has not moved.
    Object& mesh = *Get<VoxelObject>()->meshObject();
    if (const Ref<VoxelCollider> bumper = mesh.Get<VoxelCollider>()) bumper->collisionScale = 0;
    mesh.Get<MeshCollider>()->SetConvex(true);
    mesh.Add<Body>();
    object().Add<DestroyAfterTime>();
    onFall.Raise();

    for (const Ref<Object>& dependant : objects_influence_to) {
        const Ref<BubbaPartOfBodyScript> part = dependant ? dependant->Get<BubbaPartOfBodyScript>() : nullptr;
        if (part && !part->CheckIsThereActiveBaseObjsLeft()) part->DeactiveVoxModel();
    }
}

}  // namespace rubble::big_mob
