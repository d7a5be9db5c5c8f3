/*
 * Runs a boat that goes down a slide with the player aboard. Getting in parents the player to the
 * seat and switches off walking; Go adds the physics body, and from then on the boat can be
 * steered while it touches the slide. The boat puts its rider out when too few of its voxels are
 * left, and is scrapped when the rider's health runs out. The second component gives a boat a
 * health of its own, which hits on traps and trees wear down.
 */
#include "modes/speed_cliff/boat.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/render/particle_system.h"
#include "modes/speed_cliff/docks.h"
#include "sandbox/combat/damage.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/player_motion.h"
#include "sandbox/vehicles/driving_controls.h"

namespace rubble::speed_cliff {
namespace {

// Nothing reads this constant: its initializer is there to enter the harm kind when the program
// starts.
[[maybe_unused]] const bool kBoatHarmEntered = AddHarmKind(kBoatHarm, &Harm::boat);

constexpr float kDamageForEachUnitOfSpeed = 0.5f;

/// Hands the player's body to a boat, or back to the player's own legs.
void SetRiding(Object& player, bool riding) {
    // Left on, the controller and the walking script would go on moving a body that should follow
    // its boat.
    player.Get<CharacterController>()->SetEnabled(!riding);
    // Gravity goes on gathering speed during a ride.
    player.Get<JumpingAndJetpack>()->playerVelocity = {};
    PlayerBodyMovementController& motion = *player.Get<PlayerBodyMovementController>();
    motion.SetEnabled(!riding);
    // The pose is reset in both directions, so a jump or a turned figure is not carried into the
    // ride or out of it.
    motion.TurnOnIdleAnim();
    motion.anim->SetBool("Jump", false);
    motion.steve_body->SetLocalRotation({});
}

}  // namespace

void BoatScript::GetIn(bool turn, Object& _player) {
    panel_switcher->PlayerToBoat(turn);
    boat_cam_contr->Camera = boat_cam->SetActive(turn);
    if (turn) {
        _player.SetParent(object()).SetLocalPosition(seat_place->localPosition()).SetLocalRotation({});
        player = _player;
    } else {
        // Only the yaw is kept, so the player stands upright even after leaving a tilted boat.
        _player.SetParent(nullptr).SetEulerAngles({0, object().eulerAngles().y, 0}).SetActive(true);
        player = nullptr;
        // Otherwise a turn still held at that moment would go on steering the empty boat.
        turningLeft = turningRight = false;
    }
    SetRiding(_player, turn);
}

void BoatScript::Go() {
    // The exchange lets only the first call add a body. `isGoing` therefore also means that
    // `boat_rb` is set, which `velocity` and `Steer` rely on.
    if (!std::exchange(isGoing, true)) boat_rb = object().Add<Body>();
}

Vec3 BoatScript::velocity() const { return isGoing ? boat_rb->velocity() : Vec3(); }

void BoatScript::NumberOfActiveBlocksChanged(const classic::VoxelData& data) {
    const int count = data.GetVoxelCount();
    // The first report becomes the reference for all later ones.
    if (start_number_of_active_blocks == kUnreported) start_number_of_active_blocks = count;
    // With a reference of 0 this is no number, and compares false.
    const float share = static_cast<float>(count) / static_cast<float>(start_number_of_active_blocks);
    // The limit is a fraction, not a number up to 100: with 200 voxels at first and a limit of
    // 0.3, the rider is put out at 59, where the share is 0.295.
    if (share < min_percent_to_getOut && player) dock_manager->GetInBoat(false);
}

void BoatScript::DamagePlayer(float damage) {
    game().log().Info("Boat TouchedWith Rocket");
    if (!player) return;
    PlayerManager& rider = *player->Get<PlayerManager>();
    rider.Hitted(damage);
    // Read after the hit, so the blow that kills the rider also scraps the boat.
    if (rider._health <= 0) dock_manager->Scrap(object());
}

void BoatScript::OnStart() { box_col = Get<BoxCollider>(); }

void BoatScript::OnFixedStep() {
    isOnTheRoad = TouchesSlide();
    if (isOnTheRoad) {
        // The wind plays while the boat is off the slide, and steering works only on it.
        speed_wind->Stop();
        if (turningLeft) GoLeft();
        if (turningRight) GoRight();
    } else if (!speed_wind->isPlaying()) {
        speed_wind->Play();
    }
}

bool BoatScript::TouchesSlide() const {
    // Half sizes again: a collider 4 long at a scale of 0.5 reaches 1 each way.
    const Vec3 halfSize = object().localScale() * box_col->size() / 2.0f;
    return std::ranges::any_of(game().physics().OverlapBox(object().position(), halfSize),
                               [](const Ref<Collider>& collider) { return collider->object().HasTag(kSlideTag); });
}

void BoatScript::Steer(float side) {
    // Acceleration mode leaves mass out, so a heavy boat turns as readily as a light one.
    if (isGoing) boat_rb->AddForce(rot_init_obj_for_steeringWheel->right() * side * force, ForceMode::Acceleration);
}

void InvisibleBoatForPlayerScript::DamagePlayer(float damage) {
    // With 30 health, a hit of 12 leaves 18, while a hit of exactly 30 ends the boat. The player
    // takes the damage below in either case.
    if (boat_health - damage > 0) {
        boat_health -= damage;
    } else {
        End();
    }
    _player->Get<PlayerManager>()->HittedOnBoat(damage);
}

// The boat starts with as much health as its rider has at this moment; the two are counted apart
// afterwards.
void InvisibleBoatForPlayerScript::OnCreate() { boat_health = _player->Get<PlayerManager>()->_health; }

void InvisibleBoatForPlayerScript::OnFixedStep() {
    const Ref<Body> body = Get<Body>();
    // There is no body until the boat sets off, so this looks again at each step. The flag is not
    // touched before a body is found, and then lets the joint be connected once.
    if (!body || std::exchange(connector_changed, true)) return;
    get_out_but->SetActive(false);
    ragdoll_hips_fj->Connect(body->SetMass(inv_boat_mass));
}

void InvisibleBoatForPlayerScript::OnContactEnter(const Contact& contact) {
    if (!contact.object || (contact.object->name() != kTrapName && contact.object->name() != kTreeName)) return;
    // A relative speed of 20 does 10 damage.
    DamagePlayer(Length(contact.relativeVelocity) * kDamageForEachUnitOfSpeed);
}

void InvisibleBoatForPlayerScript::End() {
    game().log().Info("DestroyBoat");
    object().SetActive(false);
    boat_health = 0;
    ragdoll_skin->SetActive(false);
    Get<BoatScript>()->dock_manager->Scrap(object());
}

}  // namespace rubble::speed_cliff
