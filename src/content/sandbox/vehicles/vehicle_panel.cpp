/*
 * Builds the on-screen driving controls and wires them to the player's VehicleDriving. A touch or
 * a key raises an event on a button, and the event calls a method of the driving script, the
 * layout switch or the shoot trigger. In return, the driving script and DrivingControls receive
 * the objects made here, several of which begin inactive and wait to be shown. AddVehiclePanel
 * calls the helpers in an order that counts, because later ones read fields of sandbox.driving
 * that earlier steps filled.
 */
#include "content/kit/hud.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "sandbox/hud/control_panels.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::content {
namespace {

using namespace theme;

/// Above the pedals. No car has both a gun and nitro.
Anchoring ActionPlace() { return Thumb({128, 330}, 120); }

// Drives one way for as long as the button is held: Go gets the direction on press, and
// ForceToZero gets the same one on release. The direction is only a view of its text, so pass a
// literal, as the callers here do.
HoldButton& AddDirection(VehicleDriving& driving, Parent parent, std::string name, const Anchoring& at,
                         const ButtonLook& look, std::string_view direction, std::vector<Key> keys) {
    HoldButton& button = AddHoldButton(parent, std::move(name), at, look);
    BindKeys(button, std::move(keys));
    button.onPress.Add(driving, &VehicleDriving::Go, direction);
    button.onRelease.Add(driving, &VehicleDriving::ForceToZero, direction);
    return button;
}

/// Letting go of either clears the input that they share, so the other must say again that it is held.
void Oppose(HoldButton& one, HoldButton& other) {
    // Raising onPress repeats the press without a new touch, so Go runs again with that button's
    // own direction. With left and right both held, letting go of right runs ForceToZero with "r"
    // and then Go with "l", and the steering goes left.
    const auto pressAgain = [](HoldButton& button) {
        if (button.held()) button.onPress.Raise();
    };
    // Added after AddDirection has hooked up ForceToZero, so that the clearing is listed first. In
    // the opposite order the repeated press would be wiped out at once.
    one.onRelease.Add(other, pressAgain);
    other.onRelease.Add(one, pressAgain);
}

Object& AddArrows(VehicleDriving& driving, Parent parent) {
    // The buttons stand 160 apart, at 44 and 204, so a width of 132 leaves 28 between them.
    const Vec2 size{132};
    Object& arrows = AddArea(parent, "Arrows");
    Oppose(AddDirection(driving, arrows, "SteerLeft", At(Anchor::BottomLeft, {44, 56}, size), Glass(Icon::ArrowLeft),
                        "l", {Key::A, Key::Left}),
           AddDirection(driving, arrows, "SteerRight", At(Anchor::BottomLeft, {204, 56}, size), Glass(Icon::ArrowRight),
                        "r", {Key::D, Key::Right}));
    return arrows;
}

Object& AddWheel(VehicleDriving& driving, Parent parent) {
    Object& layout = AddArea(parent, "WheelLayout", At(Anchor::BottomLeft, {70, 44}, Vec2(230)));
    Picture& picture = AddIcon(layout, "SteeringWheel", Icon::SteeringWheel, Fill(), kWhite.WithAlpha(0.9f));
    picture.catchesPointer = true;
    SteeringWheel& wheel = layout.Add<SteeringWheel>();
    wheel.UI_Element = picture.object();
    wheel._vehicle_driving = driving;

    SteeringKeys& keys = picture.object().Add<SteeringKeys>();
    keys.wheel = wheel;
    // The grip is a child of the layout and not of the picture, so it keeps its place however the
    // picture is turned.
    keys.spot = AddArea(layout, "Grip", At(Anchor::Top, {0, -30}, Vec2(10))).Get<Widget>();
    return layout;
}

SwitchVehicleControllers& AddLayouts(VehicleDriving& driving, Object& panel) {
    Object& steering = AddArea(panel, "Steering");
    SwitchVehicleControllers& layouts = steering.Add<SwitchVehicleControllers>();
    layouts._vehicle_driving = driving;
    // A braced list is evaluated from left to right, so the arrows are entry 0 and the wheel entry
    // 1. The list of icons below must keep to the same order.
    layouts.v_controllers = {AddArrows(driving, steering), AddWheel(driving, steering)};

    Button& button =
        AddButton(steering, "SwitchLayout", At(Anchor::BottomLeft, {28, 290}, Vec2(68)), {.color = kGlass});
    // Each layout's icon shows the one that the button leads to.
    layouts.v_controllers_icons = {AddIcon(button, "ToWheel", Icon::SteeringWheel, Fill(12)).object(),
                                   AddIcon(button, "ToArrows", Icon::Swap, Fill(12)).object()};
    WithKey(Key::V, button).onClick.Add(layouts, &SwitchVehicleControllers::SwitchVehicleControllersMethod);
    return layouts;
}

// Forward and reverse share an input, as left and right do, and are opposed for the same reason.
// The hand brake is a plain on and off with nothing to oppose it.
void AddPedals(VehicleDriving& driving, Object& panel, DrivingControls& controls) {
    HoldButton& forward =
        AddDirection(driving, panel, "Forward", At(Anchor::BottomRight, {-64, 48}, {128, 180}),
                     {.icon = Icon::ArrowUp, .color = kGreen.WithAlpha(0.72f)}, "f", {Key::W, Key::Up});
    HoldButton& back = AddDirection(driving, panel, "Reverse", At(Anchor::BottomRight, {-216, 48}, {116, 124}),
                                    {.icon = Icon::ArrowDown, .color = kGlass}, "b", {Key::S, Key::Down});
    Oppose(forward, back);
    HoldButton& brake = WithKey(Key::Space, AddHoldButton(panel, "Brake", Thumb({280, 244}, 96), Glass(Icon::Brake)));
    brake.onPress.Add(driving, &VehicleDriving::HandBrake, true);
    brake.onRelease.Add(driving, &VehicleDriving::HandBrake, false);
    controls.forward = forward.object();
    controls.back = back.object();
    controls.brake = brake.object();
}

/// Returns the gauge, whose parent holds the button too.
Picture& AddNitroButton(VehicleDriving& driving, Parent parent, const std::string& name, const Anchoring& at) {
    constexpr float kGaugeWidth = 9;
    const Relief ring{.radius = kRound, .ring = kGaugeWidth};
    // Track, gauge and button hang under one group that begins inactive, so showing the group
    // shows all three.
    Object& group = AddArea(parent, name + "Group", at).SetActive(false);
    AddShape(group, "Track", Fill(), kGlass, ring);
    Picture& gauge = AddShape(group, "Gauge", Fill(), kBlue, ring);
    gauge.fillMode = FillMode::Clockwise;
    // The inset is 12: the 9 of the ring and 3 of clear space, which keeps the button from
    // covering the gauge.
    HoldButton& button = WithKey(Key::Shift, AddHoldButton(group, name, Fill(kGaugeWidth + 3), Glass(Icon::Flame)));
    button.onPress.Add(driving, &VehicleDriving::NitroBoost, true);
    button.onRelease.Add(driving, &VehicleDriving::NitroBoost, false);
    return gauge;
}

// Needs controls.pedalGuard, which it dereferences as the parent of the car's button. The jet's
// button hangs on the panel itself, in a place of its own. Both answer to Shift.
void AddNitroButtons(VehicleDriving& driving, Object& panel, DrivingControls& controls) {
    controls.carNitroGauge = AddNitroButton(driving, *controls.pedalGuard, "Nitro", ActionPlace());
    // The switch sits on the panel and not on the group that it is given, since that group starts
    // inactive.
    NitroButtonSwitch& carsOnly = panel.Add<NitroButtonSwitch>();
    carsOnly.driving = driving;
    carsOnly.button = controls.carNitroGauge->object().parent();

    controls.jetNitroGauge = AddNitroButton(driving, panel, "JetNitro", Thumb({128, 140}, 132));
    controls.jetNitro = controls.jetNitroGauge->object().parent();
}

// Lets one thumb fire and aim. The button has a look script of its own, whose drags are raised
// again on the panel's look field, so sandbox.driving.look must be set before this runs.
VehicleShootButtonScript& AddShootButton(const Sandbox& sandbox, VehicleDriving& driving) {
    const ButtonLook look{.icon = Icon::Crosshair, .color = kRed.WithAlpha(0.72f), .round = true};
    HoldButton& button = WithKey(Key::MouseLeft, AddHoldButton(sandbox.hud.vehicle, "Shoot", ActionPlace(), look));
    Object& object = button.object().SetActive(false);
    // A turret listens to the look field alone.
    object.Add<LookAroundScript>().OnLook.Add(sandbox.driving.look,
                                              [](LookAroundScript& field, Vec2 drag) { field.OnLook.Raise(drag); });

    VehicleShootButtonScript& trigger = object.Add<VehicleShootButtonScript>();
    trigger.veh_driving_script = driving;
    trigger.mobs_contr = sandbox.registry;
    trigger.but_drag_script = object.Add<ButtonDragging>();
    trigger.but_drag_script->canvas = sandbox.hud.screen.Get<Canvas>();
    button.onPress.Add(trigger, &VehicleShootButtonScript::TurnShooting, true);
    button.onRelease.Add(trigger, &VehicleShootButtonScript::TurnShooting, false);
    return trigger;
}

// The prompts go into the HUD's prompt row and not into the vehicle panel. The driving script
// keeps a handle to the two buttons and to the balloon's group, which all begin hidden.
void AddPrompts(const Sandbox& sandbox, VehicleDriving& driving) {
    // The return type is spelled out because a lambda would otherwise drop the reference and
    // return the button by value.
    const auto addPrompt = [](Parent row, std::string name, const ButtonLook& look, Key key) -> Button& {
        return WithKey(key, AddButton(row, std::move(name), Sized(Hud::kPromptSize), look));
    };
    Object& row = sandbox.hud.promptRow;
    Button& getIn = addPrompt(row, "GetIn", {"Get in", Icon::SteeringWheel, kGreen}, Key::F);
    getIn.onClick.Add(driving, &VehicleDriving::GetInCar);
    driving.getInButton = getIn.object().SetActive(false);

    Button& unlock = addPrompt(row, "UnlockVehicle", {"Unlock", Icon::Video, kYellow}, Key::E);
    unlock.onClick.Add(driving, &VehicleDriving::ClaimReward);
    driving.rewardButton = unlock.object().SetActive(false);

    // Room for three prompts and the two gaps between them. A fourth balloon button would need 4
    // and 3 here.
    const Vec2 rowSize{3 * Hud::kPromptSize.x + 2 * kGap, Hud::kPromptSize.y};
    Object& burner = AddRow(row, "BalloonButtons", Sized(rowSize)).SetActive(false);
    const auto addWay = [&](std::string name, const ButtonLook& look, Key key, int way) {
        addPrompt(burner, std::move(name), look, key).onClick.Add(driving, &VehicleDriving::AirbaloonGoUp, way);
    };
    addWay("BalloonUp", {"Rise", Icon::Flame, kOrange}, Key::E, 1);
    addWay("BalloonStop", {"Hover", Icon::Pause}, Key::H, 0);
    addWay("BalloonDown", {"Sink", Icon::ArrowDown}, Key::J, -1);
    driving.airbaloons_buttons = burner;
}

}  // namespace

// Needs the on-foot controls first, because it dereferences their crosshair. Within it, the look
// field must precede AddShootButton, and the pedal guard AddNitroButtons.
void AddVehiclePanel(Sandbox& sandbox) {
    Object& panel = sandbox.hud.vehicle;
    DrivingControls& controls = sandbox.driving;
    VehicleDriving& driving = sandbox.OnPlayer<VehicleDriving>();
    driving._mobs_controller = sandbox.registry;
    driving.playerControllerPanel = sandbox.hud.onFoot;
    driving.gravity_move_but_script = sandbox.controls.take;
    AddPrompts(sandbox, driving);

    controls.look = AddLookField(panel, "VehicleLook").Add<LookAroundScript>();
    controls.stick = AddFloatingJoystick(panel, "FlightStick");
    controls.stick->object().SetActive(false);
    // A copy, so the vehicle's sight can be shown and hidden apart from the one used on foot.
    controls.crosshair = sandbox.controls.crosshair->Copy(panel).SetName("Sight").SetActive(false);
    // A thumb that just misses a pedal must not swing the camera.
    controls.pedalGuard = AddTouchArea(panel, "PedalGuard", At(Anchor::BottomRight, {}, {360, 410}));
    controls.layouts = AddLayouts(driving, panel);
    AddPedals(driving, panel, controls);
    AddNitroButtons(driving, panel, controls);

    driving.veh_panel_contr = panel.Add<PlayerVehicleControllerPanelManagerScript>();
    driving.veh_panel_contr->float_joyst = controls.stick;
    driving.veh_panel_contr->veh_shoot_but_script = AddShootButton(sandbox, driving);
    // The trigger was added to the button's own object, so this is the button to show or hide.
    controls.shoot = driving.veh_panel_contr->veh_shoot_but_script->object();

    const Anchoring corner = At(Anchor::TopRight, {-22, -22}, Hud::kPromptSize);
    WithKey(Key::F, AddButton(panel, "GetOut", corner, {"Get out", Icon::Door, kOrange}))
        .onClick.Add(driving, &VehicleDriving::GetOutCar);
}

}  // namespace rubble::content
