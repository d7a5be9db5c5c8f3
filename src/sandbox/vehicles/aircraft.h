// What flies: helicopters and jets with their rotors, and the hot-air balloon.
#pragma once

#include "engine/scene/component.h"
#include "sandbox/vehicles/vehicle.h"

namespace rubble {

class AudioSource;
class Body;
class Joystick;
class LookAroundScript;
class ParticleSystem;
class SwitchVehicleControllers;

/// Spins two main rotors against each other, and a tail rotor.
class Rotor2RotationScript : public Component {
public:
    /// Degrees a frame.
    float rotation_speed = 2;
    bool rotate = false;
    /// These turn about their y axes, and the tail rotor about its z axis.
    Ref<Object> rotor1;
    Ref<Object> rotor11;
    Ref<Object> rotor2;

private:
    void OnFrame() override;
};

/// Flies a helicopter or a jet. There is no lift: the stick sets the velocity along the aircraft's own axes, and the
/// look fields turn the aircraft itself.
class HelicopterController : public Component, public Vehicle {
public:
    Ref<Joystick> joystick;
    Ref<Body> controller;
    /// The speed is this times the frame's duration.
    float realSpeed = 0;

    // What shows in flight.
    Ref<Object> _vehicle_contr_panel;
    Ref<Object> _shoot_Button;
    Ref<Object> helicopter_crosshair;
    Ref<Object> joystick_controller;
    Ref<Object> _car_camera;
    // The controls of a car, which do not.
    Ref<Object> hand_breaker;
    Ref<SwitchVehicleControllers> vehicle_controller;
    Ref<Object> forwardGoBut;
    Ref<Object> backGoBut;
    Ref<Object> protect_panel;

    Ref<LookAroundScript> panel_of_car_cam_rotation;
    /// Nobody flies it.
    bool isPhysicsOn = true;
    /// The model, which banks into its turns.
    Ref<Object> _helicopter_body;
    /// None on a jet.
    Ref<Rotor2RotationScript> rotors_Controller;
    Ref<AudioSource> helicopter_engine_sound;
    /// It flies straight ahead, whatever the stick says.
    bool isNitroPowerOn = false;
    bool isItJoistickMoving = true;

    void TurnOnOffVehicleControllerPanel(bool turn);
    /// `true` levels it and leaves it to fall; `false` takes control.
    void TurnPhysics(bool turn);
    /// For bots: x is right, y is FORWARD and z is up.
    void DriveItWithDirection(Vec3 dir);
    void ChangeSpeed(float speed) { realSpeed = speed; }
    void NitroPower(bool turn) { isNitroPowerOn = turn; }
    void TurnJoistickControl(bool turn) { isItJoistickMoving = turn; }

    /// Shows the panel and takes it from physics, or hides the panel and levels it for physics to take.
    void TakeControl(bool taken) override;
    /// Straight ahead, whatever the stick says.
    void Boost(bool on) override { NitroPower(on); }

private:
    void Needs(References& needs) const override {
        needs("joystick", joystick)("controller", controller)("_vehicle_contr_panel", _vehicle_contr_panel)(
            "_shoot_Button", _shoot_Button)("helicopter_crosshair", helicopter_crosshair)(
            "joystick_controller", joystick_controller)("_car_camera", _car_camera)("hand_breaker", hand_breaker)(
            "vehicle_controller", vehicle_controller)("forwardGoBut", forwardGoBut)("backGoBut", backGoBut)(
            "protect_panel", protect_panel)("panel_of_car_cam_rotation", panel_of_car_cam_rotation)(
            "_helicopter_body", _helicopter_body)("helicopter_engine_sound", helicopter_engine_sound);
    }
    void OnFixedStep() override;
    void OnFrame() override;
    void Bank();

    float lastYaw_ = 0;
};

/// A balloon, which the player stands in and does not enter. It hangs upright wherever its burner leaves it.
class airbaloonflightscript : public Component {
public:
    Ref<Body> controller;
    /// The speed is this times the frame's duration.
    float realSpeed = 0;
    Ref<AudioSource> fire_sound;
    Ref<ParticleSystem> fire_particles;
    /// Only y counts.
    Vec2 direction;
    Ref<Object> _player_transform;
    bool is_grabbed_with_GravityGun = false;

    /// 1 lights the burner and rises, 0 hovers and -1 sinks.
    void FlightDir(int way);
    void GrabWithGravityGun(bool turn) { is_grabbed_with_GravityGun = turn; }

private:
    void OnFixedStep() override;
    void OnFrame() override;
};

}  // namespace rubble
