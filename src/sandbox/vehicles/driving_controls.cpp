/*
 * Swaps the control panels and turns fingers and keys into steering, firing and a choice of
 * layout. A press on the wheel notes the hub and the starting angle, drags add up the change of
 * angle, and the wheel's frame hands the sum to `VehicleDriving` as a share of the maximum. Keys
 * do not steer directly: they move a finger round the same wheel, so both kinds of input share one
 * path.
 */
#include "sandbox/vehicles/driving_controls.h"

#include <utility>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/ui/joystick.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/nitro.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {

void PlayerVehicleControllerPanelManagerScript::SetOffJoystic() {
    if (float_joyst) float_joyst->FakeOnPointerUp();
}

void PlayerVehicleControllerPanelManagerScript::SetUpShootButtinInGetOut() {
    if (veh_shoot_but_script) veh_shoot_but_script->TurnShooting(false);
}

// `BoatPanel` stays as it was, so one kind of ride has to be ended before the other begins.
void PanelSwitcher::PlayerToVehicle(bool turn) {
    PlayerPanel->SetActive(!turn);
    VehiclePanel->SetActive(turn);
}

void PanelSwitcher::PlayerToBoat(bool turn) {
    PlayerPanel->SetActive(!turn);
    BoatPanel->SetActive(turn);
}

void PanelSwitcher::OnFrame() {
    // The exchange yields the last frame's state, so the stick is let go once, in the frame that
    // finds the panel newly hidden, whoever hid it.
    const bool wasActive = std::exchange(wasPlayerPanelActive, PlayerPanel->active());
    if (!wasActive || PlayerPanel->active()) return;
    if (const auto manager = PlayerPanel->Get<PlayerVehicleControllerPanelManagerScript>()) manager->SetOffJoystic();
}

namespace {

/// Within this many pixels of the hub a finger has no leverage.
constexpr float kDeadZone = 20;
/// The degrees that keys wind the wheel in a frame, and how near to the centre they let it go.
constexpr float kKeyWinding = 14;
constexpr float kCentred = 1;

float SteeredSide(const Input& input) {
    const bool right = input.IsHeld(Key::D) || input.IsHeld(Key::Right);
    const bool left = input.IsHeld(Key::A) || input.IsHeld(Key::Left);
    // Both sides held together cancel out (1 - 1 = 0) and count as no key.
    return static_cast<float>(right - left);
}

}  // namespace

void SteeringWheel::OnStart() {
    PointerRelay& relay = UI_Element->GetOrAdd<PointerRelay>();
    relay.onDown.Add(*this, &SteeringWheel::PressEvent);
    relay.onDrag.Add(*this, &SteeringWheel::DragEvent);
    relay.onUp.Add(*this, &SteeringWheel::ReleaseEvent);
}

void SteeringWheel::PressEvent(const PointerEvent& event) {
    wheelBeingHeld = true;
    // Must come before `AngleOf`, which measures from this point.
    centerPoint = UI_Element->position();
    wheelPrevAngle = AngleOf(event.position);
}

void SteeringWheel::DragEvent(const PointerEvent& event) {
    const float angle = AngleOf(event.position);
    // The angle is stored even inside the dead zone; otherwise the wheel would jump by all that
    // was swept there once the finger left it.
    const float turn = angle - std::exchange(wheelPrevAngle, angle);
    if (Distance(event.position, centerPoint) <= kDeadZone) return;
    // Angles grow downwards on both sides, so the left side is negated: 80 to 90 on the right and
    // 90 to 80 on the left both add 10 clockwise.
    wheelAngle += event.position.x > centerPoint.x ? turn : -turn;
    wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
}

void SteeringWheel::ReleaseEvent(const PointerEvent& event) {
    DragEvent(event);
    wheelBeingHeld = false;
}

float SteeringWheel::AngleOf(Vec2 pointer) const {
    const Vec2 spoke = pointer - centerPoint;
    return std::atan2(std::abs(spoke.x), spoke.y) * kRadToDeg;
}

void SteeringWheel::OnFrame() {
    if (!wheelBeingHeld) wheelAngle = MoveTowards(wheelAngle, 0, wheelReleasedSpeed * game().deltaTime());
    UI_Element->SetLocalEulerAngles({0, 0, -wheelAngle});
    _vehicle_driving->SteeringWheelTurn(GetClampedValue());
}

bool SteeringKeys::ComesDown(const Input& input) { return SteeredSide(input) != 0; }

// Once the keys are up, the finger stays to wind the wheel back, and leaves the last degree to the
// spring.
bool SteeringKeys::StaysDown(const Input& input) { return ComesDown(input) || std::abs(wheel->GetAngle()) > kCentred; }

Vec2 SteeringKeys::Move(const Input& input, const PointerEvent& finger) {
    // With no key held the target is 0. At 195 of 200 with right held, 5 is missing and the finger
    // moves 5; from 0 it moves the full 14.
    const float missing = SteeredSide(input) * wheel->maximumSteeringAngle - wheel->GetAngle();
    if (std::abs(missing) < kCentred) return finger.position;
    const Vec3 hub = object().position();
    return hub + Euler(0, 0, -std::clamp(missing, -kKeyWinding, kKeyWinding)) * (Vec3(finger.position, hub.z) - hub);
}

void SwitchVehicleControllers::OnStart() {
    // A stored choice that names no layout shows none, until the switch button starts again from the first.
    curVehContrINDEX = game().prefs().GetInt(keys::kVehicleControls);
    TurnOnCurrentControllers();
}

void SwitchVehicleControllers::SwitchVehicleControllersMethod() {
    // A layout that is hidden may stop sending values, so its last one must not linger.
    _vehicle_driving->SteeringWheelTurn(0);
    const bool hasNext = curVehContrINDEX >= 0 && curVehContrINDEX < std::ssize(v_controllers) - 1;
    curVehContrINDEX = hasNext ? curVehContrINDEX + 1 : 0;
    game().prefs().SetInt(keys::kVehicleControls, curVehContrINDEX);
    TurnOnCurrentControllers();
}

void SwitchVehicleControllers::TurnOnNeededControllersByIndex(int index) {
    // The icons share the index, so there must be one for each layout. An index outside the list,
    // such as -1, hides them all.
    for (int i = 0; i < std::ssize(v_controllers); ++i) {
        v_controllers[i]->SetActive(i == index);
        v_controllers_icons[i]->SetActive(i == index);
    }
}

void VehicleShootButtonScript::TurnShooting(bool turn) {
    if (turn) {
        veh_driving_script->StartVehicleShooting();
        but_drag_script->StartMoving();
        mobs_contr->TurnOnSmthActive();
    } else {
        veh_driving_script->StopVehicleShooting();
        but_drag_script->FinishMoving();
    }
}

// Read as the panel comes on, so the vehicle must be set before. Jets do not count, as theirs is
// another class.
void NitroButtonSwitch::OnEnable() { button->SetActive(driving->vehicle && driving->vehicle->Has<NitroBoostScript>()); }

}  // namespace rubble
