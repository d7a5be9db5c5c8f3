/*
 * Translates contacts and blasts into calls that add destruction to dynamic voxel objects.
 * `VoxCollider` rates a contact with `StrengthOf`, drops weak ones and derives the size of the
 * hole from the rest. `Explosive` collects the colliders in range and sends each voxel object it
 * finds above them a hole centred on its own position, either after a delay or when `Explode` is
 * called.
 */
#include "voxel/dynamic/destruction_tools.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

constexpr float kCarCrashStrength = 15;
constexpr float kCarAgainstHeldStrength = 5;
constexpr float kSizePerStrength = 0.1f;

// The order of the arguments matters, so `StrengthOf` asks both ways round.
bool IsCarCrash(const Object& car, const Object& obstacle) {
    return car.HasTag(tags::kCarBlock) && (obstacle.HasTag(tags::kSmallBuilding) || obstacle.HasTag(tags::kBlock));
}

}  // namespace

void VoxCollider::OnContactEnter(const Contact& contact) {
    if (!contact.object) return;
    Ref<DynamicVoxelObj> target = contact.object->GetInParents<DynamicVoxelObj>();
    if (!target) target = contact.object->GetInChildren<DynamicVoxelObj>();
    const float strength = StrengthOf(contact);
    if (!target || strength < minCollisionRelative) return;

    // With a radius of 10, a strength of 20 gives 20 * 0.1 * 10 = 20, and a strength of 5 gives 5.
    float size = useRelativeVelocity ? strength * kSizePerStrength * destructionRadius : destructionRadius;
    // Converts world units to voxels: a size of 2 with voxels of 0.5 becomes 4.
    if (useObjScale) size /= target->GetSingleVoxelSize();
    target->AddDestruction({destructionType, contact.point, contact.point - size * contact.normal, size});
}

float VoxCollider::StrengthOf(const Contact& contact) const {
    const Object& other = *contact.object;
    // A fixed strength replaces the speed here, so even a slow crash passes the default threshold
    // of 1.
    if (IsCarCrash(object(), other) || IsCarCrash(other, object())) return kCarCrashStrength;
    const bool held = contact.body && contact.body->kinematic() && other.HasTag(tags::kGrabbable);
    return object().HasTag(tags::kCarBlock) && held ? kCarAgainstHeldStrength : Length(contact.relativeVelocity);
}

void Explosive::Explode() {
    const Vec3 position = object().position();
    // Asks for all layers, so that no collider is left out because of its layer.
    const QueryFilter everything{.layers = LayerMask::All()};
    for (const Ref<Collider>& collider : game().physics().OverlapSphere(position, explosionRadius, everything)) {
        const Ref<DynamicVoxelObj> target = collider ? collider->object().GetInParents<DynamicVoxelObj>() : nullptr;
        if (!target) continue;
        if (destructionType == dynamic::DestructionType::Sphere) {
            target->AddDestruction_Sphere(position, explosionForce);
        } else {
            target->AddDestruction_Cube(position, explosionForce);
        }
    }
}

void Explosive::OnStart() { explosionTime = game().time() + explosionDelay; }

void Explosive::OnFrame() {
    // `explosionTime` is a point in game time. The comparison is strict, so even a delay of 0
    // waits for a frame later than the start.
    if (isItBomb && game().time() > explosionTime) Explode();
}

}  // namespace rubble
