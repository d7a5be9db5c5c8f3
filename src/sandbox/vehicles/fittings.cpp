/*
 * Drives small parts from the motion and contacts of their vehicle: engine pitch, rollers and a
 * shovel's collider.
 */
#include "sandbox/vehicles/fittings.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "voxel/classic/voxel_collider.h"

namespace rubble {
namespace {

/// Keeps a crash from sounding like a cut in the recording.
constexpr float kRevRate = 6;
constexpr float kSinkSeconds = 0.2f;

}  // namespace

void EngineNote::OnFrame() {
    // With the defaults, a speed of 20 is halfway to 40 and asks for a pitch of 1.5.
    const float wanted = Lerp(idlePitch, topPitch, Get<Body>()->speed() / topSpeed);
    sound->pitch = Lerp(sound->pitch, wanted, kRevRate * game().deltaTime());
}

void TrackRollers::OnFrame() {
    const float travel = Dot(Get<Body>()->velocity(), object().forward()) * game().deltaTime();
    if (travel == 0) return;
    // Distance over radius is the angle in radians; reversing makes it negative and rolls them
    // back.
    for (const Ref<Object>& roller : rollers) roller->Rotate({travel / radius * kRadToDeg, 0, 0});
}

void ExcavatorCollisionOffForShovel::TurnTriggerOff() { Get<BoxCollider>()->SetTrigger(false); }

void ExcavatorCollisionOffForShovel::OnContactEnter(const Contact& contact) {
    if (!contact.collider || !contact.collider->object().Has<VoxelCollider>()) return;
    // A trigger does not collide, so the shovel passes through until the delayed call makes it
    // solid again.
    Get<BoxCollider>()->SetTrigger(true);
    After(kSinkSeconds, &ExcavatorCollisionOffForShovel::TurnTriggerOff);
}

}  // namespace rubble
