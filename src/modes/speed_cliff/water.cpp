/*
 * Applies the effects of the sea, the boosters and the blades to whatever overlaps them. The water
 * and the boosters query a box for colliders, while the blades rely on trigger calls. `Submersion`
 * scales all lift, and a player on foot ends up in `CreateInvisibleBoat` from either the water or
 * a booster.
 */
#include "modes/speed_cliff/water.h"

#include <vector>

#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "modes/speed_cliff/boat.h"
#include "modes/speed_cliff/docks.h"
#include "sandbox/combat/damage.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/world/tags.h"

namespace rubble::speed_cliff {
namespace {

/// The share of a booster's acceleration by which it moves a character in a step.
constexpr float kCharacterShare = 0.05f;
constexpr float kBladePower = 100;

// The query takes half extents, hence the division. The box is given no rotation, so turning a
// booster changes where it drives things and not the space it covers.
std::vector<Ref<Collider>> CollidersIn(const Object& box, LayerMask layers = kDefaultQueryLayers) {
    return box.game().physics().OverlapBox(box.position(), box.localScale() / 2.0f, {}, {.layers = layers});
}

}  // namespace

float Submersion(const Object& object) { return Clamp01(object.localScale().x / 2 - object.position().y); }

// The collider's object must have a `PlayerManager`. Callers may repeat this every frame or step,
// because a player already in a boat is turned away at once.
void CliffContactsmanager::CreateInvisibleBoat(Collider& col) {
    Object& player = col.object();
    if (dock_manager->ReturnBoatPlayerIn() || player.Get<PlayerManager>()->_health <= 0) return;
    dock_manager->Get<TurnOffPlayerJoystic>()->SetPlayersJoystickToZero();
    Object& boat = InvisibleBoatForPlayer->Copy(player.position()).SetActive(true);
    dock_manager->GetInExactBoat(true, boat);
    boat.Get<BoatScript>()->Go();
    player.SetActive(false);

    // This follows `Go`, which gives the boat the body that is to receive the velocity. A player
    // who has just left a boat keeps its speed; otherwise the momentum is zero.
    const Vec3 momentum = dock_manager->TakeMomentum();
    for (const Ref<Body>& body : boat.GetAllInChildren<Body>()) body->SetVelocity(momentum);
}

void CliffContactsmanager::OnFrame() {
    for (const Ref<Collider>& collider : CollidersIn(object(), {layers::kVehicle, layers::kPlayer})) {
        if (const auto car = collider->Get<CarController>()) {
            car->FrictionToZero();
        } else if (collider->object().Has<PlayerManager>()) {
            CreateInvisibleBoat(*collider);
            water_shader_updater->SetActive(false);
        }
    }
}

void Booster::OnFixedStep() {
    for (const Ref<Collider>& collider : CollidersIn(object())) Push(*collider);
}

void Booster::Push(Collider& collider) const {
    const Vec3 drive = object().forward() * force;
    const Vec3 lift = kUp * Submersion(collider.object()) * water_densiity;
    if (const auto body = collider.Get<Body>()) {
        // A kinematic body ignores forces, so it is released first. The nav agent goes off as
        // well, since it would keep steering the object along its own path.
        body->SetKinematic(false).SetUsesGravity(true).SetDrag(0).AddForce(drive + lift, ForceMode::Acceleration);
        if (const auto agent = collider.Get<NavAgent>()) agent->SetEnabled(false);
    } else if (collider.object().Has<PlayerManager>()) {
        cliff_manager->CreateInvisibleBoat(collider);
    } else if (const auto character = collider.Get<CharacterController>()) {
        // Without a body there is nothing to push, so the character is displaced directly: at a
        // force of 40 it moves 2 units a step.
        character->Move(drive * kCharacterShare);
        character->Move(lift * kCharacterShare);
    }
}

void WaterSimulationScript::OnFixedStep() {
    const float submersion = Submersion(object());
    // Looked up anew on each step in the water, because a boat has no body until `Go`.
    const Ref<Body> rb = submersion > 0 ? Get<Body>() : nullptr;
    if (rb) rb->AddForce(kUp * water_densiity * submersion);
}

// Damage is dealt on every call, so the harm grows with the time spent in the trigger.
void CliffDeathBorderScript::OnTriggerStay(Collider& other) {
    const float damage = damage_from_blade;
    // An invisible boat is a boat too, but has a health of its own.
    if (const auto invisible = other.Get<InvisibleBoatForPlayerScript>()) return invisible->DamagePlayer(damage);
    Hurt(other.object(), object(),
         {.bodyPart = Blow{kBladePower, damage},
          .creature = damage,
          .player = damage,
          .vehicle = damage,
          .boat = damage});
}

}  // namespace rubble::speed_cliff
