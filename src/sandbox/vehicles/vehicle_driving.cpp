/*
 * Each frame on foot, picks the nearest vehicle and shows the buttons that fit it. Getting in
 * makes the player's object inactive, which also stops that search, so the vehicle stays the same
 * until the player gets out. In between, driving commands go to the controllers taken on getting
 * in, while nitro reaches every part of the vehicle. A locked vehicle only notes who tried it;
 * claiming it clears the lock and runs the same way in again.
 */
#include "sandbox/vehicles/vehicle_driving.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics/physics.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/vehicles/nitro.h"
#include "sandbox/vehicles/tank.h"
#include "sandbox/vehicles/vehicle.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"
#include "sandbox/world/weapon.h"

namespace rubble {
namespace {

constexpr float kSearchRange = 10000;
/// Heights above the seat.
constexpr float kRidingHeight = 1;
constexpr float kLeavingHeight = 0.4f;
/// A vehicle that starts within this time of its scene came with the map.
constexpr float kMapStartSeconds = 1;

// Getting in reads the seat from `SaveRotationForCam`, so a vehicle without one is refused even if
// it steers.
bool CanBeEntered(const Object& vehicle) { return vehicle.Has<SaveRotationForCam>() && IsDriven(vehicle); }

/// The eyes of a player who stands at `eyes`, or on the ground if that is higher.
Vec3 AboveTheGround(Physics& physics, Vec3 eyes) {
    // The ray is as long as the eyes are high, so it meets ground only where the feet would touch
    // it or sink in; the eyes are then lifted to stand on it.
    const auto floor = physics.Raycast({eyes, -kUp}, PlayerManager::kEyeHeight, {masks::kScenery, false});
    return floor ? floor->point + kUp * PlayerManager::kEyeHeight : eyes;
}

bool HasRoom(Physics& physics, Vec3 eyes) {
    // A little wider than the player, and clear of the feet, which can take a step.
    const Vec3 halfSize{1, 1.4f, 1};
    // Centred 1 below the eyes, the box reaches from 0.4 above them to 2.4 below.
    return !physics.CheckBox(eyes - kUp, halfSize, {}, {.triggers = false});
}

/// The nearest place to `eyes` where the player fits. A vehicle that has turned lies across the spot that it was
/// entered from, and someone put there would hurl it away.
Vec3 NearestRoom(Physics& physics, Vec3 eyes) {
    constexpr float kRingGap = 0.5f;
    constexpr float kFarthest = 8;
    constexpr int kAngleGap = 45;
    // Tries eight directions on each ring, from the spot itself out to 8 in steps of 0.5, so the
    // first fit is on the nearest ring.
    for (float distance = 0; distance <= kFarthest; distance += kRingGap) {
        for (int angle = 0; angle < 360; angle += kAngleGap) {
            const Vec3 spot = AboveTheGround(physics, eyes + AngleAxis(angle, kUp) * kForward * distance);
            if (HasRoom(physics, spot)) return spot;
        }
    }
    // With no room on any ring the player is put at the wanted spot all the same.
    return eyes;
}

}  // namespace

void VehicleDriving::OnFrame() {
    // With nothing found the search returns 10000, which is not under the default 5, so `near` is
    // false and keeps the lines below from reading through a `vehicle` that may be none.
    const bool near = FindNearestVehicle() < getin_min_dist;
    if (vehicle) {
        if (const auto car = vehicle->Get<CarController>()) _car_controller = car;
        if (const auto aircraft = vehicle->Get<HelicopterController>()) _helic_controller = aircraft;
        if (const auto balloon = vehicle->Get<airbaloonflightscript>()) _airbaloon_controller = balloon;
    }
    const Ref<VehicleRewardManager> lock = near ? vehicle->Get<VehicleRewardManager>() : nullptr;
    getInButton->SetActive(near && CanBeEntered(*vehicle));
    rewardButton->SetActive(lock && lock->isVehicleForReward && lock->player);
    airbaloons_buttons->SetActive(near && vehicle->Has<airbaloonflightscript>());
}

float VehicleDriving::FindNearestVehicle() {
    float best = kSearchRange;
    const auto consider = [&](Object& candidate) {
        const float distance = Distance(candidate.position(), object().position());
        // A tie keeps the one found first, and `vehicle` keeps its old value if nothing is within
        // the range.
        if (distance >= best) return;
        best = distance;
        vehicle = candidate;
    };
    for (const Ref<Object>& entry : _mobs_controller->vehicles) {
        if (entry) consider(*entry);
    }
    for (const Ref<Object>& entry : _mobs_controller->buildings) {
        if (entry && entry->Has<airbaloonflightscript>()) consider(*entry);
    }
    return best;
}

void VehicleDriving::GetInCar() {
    if (isInCar || !vehicle || !CanBeEntered(*vehicle)) return;
    VehicleRewardManager& lock = *vehicle->Get<VehicleRewardManager>();
    // This leaves the player on foot; the noted asker is what lets `OnFrame` show the reward
    // button.
    if (lock.ReturnCurRewardStatus()) return lock.AskForRewardedAD(object());

    // Set before `NitroBoost`, which does nothing on foot.
    isInCar = true;
    // Commands must not reach a vehicle that the player only walked past.
    _car_controller = vehicle->Get<CarController>();
    _helic_controller = vehicle->Get<HelicopterController>();
    playerControllerPanel->SetActive(false);
    FreeHands();
    game().log().Info("Get In");
    SitDown(*vehicle->Get<SaveRotationForCam>()->ob_for_spin);
    TurnControls(true);
    NitroBoost(false);
}

void VehicleDriving::GetOutCar() {
    if (!isInCar) return;
    // A control that is still held is let go only after the ride, when it no longer reaches the vehicle.
    NitroBoost(false);
    SteeringWheelTurn(0);

    // From here on the nitro is refused, so its release has to come before this.
    isInCar = false;
    playerControllerPanel->SetActive(true);
    game().log().Info("Get Out");
    StandUp();
    TurnControls(false);
    _car_controller = nullptr;
    _helic_controller = nullptr;
    veh_panel_contr->SetUpShootButtinInGetOut();
}

void VehicleDriving::ClaimReward() {
    if (const auto lock = vehicle ? vehicle->Get<VehicleRewardManager>() : nullptr) lock->GetInThisCar();
}

void VehicleDriving::FreeHands() {
    const Ref<Object> weapon = Get<PlayerManager>()->_choosing_weapons_script->cur_Weapon;
    if (weapon->name() == weapon_names::kGravityGun) gravity_move_but_script->TakeMode(false);
    if (const auto panel = playerControllerPanel->Get<PlayerVehicleControllerPanelManagerScript>()) {
        panel->SetOffJoystic();
    }
}

void VehicleDriving::SitDown(Object& seat) {
    // Read after the parent is set, so it is relative to the seat and moves along with the
    // vehicle.
    get_in_position_saved = object().SetActive(false).SetParent(seat).localPosition();
    object().SetPosition(seat.position() + kUp * kRidingHeight);
}

void VehicleDriving::StandUp() {
    // Only the height is replaced: saved at (2, -1, 0), the player leaves from (2, 0.4, 0) as seen
    // from the seat.
    Object& player = object().SetLocalPosition(WithY(get_in_position_saved, kLeavingHeight)).SetParent(nullptr);
    player.SetPosition(NearestRoom(game().physics(), player.position()));
    // Only the heading survives, since the ride may have tilted the player; the object wakes once
    // it is in its final place.
    player.SetEulerAngles({0, player.eulerAngles().y, 0}).SetActive(true);
}

void VehicleDriving::TurnControls(bool turn) {
    for (const Ref<Vehicle>& part : vehicle->GetAll<Vehicle>()) part->TakeControl(turn);
}

void VehicleDriving::Go(std::string_view direction) {
    if (_car_controller) _car_controller->Go(direction);
}

void VehicleDriving::ForceToZero(std::string_view direction) {
    if (_car_controller) _car_controller->ForceToZero(direction);
}

void VehicleDriving::SteeringWheelTurn(float value) {
    if (_car_controller) _car_controller->SteeringWheelTurn(value);
}

void VehicleDriving::HandBrake(bool turn) {
    // On foot, the late release of the brake would let the parked car roll away.
    if (isInCar && _car_controller) _car_controller->TurnBreaking(turn);
}

void VehicleDriving::NitroBoost(bool turn) {
    if (!isInCar) return;
    const Ref<Nitro> nitro = vehicle->Get<Nitro>();
    // A vehicle without nitro, or with a fillness below 0, ignores a press but still passes a
    // release on to its parts.
    if (nitro && nitro->ReturnCurNitroFillness() >= 0) {
        nitro->TurnNitroBoost(turn);
        nitro->SetCurFillness();
    } else if (turn) {
        return;
    }
    for (const Ref<Vehicle>& part : vehicle->GetAll<Vehicle>()) part->Boost(turn);
}

void VehicleDriving::AirbaloonGoUp(int direction) {
    if (_airbaloon_controller) _airbaloon_controller->FlightDir(direction);
}

void VehicleDriving::TurnGun(bool turn) {
    if (!vehicle) return;
    if (const Ref<Weapon> gun = vehicle->Get<Weapon>()) turn ? gun->PullTrigger() : gun->ReleaseTrigger();
}

void SaveRotationForCam::OnStart() {
    OnFrame();
    const Ref<TankManager> tank = Get<TankManager>();
    if (tank && game().clock().timeSinceSceneLoad() > kMapStartSeconds) tank->TurnTowerToPlayer();
}

void VehicleRewardManager::GetInThisCar() {
    // Cleared first, since `GetInCar` would otherwise only note the asker again.
    isVehicleForReward = false;
    ShowMarker();
    if (player) player->Get<VehicleDriving>()->GetInCar();
}

void VehicleRewardManager::ShowMarker() const {
    if (reward_video_cam) reward_video_cam->SetActive(isVehicleForReward);
}

}  // namespace rubble
