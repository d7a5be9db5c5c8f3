/*
 * Turns an ordinary vehicle into one that hunts the player, and runs its chase and its attack.
 * `TransformIntoEvilness` strips the parts for driving, moves the vehicle to the list of evil cars
 * and enables the agent, the chase and the weapon. After that `_isActivated` tells whether it
 * hunts: the world's stop clears it, and an active world sets it again. The chase copies that flag
 * in its frame, while the helicopter and the tank ask `isHunting` before they act.
 */
#include "sandbox/vehicles/evil_vehicles.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/rect.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/vehicles/tank.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr float kEvilDrag = 1;
constexpr float kHarmlessSpeed = 8;
constexpr float kCruisingHeight = 34;
constexpr float kClimbPerFrame = 0.2f;
constexpr float kHelicopterRange = 70;
constexpr float kTankRange = 1000;
/// From the player's object, which is at the eyes, to 1 above the middle of the body.
constexpr float kToTheChest = PlayerManager::kHeight / 2 + 1 - PlayerManager::kEyeHeight;

/// The shortest move along the ground that takes a box, seen from above, off a disc; none if they do not meet.
Vec2 WayOffDisc(const Rect& box, Vec2 center, float radius) {
    // Growing the box by the radius lets the disc be tested as a point. With a box of 2 by 4 about
    // the origin and a disc of 0.5 at (1.2, 0), the right edge is nearest at 1.5 - 1.2, so the box
    // moves by -0.3 in x.
    const Rect reach = box.Grown(radius);
    if (!reach.Contains(center)) return {};
    const float toLeft = center.x - reach.min.x, toRight = reach.max.x - center.x;
    const float toBack = center.y - reach.min.y, toFront = reach.max.y - center.y;
    const float least = std::min({toLeft, toRight, toBack, toFront});
    // Exact comparison works here, because `least` is a copy of one of the four.
    if (least == toLeft) return {least, 0};
    if (least == toRight) return {-least, 0};
    if (least == toBack) return {0, least};
    return {0, -least};
}

template <class T>
void RemoveFrom(const Object& vehicle) {
    if (const Ref<T> component = vehicle.Get<T>()) component->RemoveNow();
}

}  // namespace

void CarEvilnessController::TransformIntoEvilness() {
    // It hunts at once, without waiting for the world to become active.
    _isActivated = isAlreadyEvil = true;
    _mobs_Controller = game().Find<MobsController>();
    if (engine_sound) engine_sound->Play();
    RemoveFrom<CarController>(object());
    RemoveFrom<SaveRotationForCam>(object());
    car_rb = Get<Body>()->SetKinematic(false).SetDrag(kEvilDrag);
    DestroyWheelColliders();

    MobsController::Delist(_mobs_Controller->vehicles, object());
    MobsController::Enlist(_mobs_Controller->evil_cars, object());
    // Removing first keeps a single subscription if the vehicle is transformed again.
    _mobs_Controller->onStopAllMobs.Remove(*this);
    _mobs_Controller->onStopAllMobs.Add(*this, &CarEvilnessController::StopWithTheWorld);
    BackCarToNormalAfterGravityGun();
    SetEnabled(true);
    Get<EvilCarAutoDriveController>()->SetEnabled(true);
    evillness_effects->SetActive(true);
    EnableAttack();
}

void CarEvilnessController::BackCarToNormalAfterGravityGun() { Get<NavAgent>()->SetEnabled(true); }

void CarEvilnessController::DestroyWheelColliders() {
    for (const Ref<Object>& holder : {FakeWheelCollidersHolder, FakeWheelsHolder}) {
        if (holder) holder->SetActive(false);
    }
}

void CarEvilnessController::EnableAttack() const {
    // The first flag that is set decides. A plain car enables nothing here, since ramming is its
    // attack.
    if (isItExcavator) return Get<Animator>()->SetEnabled(true);
    if (isItTank) return Get<EvilTankAutoShooting>()->SetEnabled(true);
    if (isItHelicopter) Get<EvilHelicopterController>()->SetEnabled(true);
}

void CarEvilnessController::OnFrame() {
    // This can only wake it; `StopWithTheWorld` is what puts it to rest.
    if (isAlreadyEvil && _mobs_Controller->isSmthActive) _isActivated = true;
}

void CarEvilnessController::OnDestroy() {
    // The registry is found on turning evil, so a vehicle that never did has nothing to
    // unsubscribe.
    if (_mobs_Controller) _mobs_Controller->onStopAllMobs.Remove(*this);
}

void CarEvilnessController::StopWithTheWorld() {
    // A wreck leaves the list at once but goes only as the frame ends; it is not stopped in between.
    if (MobsController::IsListed(_mobs_Controller->evil_cars, object())) _isActivated = false;
}

void CarEvilnessController::OnTriggerStay(Collider& other) {
    if (!isAlreadyEvil) return;
    // A lasting touch takes health no lower than 0, while the first touch has no floor: at health
    // 5, speed 12 and a multiplier of 1, entering leaves -7 and staying leaves 0.
    Ram(other, 0);
    // Ground ends a throw and gives the vehicle back to its agent, but not while the gravity gun
    // still holds it.
    if (!isGrabbedWithGravityGun && other.object().HasTag(tags::kGround)) BackCarToNormalAfterGravityGun();
}

void CarEvilnessController::Ram(const Collider& other, float leastHealth) const {
    // The hunting test must come first: `car_rb` is not set until the vehicle turns evil, and
    // `OnTriggerEnter` arrives here without a check of its own.
    if (!isHunting() || car_rb->speed() <= kHarmlessSpeed) return;
    const Ref<PlayerManager> victim = other.Get<PlayerManager>();
    if (!victim) return;
    game().log().Info("{}", car_rb->speed());
    victim->_health = std::max(victim->_health - car_rb->speed() * HitMagnitudeMultiplier, leastHealth);
}

void EvilCarAutoDriveController::OnFrame() {
    _isActivated = Get<CarEvilnessController>()->_isActivated;
    if (!agent->enabled()) return;
    agent->SetStopped(!_isActivated);
    if (!_isActivated) return;
    agent->SetDestination(player->position());
    if (fl) TurnWheels();
}

void EvilCarAutoDriveController::OnLateFrame() {
    // A car that the world has just stopped still rolls to a halt, and must not roll into the player either.
    if (!agent->enabled()) return;
    const Ref<CharacterController> capsule = player->Get<CharacterController>();
    const Ref<MeshCollider> hull = Get<MeshCollider>();
    // While the player drives, there is no one on foot to run into.
    if (!capsule || !capsule->live() || !hull || !hull->shape()) return;
    const Bounds figure = capsule->bounds(), car = hull->bounds();
    // Someone wholly above the roof or below the floor does not push the car away, and just
    // touching counts as clear.
    if (figure.max.y <= car.min.y || figure.min.y >= car.max.y) return;

    const Bounds outline = hull->shape()->bounds();
    // In the car's own space its outline is an upright box, however the car is turned.
    const Vec3 feet = object().PointToLocal(figure.center());
    const Vec2 off = WayOffDisc({{outline.min.x, outline.min.z}, {outline.max.x, outline.max.z}}, {feet.x, feet.z},
                                capsule->radius());
    if (off == Vec2()) return;
    // It is the car that gives way, not the player. The velocity is cleared next so that the body
    // does not carry it straight back in.
    agent->Warp(object().position() + object().DirectionToWorld({off.x, 0, off.y}));
    if (const Ref<Body> body = Get<Body>()) body->SetVelocity({});
}

void EvilCarAutoDriveController::TurnWheels() {
    cur_angle = Wrap(cur_angle + wheels_rotation_speed, 360);
    // Pivots steer and wheels roll as separate objects, so neither rotation overwrites the other.
    for (const Ref<Object>& pivot : {flForYrot, frForYrot}) pivot->LookAt(player->position());
    for (const Ref<Object>& wheel : {fl, fr, rl, rr}) wheel->SetLocalEulerAngles({cur_angle, 0, 0});
}

void EvilHelicopterController::OnStart() {
    agent = Get<NavAgent>();
    Get<HelicopterController>()->rotors_Controller->rotate = true;
}

void EvilHelicopterController::OnFrame() {
    if (!Get<CarEvilnessController>()->isHunting()) return;
    // Raising the offset lifts the aircraft while its agent still finds its way along the ground.
    // From 0 the climb takes about 170 frames.
    if (agent->baseOffset < kCruisingHeight) agent->baseOffset += kClimbPerFrame;
    _helicopter_body->LookAt(player->position());
    // The distance includes height: 34 above the player, the range along the ground is about 61.
    if (Distance(object().position(), player->position()) < kHelicopterRange) {
        Get<HelicopterShooting>()->HeilcopterShooting();
    }
}

void EvilTankAutoShooting::OnStart() { next_shoot_time = game().time(); }

void EvilTankAutoShooting::OnFrame() {
    if (!Get<CarEvilnessController>()->isHunting()) return;
    // That script sets the tower's rotation late in the frame and would undo the aim below.
    Tower->Get<CopyRotationForTankTower>()->SetEnabled(false);
    Tower->LookAt(_player->position() + kUp * kToTheChest);
    if (next_shoot_time >= game().time()) return;

    const auto hit = game().physics().Raycast({ShootPoint->position(), ShootPoint->forward()}, kTankRange);
    // Whatever the ray meets first must be the player. A blocked shot leaves the time alone, so
    // the tank tries again in the next frame and not a whole cycle later.
    if (!hit || !hit->object->Has<PlayerManager>()) return;
    Get<ShootBehaviour>()->ShootWithSpread();
    next_shoot_time = game().time() + shoot_cycle;
}

}  // namespace rubble
