// The control panels for walking, driving and sailing, and the controls of the vehicle panel that are more than a
// button.
#pragma once

#include <vector>

#include "engine/ui/key_binding.h"
#include "engine/ui/pointer.h"

namespace rubble {

class ButtonDragging;
class FloatingJoystick;
class MobsController;
class VehicleDriving;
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

/// A wheel that a finger turns and that springs back. It steers in every frame in which it is live.
class SteeringWheel : public Component {
public:
    /// Takes the finger, and is turned.
    Ref<Object> UI_Element;
    /// In degrees, each way.
    float maximumSteeringAngle = 200;
    /// Degrees a second.
    float wheelReleasedSpeed = 200;
    Ref<VehicleDriving> _vehicle_driving;

    /// From -1 (left) to 1.
    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
    /// Clockwise.
    float GetAngle() const { return wheelAngle; }
    void PressEvent(const PointerEvent& event);
    void DragEvent(const PointerEvent& event);
    void ReleaseEvent(const PointerEvent& event);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { wheelAngle = 0; }
    /// From straight up, either way round.
    float AngleOf(Vec2 pointer) const;

    Vec2 centerPoint;
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
};

/// A finger that winds the wheel round while A, D or an arrow is held, and back afterwards. Its spot is on the rim.
class SteeringKeys : public KeyFinger {
public:
    Ref<SteeringWheel> wheel;

    bool ComesDown(const Input& input) override;
    bool StaysDown(const Input& input) override;
    Vec2 Move(const Input& input, const PointerEvent& finger) override;
};

/// Shows one of the ways to steer, and remembers which.
class SwitchVehicleControllers : public Component {
public:
    /// The layouts, and an icon for each.
    std::vector<Ref<Object>> v_controllers;
    std::vector<Ref<Object>> v_controllers_icons;
    Ref<VehicleDriving> _vehicle_driving;
    int curVehContrINDEX = 0;

    /// Chooses the next layout.
    void SwitchVehicleControllersMethod();
    void TurnOnCurrentControllers() { TurnOnNeededControllersByIndex(curVehContrINDEX); }
    void TurnOffAllTheControllers() { TurnOnNeededControllersByIndex(-1); }
    /// Shows a layout without choosing it.
    void TurnOnNeededControllersByIndex(int index);

private:
    void OnStart() override;
};

/// Fires the vehicle's gun while its button is held, which wakes the world.
class VehicleShootButtonScript : public Component {
public:
    Ref<VehicleDriving> veh_driving_script;
    Ref<ButtonDragging> but_drag_script;
    Ref<MobsController> mobs_contr;

    void TurnShooting(bool turn);
};

/// Sits on the vehicle panel, and shows the cars' nitro button only in a car that has nitro.
class NitroButtonSwitch : public Component {
public:
    Ref<VehicleDriving> driving;
    Ref<Object> button;

private:
    void OnEnable() override;
};

}  // namespace rubble
