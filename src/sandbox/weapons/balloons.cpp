#include "sandbox/weapons/balloons.h"

#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/special_creatures.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/weapons/attachment.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

constexpr float kLiftedCarMass = 4000;
/// A balloon feels only this fraction of its load, and so can lift a car.
constexpr float kLeverage = 1000;
constexpr float kBurstDistance = 15;

void PrepareForLifting(Body& body) {
    const Object& holder = body.object();
    if (const auto box = holder.Get<BoxCollider>(); box && holder.Has<GorsePetScript>()) box->SetTrigger(false);
    if (const auto creature = holder.Get<MobBasicBehavior>()) {
        creature->isGrabbedWithGravityGun = true;
        creature->SetBalooned(true);
    }
    if (const auto agent = holder.Get<NavAgent>()) agent->SetEnabled(false);
    if (body.kinematic() && !IsRooted(holder) && !holder.HasTag(tags::kCarBlock)) {
        body.SetKinematic(false).SetUsesGravity(true);
    }
    if (holder.Has<CarController>()) body.SetMass(kLiftedCarMass);
}

}  // namespace

void BaloonSpawner::Attach(const AttachmentSpot& spot) {
    Object& tie = spot.surface.AddChild("BalloonTie").SetPosition(spot.point);
    BaloonScript& balloon = *AttachCopy(*baloon, spot).Get<BaloonScript>();
    balloon.SetObjTieTo(tie);
    balloon.SetUpMainRB(spot.body);
    PrepareForLifting(spot.body);
    onShot.Raise(balloon.object());
}

void BaloonScript::OnStart() { rb = Get<Body>(); }

void BaloonScript::OnFrame() {
    if (!obj_tie_to) return;
    baloon_tie_script->DrawTrajectory(obj_tie_to);

    // Whatever the gravity gun holds has a mass of exactly 1.
    const bool pulls = main_obj_rb && (main_obj_rb->mass() != 1 || main_obj_rb->Get<PartOfBodyScript>());
    Get<SpringJoint>()->connectedMassScale = pulls ? kLeverage : 1;
    // While the clock stands, no step takes the pulls, and they would pile up.
    if (pulls && game().deltaTime() > 0) rb->AddForce(kUp * fly_force);

    if (Distance(object().position(), obj_tie_to->position()) <= kBurstDistance) return;
    onBurst.Raise();
    obj_tie_to->Destroy();
    object().Destroy();
}

}  // namespace rubble
