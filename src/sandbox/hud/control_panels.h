// The control panels for walking, driving and sailing, and the buttons on them that follow a finger.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace rubble {

class Animator;
class Button;
class Canvas;
class FloatingJoystick;
class GravityGun;
class LookAroundScript;
class VehicleShootButtonScript;

/// Sits on every control panel, and lets go of its controls for the player.
class PlayerVehicleControllerPanelManagerScript : public Component {
public:
    /// Either may be none.
    Ref<FloatingJoystick> float_joyst;
    Ref<VehicleShootButtonScript> veh_shoot_but_script;

    void SetOffJoystic();
    void SetUpShootButtinInGetOut();
};

/// Closes the windows that should not outlast what its object stands for: the lists of weapons and tools are not left
/// open under the death panel, to be found there after Continue.
class WindowsCloser : public Component {
public:
    std::vector<Ref<Object>> windows;

private:
    void OnEnable() override;
};

/// Shows one control panel in place of another, and lets go of the walking stick whenever its panel goes.
class PanelSwitcher : public Component {
public:
    Ref<Object> PlayerPanel;
    Ref<Object> VehiclePanel;
    Ref<Object> BoatPanel;
    bool wasPlayerPanelActive = true;

    void PlayerToVehicle(bool turn);
    void PlayerToBoat(bool turn);

private:
    void OnFrame() override;
};

/// Makes a button follow the finger that drags it. With a look field beside it, one thumb both fires and aims.
class ButtonDragging : public Component, public rubble::DragHandler {
public:
    Ref<Canvas> canvas;
    /// Where it rests, as its widget's offset, which holds when the window changes size.
    Vec2 initPosition;
    bool is_init_pos_settedUp = false;
    Ref<LookAroundScript> button_look_around_script;

    /// Called for the drags on its own object.
    void DragHandler(const PointerEvent& event);
    void StartMoving() {}
    /// Puts the button back.
    void FinishMoving();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& event) override { DragHandler(event); }
};

/// The button that makes the gravity gun hold what is aimed at, for as long as it is down.
class GravityMoveButtonScript : public Component {
public:
    Ref<ButtonDragging> but_drag_script;
    Ref<GravityGun> gravity_gun_script;
    Ref<Animator> anim;
    Ref<Button> weaponBut;
    Ref<Button> non_weaponBut;

    void TakeMode(bool turn);
};

}  // namespace rubble
