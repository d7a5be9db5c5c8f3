/*
 * Drives one vehicle at a time for a bot. Driving(vehicle, true) takes the controls and starts up
 * to three routines side by side: one for manoeuvres, one that looks for aims and one that works
 * the trigger. OnFrame turns the gun towards the aim found last. Driving(vehicle, false) stops
 * them all and hands the vehicle back. They share cur_vehicle, which is set before anything else.
 */
#include "modes/simulated_multiplayer/bot_driving.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "modes/simulated_multiplayer/bot_senses.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/vehicles/tank.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/weapon.h"

namespace rubble::simulated_multiplayer {
namespace {

/// Each letter is one of a car's directions. With none it rolls.
constexpr std::string_view kManoeuvres[] = {"f", "fl", "fr", "b", "bl", "br", ""};
constexpr float kLongestManoeuvre = 6;
constexpr float kLongestFlight = 5;

constexpr float kAimRadius = 400;
constexpr float kAimSearchPeriod = 3.5f;
constexpr float kGunTurnRate = 20;
constexpr float kShortestBurst = 0.5f;
constexpr float kLongestBurst = 6;

// A vehicle without a weapon is left alone, so callers need not check.
void TurnGun(const Object& vehicle, bool firing) {
    if (const Ref<Weapon> gun = vehicle.Get<Weapon>()) firing ? gun->PullTrigger() : gun->ReleaseTrigger();
}

}  // namespace

Vec3 SteeringFor(Vec3 offset) {
    const float greatest = std::max({offset.x, offset.y, offset.z});
    // An offset of (-40, 5, 10) is divided by 10 to (-4, 0.5, 1) and clamped to (-1, 0.5, 1). The
    // test for 0 avoids a division by zero.
    return greatest == 0 ? Vec3() : glm::clamp(offset / greatest, -1.0f, 1.0f);
}

void SteveBotVehicleDrivingScript::Driving(Object& vehicle, bool start) {
    cur_vehicle = vehicle;
    isDriving = start;
    TakeControls(start);
    start ? SetOff() : Park();
}

void SteveBotVehicleDrivingScript::OnDestroy() {
    // A drive that ended in the usual way has cleared isDriving, so the vehicle is not parked
    // twice.
    if (isDriving && cur_vehicle && mobs_controller) Driving(*cur_vehicle, false);
}

void SteveBotVehicleDrivingScript::TakeControls(bool taken) const {
    if (const auto car = cur_vehicle->Get<CarController>()) {
        // The car is kinematic while parked and moves by physics only during a drive.
        car->TurnKinematic(!taken);
    } else if (const auto aircraft = cur_vehicle->Get<HelicopterController>()) {
        aircraft->TurnPhysics(!taken);
        aircraft->TurnJoistickControl(!taken);
        taken ? aircraft->helicopter_engine_sound->Play() : aircraft->helicopter_engine_sound->Stop();
    }
}

void SteveBotVehicleDrivingScript::SetOff() {
    MobsController::Delist(mobs_controller->vehicles, *cur_vehicle);
    if (const auto tank = cur_vehicle->Get<TankManager>()) gunHolder_to_rotate = tank->swipers.at(0);
    // Comes second, so a vehicle with both parts turns as a whole. With neither, no search for
    // aims is started.
    if (cur_vehicle->Has<HelicopterShooting>()) gunHolder_to_rotate = cur_vehicle;
    if (gunHolder_to_rotate) Run(RotateGunHolder());
    if (cur_vehicle->Has<Weapon>()) Run(VehicleShootManager());
    Run(Drive());
}

void SteveBotVehicleDrivingScript::Park() {
    // Whoever drives next may be in it at once, so nothing of this drive runs on.
    StopRoutines();
    TurnOffAllTheDirections();
    // The stopped routine may have left the trigger pulled, and nothing else here would release
    // it.
    TurnGun(*cur_vehicle, false);
    // SetOff sets this but never clears it, so a leftover would have the next drive turn this
    // vehicle's gun.
    gunHolder_to_rotate = nullptr;
    const bool turnedEvil = MobsController::IsListed(mobs_controller->evil_cars, *cur_vehicle);
    // A vehicle that has meanwhile joined evil_cars stays off the list from which bots pick.
    if (!turnedEvil) MobsController::Enlist(mobs_controller->vehicles, *cur_vehicle);
}

Routine SteveBotVehicleDrivingScript::Drive() {
    while (cur_vehicle) {
        // Each manoeuvre starts from neutral, so "b" after "fl" does not leave the earlier
        // directions held.
        TurnOffAllTheDirections();
        co_await Seconds(BeginManoeuvre());
    }
}

float SteveBotVehicleDrivingScript::BeginManoeuvre() const {
    Random& random = game().random();
    if (const auto car = cur_vehicle->Get<CarController>()) {
        // Go takes one direction at a time: "fl" becomes a call with "f" and one with "l", and the
        // empty manoeuvre makes none.
        for (const char& direction : random.Pick(kManoeuvres)) car->Go({&direction, 1});
        return random.Float(0, kLongestManoeuvre);
    }
    const Ref<HelicopterController> aircraft = cur_vehicle->Get<HelicopterController>();
    if (!aircraft || points_fly_to.empty()) return 0;
    const Vec3 steering = SteeringFor(random.Pick(points_fly_to)->position() - cur_vehicle->position());
    // Already at the point or without a usable direction, it returns 0 so that Drive soon draws
    // another.
    if (steering == Vec3()) return 0;
    aircraft->DriveItWithDirection(steering);
    return random.Float(0, kLongestFlight);
}

void SteveBotVehicleDrivingScript::TurnOffAllTheDirections() const {
    if (const auto car = cur_vehicle->Get<CarController>()) {
        for (const std::string_view direction : {"f", "b", "r", "l"}) car->ForceToZero(direction);
    } else if (const auto aircraft = cur_vehicle->Get<HelicopterController>()) {
        aircraft->DriveItWithDirection({});
    }
}

// Aims are looked up only every 3.5 seconds; in between, OnFrame follows the first one as it
// moves.
Routine SteveBotVehicleDrivingScript::RotateGunHolder() {
    while (gunHolder_to_rotate) {
        CheckAttackAims();
        co_await Seconds(kAimSearchPeriod);
    }
}

void SteveBotVehicleDrivingScript::CheckAttackAims() {
    attack_aims = AimsAround(*cur_vehicle, kAimRadius, IsCreatureOrPlayer);
}

// Each pass pauses, releases, pauses as long again and pulls, so a burst lasts for the first pause
// of the next pass. Draws of 2 and 3 seconds fire from second 4 to second 7.
Routine SteveBotVehicleDrivingScript::VehicleShootManager() {
    while (cur_vehicle) {
        const float seconds = game().random().Float(kShortestBurst, kLongestBurst);
        co_await Seconds(seconds);
        if (cur_vehicle) TurnGun(*cur_vehicle, false);
        co_await Seconds(seconds);
        if (cur_vehicle) TurnGun(*cur_vehicle, true);
    }
}

void SteveBotVehicleDrivingScript::OnFrame() {
    if (!gunHolder_to_rotate) return;
    // When the first aim is gone, the gun keeps to the last point known.
    if (!attack_aims.empty() && attack_aims.front()) point_look_at = attack_aims.front()->position();
    const auto turn = cur_vehicle->Has<TankManager>() ? YawTowards : TurnTowards;
    turn(*gunHolder_to_rotate, point_look_at, kGunTurnRate);
}

}  // namespace rubble::simulated_multiplayer
