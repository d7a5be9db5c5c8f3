// Vehicles that the syringe has turned against the player. Their templates carry a navigation agent, the chase and
// the attack of their kind, all disabled until then.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

class AudioSource;
class Body;
class MobsController;
class NavAgent;

/// Turns its vehicle evil, wakes it with the world and makes it hurt the player whom it runs over.
class CarEvilnessController : public Component {
public:
    bool isAlreadyEvil = false;
    bool isGrabbedWithGravityGun = false;
    /// Hidden once it is evil; an aircraft has neither.
    Ref<Object> FakeWheelCollidersHolder;
    Ref<Object> FakeWheelsHolder;
    /// Ram damage for each unit of speed, in every step of the touch.
    float HitMagnitudeMultiplier = 1;
    bool isItExcavator = false;
    bool isItTank = false;
    bool isItHelicopter = false;
    Ref<Object> evillness_effects;
    Ref<AudioSource> engine_sound;
    /// Whether it hunts. While this is clear it waits for the world to be active.
    bool _isActivated = false;

    /// There is no way back.
    void TransformIntoEvilness();
    void BackCarToNormalAfterGravityGun();
    void DestroyWheelColliders();

    bool isHunting() const { return isAlreadyEvil && _isActivated; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    /// The registry's `StopAllMobs`, which it hears from the moment that it turns evil.
    void StopWithTheWorld();
    void OnTriggerEnter(Collider& other) override { Ram(other, -kInfinity); }
    void OnTriggerStay(Collider& other) override;
    void Ram(const Collider& other, float leastHealth) const;
    void EnableAttack() const;

    Ref<MobsController> _mobs_Controller;
    Ref<Body> car_rb;
};

/// Sends the agent after the player, and turns the wheels to match.
class EvilCarAutoDriveController : public Component {
public:
    Ref<Object> player;
    Ref<NavAgent> agent;
    /// The pivots of the front wheels, then the four wheels. A vehicle has all of them or none.
    Ref<Object> flForYrot;
    Ref<Object> frForYrot;
    Ref<Object> fl;
    Ref<Object> fr;
    Ref<Object> rl;
    Ref<Object> rr;
    float cur_angle = 0;
    /// Degrees a frame.
    float wheels_rotation_speed = 1;
    bool _isActivated = false;

private:
    void OnFrame() override;
    /// After the agent's move: the player stops the car where they meet, and is never inside it.
    void OnLateFrame() override;
    void TurnWheels();
};

/// Climbs, faces the player and fires when in range.
class EvilHelicopterController : public Component {
public:
    Ref<Object> _helicopter_body;
    Ref<Object> player;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<NavAgent> agent;
};

/// Keeps the turret on the player, and fires when nothing is in the way.
class EvilTankAutoShooting : public Component {
public:
    Ref<Object> Tower;
    Ref<Object> ShootPoint;
    Ref<Object> _player;
    float shoot_cycle = 4;

private:
    void OnStart() override;
    void OnFrame() override;

    float next_shoot_time = 0;
};

}  // namespace rubble
