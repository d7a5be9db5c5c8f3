// Everything on wheels or tracks: the car, the six-wheeled truck and its trailer.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "sandbox/vehicles/vehicle.h"

namespace rubble {

class AudioSource;
class Body;
class LookAroundScript;
class ParticleSystem;
class WheelCollider;

/// Turns a drive and a steering input into torque on four wheels, after every frame and whoever is driving. It sits on
/// the vehicle's root, beside the body. The inputs last until a command changes them.
class CarController : public Component, public Vehicle {
public:
    Ref<Object> _vehicle_contr_panel;
    Ref<Object> _car_camera;
    Ref<LookAroundScript> panel_of_car_cam_rotation;

    /// Torques, for each wheel.
    float motorForce = 0;
    float breakForce = 0;
    float maxSteerAngle = 0;
    Ref<WheelCollider> frontLeftWheelCollider;
    Ref<WheelCollider> frontRightWheelCollider;
    Ref<WheelCollider> rearLeftWheelCollider;
    Ref<WheelCollider> rearRightWheelCollider;
    /// The wheels that are seen.
    Ref<Object> frontLeftWheelTransform;
    Ref<Object> frontRightWheelTransform;
    Ref<Object> rearLeftWheelTransform;
    Ref<Object> rearRightWheelTransform;

    /// From -1 (left, back) to 1.
    float horizontalInput = 0;
    float verticalInput = 0;
    float currentSteerAngle = 0;
    float currentbreakForce = 0;
    bool isBreaking = true;

    Ref<AudioSource> engineStart;
    Ref<AudioSource> engineWorking;
    Ref<ParticleSystem> engine_smoke;
    /// How far above the aimed point it is placed.
    float height_from_ground = 0.7f;
    bool isGrabbedWithGravityGun = false;
    /// Stands in for the wheels while they are off.
    Ref<Object> wheelsCopy;
    bool isFrictionZero = false;

    /// A direction is "f", "b", "r" or "l"; any other is ignored.
    void Go(std::string_view direction);
    /// Clears the input along that direction's axis.
    void ForceToZero(std::string_view direction);
    void SteeringWheelTurn(float value) { horizontalInput = value; }
    void TurnBreaking(bool breaking) { isBreaking = breaking; }
    float ReturnVertInput() const { return verticalInput; }
    /// `false` gives the wheels a nudge that wakes them, and `true` takes it away.
    void ChangeInputForRocketBoost(bool turn);

    /// Parks it or starts it. Its body is never frozen.
    void TurnKinematic(bool parked);
    void PlayEngineSound();
    void TurnSmoke(bool turn);
    void TurnOnOffVehicleControllerPanel(bool turn);

    /// Shows the panel and the camera and starts it, or hides them and parks it.
    void TakeControl(bool taken) override;
    /// Full throttle without smoke, or none.
    void Boost(bool on) override;

    /// `false` takes the wheels off and marks it as carried. Once it is let go they return on the ground.
    void TurnOffTheWheels(bool turn);
    /// Takes away the tyres' grip for good.
    void FrictionToZero();

protected:
    void Needs(References& needs) const override {
        needs("_vehicle_contr_panel", _vehicle_contr_panel)("_car_camera", _car_camera)(
            "panel_of_car_cam_rotation", panel_of_car_cam_rotation)("frontLeftWheelCollider", frontLeftWheelCollider)(
            "frontRightWheelCollider", frontRightWheelCollider)("rearLeftWheelCollider", rearLeftWheelCollider)(
            "rearRightWheelCollider", rearRightWheelCollider)("frontLeftWheelTransform", frontLeftWheelTransform)(
            "frontRightWheelTransform", frontRightWheelTransform)("rearLeftWheelTransform", rearLeftWheelTransform)(
            "rearRightWheelTransform", rearRightWheelTransform)("engineStart", engineStart)(
            "engineWorking", engineWorking)("engine_smoke", engine_smoke)("wheelsCopy", wheelsCopy);
    }
    struct Wheel {
        WheelCollider& collider;
        Object& model;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnTriggerStay(Collider& other) override;
    /// Gives a wheel its torques and moves its model to it.
    void Drive(const Wheel& wheel, float torque) const;

private:
    std::array<Wheel, 4> wheels() const;

    Ref<Body> _rigidbody;
    /// The body's drag before any carry.
    float drag_value = 0;
};

/// A car with a third axle, which brakes but hardly drives.
class SemiTrukController : public CarController {
public:
    Ref<WheelCollider> thirdLeftWheel;
    Ref<WheelCollider> thirdRightWheel;
    Ref<Object> thirdLeftWheelTransform;
    Ref<Object> thirdRightWheelTransform;

private:
    void Needs(References& needs) const override {
        CarController::Needs(needs);
        needs("thirdLeftWheel", thirdLeftWheel)("thirdRightWheel", thirdRightWheel)(
            "thirdLeftWheelTransform", thirdLeftWheelTransform)("thirdRightWheelTransform", thirdRightWheelTransform);
    }
    void OnLateFrame() override;
};

/// Makes a trailer light and takes its wheels off while its truck is carried.
class SemiTrailerScript : public Component {
public:
    Ref<Object> main_Truck;
    Ref<WheelCollider> w1;
    Ref<WheelCollider> w2;
    Ref<Object> wheelCopy;

private:
    void OnStart() override;
    void OnFrame() override;

    float mass = 0;
};

/// Keeps its object where a wheel is, for a wheel that no controller drives.
class FreeWheel : public Component {
public:
    Ref<WheelCollider> wheel;

private:
    void OnLateFrame() override;
};

}  // namespace rubble
