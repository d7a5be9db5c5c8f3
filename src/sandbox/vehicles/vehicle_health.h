// How vehicles are damaged and wrecked.
#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/victim.h"

namespace rubble {

/// The health of a vehicle, on its root. With none left the driver is put out and a wreck takes the vehicle's place.
class VehicleHealthManager : public Component, public Victim {
public:
    float health = 100;
    /// The driver's seat.
    Ref<Object> rotation_keeper;
    /// A hidden child, which is left behind.
    Ref<Object> bursted_vehicle;

    /// The one way in for every weapon, blast and hazard. Negative damage heals.
    void VehicleHitted(float damage);
    /// None unless the player sits in it.
    Ref<Object> GetPlayerInVehicle() const;

    bool TakesHarm(HarmKind kind) const override { return kind == HarmKind::Vehicle; }
    void TakeHarm(HarmKind, const Object&, Blow blow) override { VehicleHitted(blow.damage); }

private:
    void DestroyCar();
};

/// Damages a helicopter that flies into a classic voxel model.
class HelicopterHealth : public Component {
public:
    /// Counts instead of the vehicle's health while the player is not aboard.
    float health = 100;
    /// Damage for each unit of speed.
    float velocity_multiplier = 0.2f;
    Ref<Object> bursted_helicopter_body;
    Ref<Object> player;

private:
    void OnStart() override { vehicle_health_manager = Get<VehicleHealthManager>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<VehicleHealthManager> vehicle_health_manager;
};

}  // namespace rubble
