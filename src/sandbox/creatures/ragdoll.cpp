/*
 * Limbs are switched between weightless and falling, joints follow an animated bone at each fixed
 * step, and one collider is exempted from meeting the rest.
 */
#include "sandbox/creatures/ragdoll.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace rubble {

void RagdollHandler::OnCreate() {
    _rigidbodies = object().GetAllInChildren<Body>();
    DisableRagdoll();
}

void RagdollHandler::SetGravity(bool on) {
    for (const Ref<Body>& body : _rigidbodies) {
        if (body) body->SetUsesGravity(on);
    }
}

void PhysicalBodyCopyScript::OnStart() {
    _joint = Get<BallJoint>();
    _startRotation = object().localRotation();
}

void PhysicalBodyCopyScript::OnFixedStep() {
    // The turn is relative to the start: a bone at the limb's own starting rotation gives the
    // identity.
    _joint->SetTargetRotation(Inverse(_target->localRotation()) * _startRotation);
}

void IgnoreColissions::OnCreate() {
    for (const Ref<Collider>& collider : _allColliders) game().physics().Ignore(*_allColliders.front(), *collider);
}

}  // namespace rubble
