// What the water and the blades along it do to whatever comes into them. The sea's surface is at a height of 0.
#pragma once

#include "engine/scene/component.h"

namespace rubble::speed_cliff {

class DockManagerScript;

/// How deep an object lies in the sea, in 0..1. Half of its scale along x counts as its draught.
float Submersion(const Object& object);

/// The water: a box as large as its object's scale, in which cars lose their grip and a walker is swept away.
class CliffContactsmanager : public Component {
public:
    /// A template.
    Ref<Object> InvisibleBoatForPlayer;
    Ref<DockManagerScript> dock_manager;
    /// Switched off once the player has been in the water.
    Ref<Object> water_shader_updater;

    /// Puts the player, whose collider this is, into an invisible boat, unless they are dead or in a boat.
    void CreateInvisibleBoat(Collider& col);

private:
    void OnFrame() override;
};

/// A box as large as its object's scale that drives everything in it along its forward axis.
class Booster : public Component {
public:
    /// Both are accelerations.
    float force = 40;
    float water_densiity = 20;
    Ref<CliffContactsmanager> cliff_manager;

private:
    void OnFixedStep() override;
    void Push(Collider& collider) const;
};

/// Keeps the body beside it afloat, from the moment that there is one.
class WaterSimulationScript : public Component {
public:
    /// The force on a body that is wholly under water.
    float water_densiity = 10;

private:
    void OnFixedStep() override;
};

/// A trigger that hurts what stays in it, every fixed step.
class CliffDeathBorderScript : public Component {
public:
    float damage_from_blade = 1;

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace rubble::speed_cliff
