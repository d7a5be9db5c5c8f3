/*
 * Keeps drive, steering and brake inputs and applies them to the wheel colliders in the late
 * frame, then moves the visible wheels to match. Most commands only change those inputs, so they
 * take effect at the next late frame. Carrying swaps the real wheels for wheelsCopy, and touching
 * the ground after release swaps them back. The truck extends the same update with a third axle,
 * and the trailer polls its truck's carried flag.
 */
#include "sandbox/vehicles/car_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr float kIgnitionSeconds = 0.4f;
constexpr float kNudge = 0.03f;
constexpr float kThirdAxleShare = 0.01f;
constexpr float kCarriedTrailerMass = 1;

}  // namespace

void CarController::Go(std::string_view direction) {
    // The axes are independent, so "f" and "r" combine, while "f" and "b" overwrite each other and
    // the last one wins.
    if (direction == "f") verticalInput = 1;
    if (direction == "b") verticalInput = -1;
    if (direction == "r") horizontalInput = 1;
    if (direction == "l") horizontalInput = -1;
}

void CarController::ForceToZero(std::string_view direction) {
    // Either direction clears the whole axis: releasing "b" also ends a drive set by "f".
    if (direction == "f" || direction == "b") verticalInput = 0;
    if (direction == "r" || direction == "l") horizontalInput = 0;
}

// Overwrites both axes, including a throttle or steering that is being held.
void CarController::ChangeInputForRocketBoost(bool turn) { verticalInput = horizontalInput = turn ? 0 : kNudge; }

void CarController::TurnKinematic(bool parked) {
    // Parking relies on this brake alone to hold the car; OnLateFrame turns it into brake torque.
    isBreaking = parked;
    TurnSmoke(!parked);
    // Or whoever gets out again at once would leave the engine running.
    CancelCalls(&CarController::PlayEngineSound);
    if (parked) return engineWorking->Stop();
    _rigidbody->SetKinematic(false);
    engineStart->Play();
    // The running sound waits 0.4 s so that the ignition sound is heard first.
    After(kIgnitionSeconds, &CarController::PlayEngineSound);
}

void CarController::PlayEngineSound() {
    // This runs from a delayed call, by which time the source may be gone.
    if (engineWorking) engineWorking->Play();
}

void CarController::TurnSmoke(bool turn) { turn ? engine_smoke->Play() : engine_smoke->Stop(); }

void CarController::TurnOnOffVehicleControllerPanel(bool turn) {
    _vehicle_contr_panel->SetActive(turn);
    if (turn) _vehicle_contr_panel->Get<PlayerVehicleControllerPanelManagerScript>()->SetOffJoystic();
    panel_of_car_cam_rotation->Camera = _car_camera;
    _car_camera->SetActive(turn);
}

void CarController::TakeControl(bool taken) {
    TurnOnOffVehicleControllerPanel(taken);
    TurnKinematic(!taken);
}

void CarController::Boost(bool on) {
    // Ending a boost zeroes the throttle, even if it was already on before the boost.
    on ? Go("f") : ForceToZero("f");
    TurnSmoke(!on);
}

void CarController::TurnOffTheWheels(bool turn) {
    for (const Wheel& wheel : wheels()) {
        wheel.collider.object().SetActive(turn);
        wheel.model.SetActive(turn);
    }
    wheelsCopy->SetActive(!turn);
    // Putting the wheels back does not clear this flag. Whoever lets the car go must do so,
    // because OnTriggerStay waits for it.
    if (!turn) isGrabbedWithGravityGun = true;
}

void CarController::FrictionToZero() {
    // Only the first call does the work. The old curve values are not kept, so nothing here can
    // restore them.
    if (std::exchange(isFrictionZero, true)) return;
    for (const Wheel& wheel : wheels()) {
        for (FrictionCurve* curve : {&wheel.collider.forwardFriction, &wheel.collider.sidewaysFriction}) {
            curve->extremumSlip = curve->extremumValue = 0;
        }
    }
}

void CarController::OnCreate() { _rigidbody = Get<Body>(); }

// Read before any carry can change it, and given back when the wheels return.
void CarController::OnStart() { drag_value = _rigidbody->drag(); }

void CarController::OnLateFrame() {
    // Must be set before the loop below, since Drive reads it for each wheel.
    currentbreakForce = isBreaking ? breakForce : 0;
    // With a maximum of 30, an input of -1 steers to -30 and the nudge of 0.03 to 0.9.
    currentSteerAngle = maxSteerAngle * horizontalInput;
    frontLeftWheelCollider->steerAngle = frontRightWheelCollider->steerAngle = currentSteerAngle;
    for (const Wheel& wheel : wheels()) Drive(wheel, motorForce * verticalInput);
}

void CarController::OnTriggerStay(Collider& other) {
    // TurnOffTheWheels switches all four wheels together, so the front left one answers for the
    // rest.
    if (isGrabbedWithGravityGun || frontLeftWheelCollider->object().activeSelf()) return;
    if (!other.object().HasTag(tags::kGround)) return;
    TurnOffTheWheels(true);
    _rigidbody->SetDrag(drag_value);
}

void CarController::Drive(const Wheel& wheel, float torque) const {
    wheel.collider.SetMotorTorque(torque);
    wheel.collider.brakeTorque = currentbreakForce;
    // The collider's pose is copied to the model, so the visible wheel shows its steering, spin
    // and suspension.
    wheel.model.SetPose(wheel.collider.worldPose());
}

// Follows all eight references on each call, so each must be set. The pairs only borrow the
// objects.
std::array<CarController::Wheel, 4> CarController::wheels() const {
    return {{{*frontLeftWheelCollider, *frontLeftWheelTransform},
             {*frontRightWheelCollider, *frontRightWheelTransform},
             {*rearLeftWheelCollider, *rearLeftWheelTransform},
             {*rearRightWheelCollider, *rearRightWheelTransform}}};
}

void SemiTrukController::OnLateFrame() {
    // Goes first because it works out currentbreakForce, which Drive then applies to the third
    // axle at full strength.
    CarController::OnLateFrame();
    // At full throttle with a motorForce of 1000, each third-axle wheel gets 10 and each of the
    // other four gets 1000.
    const float torque = motorForce * verticalInput * kThirdAxleShare;
    Drive({*thirdLeftWheel, *thirdLeftWheelTransform}, torque);
    Drive({*thirdRightWheel, *thirdRightWheelTransform}, torque);
}

// Kept so that the trailer gets its own weight back after a carry.
void SemiTrailerScript::OnStart() { mass = Get<Body>()->mass(); }

void SemiTrailerScript::OnFrame() {
    // An evil truck has no controller.
    const Ref<CarController> truck = main_Truck ? main_Truck->Get<CarController>() : nullptr;
    // A missing truck, or one without a controller, counts as not carried.
    const bool carried = truck && truck->isGrabbedWithGravityGun;
    if (carried == wheelCopy->activeSelf()) return;
    Get<Body>()->SetMass(carried ? kCarriedTrailerMass : mass);
    w1->object().SetActive(!carried);
    w2->object().SetActive(!carried);
    wheelCopy->SetActive(carried);
}

// Copies position and rotation together, after the frame's other updates.
void FreeWheel::OnLateFrame() { object().SetPose(wheel->worldPose()); }

}  // namespace rubble
