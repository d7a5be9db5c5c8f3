/*
 * Flies by setting the body's velocity on each frame, while the fixed step cancels gravity so that
 * the height holds. For a helicopter or jet, TakeControl swaps the controls on screen and then
 * flips isPhysicsOn, which gates all of its steps. The balloon has no pilot state; a grab suspends
 * its steering, righting and gravity cancelling.
 */
#include "sandbox/vehicles/aircraft.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/joystick.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/vehicles/nitro.h"

namespace rubble {
namespace {

/// The roll at full speed to one side, and for each degree that the nose swings in a frame.
constexpr float kBankAtFullSlide = 18;
// A swing of 2.5 degrees in one frame reaches the steepest bank by itself: 14 * 2.5 = 35.
constexpr float kBankPerDegree = 14;
constexpr float kSteepestBank = 35;
constexpr float kBankRate = 5;
/// The burner goes out when the player is farther away than this.
constexpr float kBalloonRange = 20;

/// The velocity is set once a frame, so without this it would sink a little in every physics step.
void CancelGravity(Body& body) {
    // As an acceleration it is independent of mass. A body without gravity is skipped, or it would
    // be driven upwards.
    if (body.usesGravity()) body.AddForce(-body.game().physics().gravity(), ForceMode::Acceleration);
}

}  // namespace

void Rotor2RotationScript::OnFrame() {
    if (!rotate) return;
    rotor1->Rotate({0, rotation_speed, 0});
    rotor11->Rotate({0, -rotation_speed, 0});
    rotor2->Rotate({0, 0, rotation_speed});
}

void HelicopterController::TurnOnOffVehicleControllerPanel(bool turn) {
    turn ? helicopter_engine_sound->Play() : helicopter_engine_sound->Stop();
    turn ? vehicle_controller->TurnOffAllTheControllers() : vehicle_controller->TurnOnCurrentControllers();
    for (const Ref<Object>& part :
         {_vehicle_contr_panel, _shoot_Button, helicopter_crosshair, joystick_controller, _car_camera}) {
        part->SetActive(turn);
    }
    for (const Ref<Object>& part :
         {Ref(vehicle_controller->object()), forwardGoBut, backGoBut, protect_panel, hand_breaker}) {
        part->SetActive(!turn);
    }
    // Both look fields turn the aircraft itself, not a camera object.
    _shoot_Button->Get<LookAroundScript>()->Camera = panel_of_car_cam_rotation->Camera = object();
    if (const auto nitro = Get<JetNitroBoostScript>()) nitro->TurnNitroBoostBut(turn);
}

void HelicopterController::TakeControl(bool taken) {
    TurnOnOffVehicleControllerPanel(taken);
    TurnPhysics(!taken);
}

void HelicopterController::TurnPhysics(bool turn) {
    isPhysicsOn = turn;
    const Vec3 angles = object().eulerAngles();
    // Roll is always dropped, but pitch only when physics takes over: (20, 90, 5) becomes (0, 90,
    // 0) then, and (20, 90, 0) when control is taken.
    object().SetEulerAngles({turn ? 0 : angles.x, angles.y, 0});
    _helicopter_body->SetLocalRotation({});
    // Without this, the first Bank in flight would count any turn made while parked as one frame's
    // swing.
    lastYaw_ = angles.y;
    if (rotors_Controller) rotors_Controller->rotate = !turn;
}

void HelicopterController::DriveItWithDirection(Vec3 dir) {
    if (isPhysicsOn) return;
    // Swaps y and z, since forward is z in the object's own axes: (0, 1, 0) becomes (0, 0, 1).
    controller->SetVelocity(object().DirectionToWorld({dir.x, dir.z, dir.y}) * realSpeed * game().deltaTime());
}

void HelicopterController::OnFixedStep() {
    if (!isPhysicsOn) CancelGravity(*controller);
}

void HelicopterController::OnFrame() {
    if (isPhysicsOn) return;
    // With the stick control off, neither stick nor nitro sets a velocity here, which leaves
    // DriveItWithDirection to a bot.
    if (isItJoistickMoving) DriveItWithDirection({isNitroPowerOn ? Vec2(0, 1) : joystick->direction(), 0});
    Bank();
}

void HelicopterController::Bank() {
    const float yaw = object().eulerAngles().y;
    // Takes the short way round, so a yaw going from 359 to 1 is a swing of 2, not -358.
    const float swing = DeltaAngle(std::exchange(lastYaw_, yaw), yaw);
    const float slide = Dot(Normalized(controller->velocity()), object().right());
    // Sliding fully right while swinging 1 degree gives 18 + 14 = 32; at 2 degrees the sum is 46
    // and is held to 35.
    const float roll = std::clamp(slide * kBankAtFullSlide + swing * kBankPerDegree, -kSteepestBank, kSteepestBank);
    // A 0.02 s frame covers a tenth of the remaining way, and one of 0.2 s or more covers it all.
    const float share = Clamp01(kBankRate * game().deltaTime());
    _helicopter_body->SetLocalRotation(Slerp(_helicopter_body->localRotation(), Euler(0, 0, -roll), share));
}

void airbaloonflightscript::FlightDir(int way) {
    direction.y = static_cast<float>(way);
    way == 1 ? fire_sound->Play() : fire_sound->Stop();
    way == 1 ? fire_particles->Play() : fire_particles->Stop();
}

void airbaloonflightscript::OnFixedStep() {
    if (!is_grabbed_with_GravityGun) CancelGravity(*controller);
}

void airbaloonflightscript::OnFrame() {
    // FlightDir(0) clears direction.y, so this fires once for each departure. It comes before the
    // grab test, so a held balloon's burner goes out too.
    if (direction.y != 0 && Distance(object().position(), _player_transform->position()) > kBalloonRange) FlightDir(0);
    if (is_grabbed_with_GravityGun) return;
    if (object().rotation() != Quat()) object().SetRotation({});
    // Written even at direction 0, so hovering wipes out sideways drift and any push.
    controller->SetVelocity(kUp * direction.y * realSpeed * game().deltaTime());
}

}  // namespace rubble
