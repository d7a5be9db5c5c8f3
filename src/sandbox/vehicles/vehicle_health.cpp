/*
 * Passes damage on to a vehicle and whoever sits in it, and swaps the vehicle for its wreck when
 * health runs out. A helicopter adds crashes to this: with its pilot aboard they go through the
 * vehicle's health, and otherwise through a separate health of its own.
 */
#include "sandbox/vehicles/vehicle_health.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/mobs_controller.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace {

constexpr float kHarmlessSpeed = 8;
constexpr float kEmptyCrashFactor = 2;

// The driver gets out first, because the player's object sits below the vehicle, as the wreck does
// until it is detached, and would go with it.
void Wreck(Object& vehicle, Object& wreck) {
    if (const Ref<Object> player = vehicle.Get<VehicleHealthManager>()->GetPlayerInVehicle()) {
        player->Get<VehicleDriving>()->GetOutCar();
    }
    wreck.SetParent(nullptr).SetActive(true);
    MobsController& registry = *vehicle.game().Find<MobsController>();
    MobsController::Delist(registry.vehicles, vehicle);
    MobsController::Delist(registry.evil_cars, vehicle);
    vehicle.Destroy();
}

bool IsClassicModel(const Object& object) {
    return object.Has<VoxelObject>() || (object.parent() && object.parent()->Has<VoxelObject>());
}

}  // namespace

void VehicleHealthManager::VehicleHitted(float damage) {
    if (const Ref<Object> player = GetPlayerInVehicle()) player->Get<PlayerManager>()->Hitted(damage);
    health -= damage;
    if (health <= 0) DestroyCar();
}

Ref<Object> VehicleHealthManager::GetPlayerInVehicle() const {
    // Looks at the direct children of the seat alone, which is where `VehicleDriving` puts the
    // player.
    for (Object* rider : rotation_keeper->childList()) {
        if (rider->Has<PlayerManager>()) return *rider;
    }
    return nullptr;
}

void VehicleHealthManager::DestroyCar() { Wreck(object(), *bursted_vehicle); }

void HelicopterHealth::OnTriggerEnter(Collider& other) {
    const float speed = Get<Body>()->speed();
    if (speed <= kHarmlessSpeed) return;
    // At speed 20 and the default 0.2 this is 4: pilot and vehicle are hit for 4 each, or an empty
    // helicopter loses 8.
    const float damage = IsClassicModel(other.object()) ? speed * velocity_multiplier : 0;

    const Ref<Object> pilot = vehicle_health_manager->GetPlayerInVehicle();
    const bool flown = pilot && pilot == player;
    if (flown) {
        vehicle_health_manager->VehicleHitted(damage);
    } else {
        health -= damage * kEmptyCrashFactor;
    }
    if ((flown ? pilot->Get<PlayerManager>()->_health : health) <= 0) Wreck(object(), *bursted_helicopter_body);
}

}  // namespace rubble
