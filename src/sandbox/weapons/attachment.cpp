/*
 * Finds the body that moves whatever is in the middle of the view, and joins copies to it. A gun
 * checks its trigger, room and cycle before it casts the ray, and hands `Attach` only a spot that
 * has a body.
 */
#include "sandbox/weapons/attachment.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "sandbox/building/blocks.h"
#include "sandbox/creatures/body_parts.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

// Tries the surface's own moving body, then the holder of a body part, then the car that a block
// was added to. What is left is its own kinematic body, or none.
Ref<Body> BodyMovedBy(const Object& surface) {
    const Ref<Body> own = surface.Get<Body>();
    if (own && !own->kinematic()) return own;
    if (const auto part = surface.Get<PartOfBodyScript>(); part && !own && part->BodyHolderObj) {
        return part->BodyHolderObj->Get<Body>();
    }
    // A block's model has a kinematic body of its own, which only rides along.
    const auto block = surface.GetInParents<CarBlockScript>();
    return block && block->car_block_added_to ? block->car_block_added_to->Get<Body>() : own;
}

}  // namespace

std::optional<AttachmentSpot> FindAttachmentSpot(const Camera& view, float reach, LayerMask layers) {
    const auto hit = view.game().physics().Raycast(view.CenterRay(), reach, {layers});
    const Ref<Body> body = hit ? BodyMovedBy(*hit->object) : nullptr;
    if (!body) return std::nullopt;
    return AttachmentSpot{hit->point, *hit->object, *body};
}

Object& AttachCopy(const Object& original, const AttachmentSpot& spot, Quat rotation) {
    // The copy hangs below what was hit, but its joint holds the body that moves it, such as a car
    // under one of its blocks.
    Object& copy = original.Copy(spot.point, rotation).SetParent(spot.surface);
    copy.Get<Joint>()->Connect(spot.body);
    return copy.SetActive(true);
}

bool IsRooted(const Object& object) { return object.HasTag(tags::kBlock) || object.HasTag(tags::kSmallBuilding); }

void AttachingGun::OnFrame() {
    if (!isShooting || !HasRoom() || !CycleIsOver(nextTimeToShoot, game().time(), shootCycle())) return;
    if (const auto spot = FindAttachmentSpot(*player_cam, maxEffectDistance, layer_mask)) Attach(*spot);
}

}  // namespace rubble
