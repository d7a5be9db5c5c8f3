#include "sandbox/hud/control_panels.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/weapons/gravity_gun.h"

namespace rubble {

void PlayerVehicleControllerPanelManagerScript::SetOffJoystic() {
    if (float_joyst) float_joyst->FakeOnPointerUp();
}

void PlayerVehicleControllerPanelManagerScript::SetUpShootButtinInGetOut() {
    if (veh_shoot_but_script) veh_shoot_but_script->TurnShooting(false);
}

void WindowsCloser::OnEnable() {
    for (const Ref<Object>& window : windows) {
        if (window) window->SetActive(false);
    }
}

void PanelSwitcher::PlayerToVehicle(bool turn) {
    PlayerPanel->SetActive(!turn);
    VehiclePanel->SetActive(turn);
}

void PanelSwitcher::PlayerToBoat(bool turn) {
    PlayerPanel->SetActive(!turn);
    BoatPanel->SetActive(turn);
}

void PanelSwitcher::OnFrame() {
    const bool wasActive = std::exchange(wasPlayerPanelActive, PlayerPanel->active());
    if (!wasActive || PlayerPanel->active()) return;
    if (const auto manager = PlayerPanel->Get<PlayerVehicleControllerPanelManagerScript>()) manager->SetOffJoystic();
}

void ButtonDragging::DragHandler(const PointerEvent& event) {
    if (!is_init_pos_settedUp) return;
    if (const std::optional<Vec2> point = canvas->ScreenToLocal(event.position)) {
        object().SetPosition(canvas->object().PointToWorld({*point, 0}));
    }
}

void ButtonDragging::FinishMoving() {
    if (is_init_pos_settedUp) Get<Widget>()->SetOffset(initPosition);
}

void ButtonDragging::OnStart() {
    initPosition = Get<Widget>()->offset();
    is_init_pos_settedUp = true;
    button_look_around_script = Get<LookAroundScript>();
}

void ButtonDragging::OnFrame() {
    // A resting place of nothing at all is taken for one not laid out yet, and read again until it is.
    constexpr float kZeroLengthSquared = 1e-10f;
    if (glm::dot(initPosition, initPosition) < kZeroLengthSquared) initPosition = Get<Widget>()->offset();
    is_init_pos_settedUp = true;
}

void ButtonDragging::OnDisable() {
    FinishMoving();
    if (button_look_around_script) button_look_around_script->isPressed = false;
}

void GravityMoveButtonScript::TakeMode(bool turn) {
    if (!turn) but_drag_script->FinishMoving();
    turn ? gravity_gun_script->Take() : gravity_gun_script->Put();
    anim->SetTrigger(turn ? "take" : "put");
    weaponBut->interactable = non_weaponBut->interactable = !turn;
}

}  // namespace rubble
