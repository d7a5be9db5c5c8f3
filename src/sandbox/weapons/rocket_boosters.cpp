/*
 * Sticks boosters onto bodies, keeps a list of those near enough to start, and runs each one from
 * ignition to drop-off. The gun refreshes the list in its fixed step, and a checker does so while
 * the gun's object is inactive. Starting a booster takes its rider out of its own control, frames
 * push it, and fixed steps count down the fuel.
 */
#include "sandbox/weapons/rocket_boosters.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/weapons/attachment.h"
#include "sandbox/world/destroy_after_time.h"

namespace rubble {
namespace {

/// How long a car's wheels are nudged, to wake them.
constexpr float kNudgeSeconds = 0.2f;

}  // namespace

bool RocketBoosterSpawner::HasRoom() {
    // Destroyed boosters must leave the list before the count. A spent one still takes up room
    // until it is destroyed.
    PruneDead(existed_rocket_boosters);
    return std::ssize(existed_rocket_boosters) <= max_number_of_rocketBoosters;
}

void RocketBoosterSpawner::Attach(const AttachmentSpot& spot) {
    Object& booster = AttachCopy(*rocket_booster, spot, player_cam->object().rotation());
    // `ActivateRocket` does nothing without this body, so it has to be set before the button can
    // start the booster.
    booster.Get<RocketEngineScript>()->_mainObjRigidbody = spot.body;
    existed_rocket_boosters.emplace_back(booster);
    onShot.Raise();
}

void RocketBoosterSpawner::CheckRocketBoostersNear() {
    const Vec3 gun = object().position();
    rocket_boosters.clear();
    for (const Ref<Object>& booster : existed_rocket_boosters) {
        // The list may still hold dead references, because `HasRoom` is what prunes them. Running
        // and spent boosters are left out, so they do not keep the button visible.
        if (!booster || !booster->active() || !booster->Get<RocketEngineScript>()->fresh()) continue;
        // Measured to the nearest point of the collider, so a booster counts as soon as its edge
        // is within the radius.
        const Vec3 nearest = booster->Get<Collider>()->ClosestPoint(gun);
        if (Distance(nearest, gun) <= radiusOfActivatingRockets) rocket_boosters.push_back(booster);
    }
    if (_startRocketBoostersButton) _startRocketBoostersButton->SetActive(!rocket_boosters.empty());
}

void RocketBoosterSpawner::StartRocketBoosters() {
    for (const Ref<Object>& booster : rocket_boosters) {
        // The list dates from the last check, and a booster may have been destroyed since.
        if (booster) booster->Get<RocketEngineScript>()->ActivateRocket(true);
    }
}

void RocketEngineScript::ActivateRocket(bool turn) {
    // A second press on a running or spent booster ends here, so it restarts neither the sound nor
    // the countdown.
    if (!fresh() || !_mainObjRigidbody) return;
    isRocketBoostActivated = turn;
    turn ? rocket_sound->Play() : rocket_sound->Stop();
    turn ? _smoke->Play() : _smoke->Stop();

    const Object& rider = _mainObjRigidbody->object();
    if (const auto agent = rider.Get<NavAgent>()) agent->SetEnabled(!turn);
    // A kinematic body ignores forces, so it has to become dynamic to be pushed. A rider that
    // `IsRooted` accepts stays kinematic.
    if (_mainObjRigidbody->kinematic() && !IsRooted(rider)) _mainObjRigidbody->SetKinematic(!turn);
    FreeRider(turn);
    if (const auto car = rider.Get<CarController>()) {
        car->ChangeInputForRocketBoost(!turn);
        // The nudge is a pair of calls: at ignition the car gets false, and 0.2 seconds later
        // true.
        After(kNudgeSeconds, &RocketEngineScript::TurnWheelsBack);
    }
}

void RocketEngineScript::FreeRider(bool free) {
    if (const auto car = _mainObjRigidbody->Get<CarController>()) {
        car->isBreaking = !free;
    } else if (const auto creature = _mainObjRigidbody->Get<MobBasicBehavior>()) {
        creature->SetEnabled(!free);
    }
}

void RocketEngineScript::TurnWheelsBack() {
    // The body may have been destroyed during the delay.
    if (!_mainObjRigidbody) return;
    if (const auto car = _mainObjRigidbody->Get<CarController>()) car->ChangeInputForRocketBoost(true);
}

void RocketEngineScript::OnFrame() {
    // While the clock stands, no step takes the pushes, and they would pile up.
    if (!isRocketBoostActivated || !_mainObjRigidbody || game().deltaTime() == 0) return;
    _mainObjRigidbody->AddForce(object().forward() * speed, ForceMode::Acceleration);
}

void RocketEngineScript::OnFixedStep() {
    if (!isRocketBoostActivated) return;
    // Counted in fixed steps, so the burn time does not depend on the frame rate and stands still
    // while no steps run.
    timeOfWork -= Clock::kFixedStep;
    if (timeOfWork <= 0) DropOff();
}

void RocketEngineScript::DropOff() {
    if (_mainObjRigidbody) {
        FreeRider(false);
        _mainObjRigidbody->SetUsesGravity(true);
    }
    isRocketBoostActivated = false;
    // Keeps `fresh()` false, so the booster is neither listed nor started again while it waits to
    // be destroyed.
    isRocketAlreadyUsed = true;
    _smoke->Stop();
    rocket_sound->Stop();
    // The joint goes at once and the parent after it, so the booster falls free of the body and no
    // longer shares its fate.
    Get<FixedJoint>()->RemoveNow();
    object().SetParent(nullptr).Add<DestroyAfterTime>();
}

void RocketBoostersChecker::OnFixedStep() {
    if (!rocket_booster_spawner->object().active()) rocket_booster_spawner->CheckRocketBoostersNear();
}

}  // namespace rubble
