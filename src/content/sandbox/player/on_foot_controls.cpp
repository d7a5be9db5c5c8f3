/*
 * Builds the controls used on foot: look field, stick, jump button, crosshair, weapon and tool
 * slots, and the buttons that fire, take, reload, throw and erase. AddWalkingControls and
 * AddWeaponControls are the entry points; they create widgets under the on-foot panel, bind them
 * to scripts on the player or to managers, and store what later code needs in sandbox.controls and
 * the hub. The player's CharacterController must exist before the walking controls, and the look
 * field before the stick.
 */
#include "content/kit/hud.h"
#include "content/kit/windows.h"
#include "content/sandbox/player/player.h"
#include "content/sandbox/player/weapon_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "sandbox/hud/control_panels.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/hud/readouts.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/player_motion.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::content {
namespace {

using namespace theme;

constexpr float kWalkingSpeed = 15;

Anchoring FirePlace() { return Thumb({150, 130}, 132); }
Anchoring JumpPlace() { return Thumb({302, 88}, 116); }
/// Taking, throwing, reloading and erasing share a place: no weapon does two of them.
Anchoring SecondActionPlace() { return Thumb({262, 228}, 88); }

Object& AddCrosshair(Parent parent) {
    constexpr float kReach = 15;
    const Relief edged{.radius = kRound, .outline = 1.5f, .outlineColor = kInk.WithAlpha(0.8f)};
    Object& crosshair = AddArea(parent, "Crosshair", Sized(Vec2(40)));
    AddShape(crosshair, "Dot", Sized(Vec2(7.5f)), kWhite, edged);
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // A tick is 6.5 thick and 13.5 long, stretched along its own direction: for (1, 0) the
        // size is 13.5 by 6.5. Its centre is 15 out, so it runs from 8.25 to 21.75 and leaves a
        // gap around the dot.
        AddShape(crosshair, "Tick", At(Anchor::Center, way * kReach, 6.5f + glm::abs(way) * 7.0f), kWhite, edged);
    }
    return crosshair;
}

// Makes drags on the given field turn the player object. The look field uses it, and so do the
// hold buttons that aim.
LookAroundScript& AddPlayerLook(const Sandbox& sandbox, Object& field) {
    LookAroundScript& look = field.Add<LookAroundScript>();
    look.Camera = sandbox.player;
    return look;
}

void AddMoveField(Sandbox& sandbox, Object& fields) {
    sandbox.controls.stick = AddFloatingJoystick(fields, "Stick");
    MovingScript& moving = sandbox.controls.stick->object().Add<MovingScript>();
    moving.joystick = sandbox.controls.stick;
    // Taken from the player, where AddPlayerRig put it.
    moving.controller = sandbox.player.Get<CharacterController>();
    moving.realSpeed = kWalkingSpeed;
    moving.stepSound =
        AddSound(moving.object(), "FootstepsLoop", {.volume = 0.6f, .pitch = 1.2f, .loop = true, .positional = false});
    // Set by AddWalkingControls just before this call; with the order swapped, the mover would get
    // an empty look script.
    moving.look_around_script = sandbox.controls.look;
    sandbox.OnPlayer<PlayerBodyMovementController>()._moving_script = moving;
}

void AddJumpButton(const Sandbox& sandbox) {
    constexpr float kGaugeWidth = 8;
    const Relief ring{.radius = kRound, .ring = kGaugeWidth};
    Object& group = AddArea(sandbox.hud.onFoot, "JumpGroup", JumpPlace());
    AddShape(group, "FuelTrack", Fill(), kGlass, ring);
    Picture& fuel = AddShape(group, "Fuel", Fill(), kOrange, ring);
    fuel.fillMode = FillMode::Clockwise;
    sandbox.OnPlayer<PlayerManager>().jetpack_radial_image = fuel;

    // The button is inset by 11, the ring's width of 8 plus a gap of 3, so the fuel gauge stays
    // visible around it.
    HoldButton& jump = WithKey(Key::Space, AddHoldButton(group, "Jump", Fill(kGaugeWidth + 3), Glass(Icon::Jump)));
    // Press and release are bound apart because holding the button works the jetpack as well as
    // the jump.
    jump.onPress.Add(sandbox.OnPlayer<JumpingAndJetpack>(), &JumpingAndJetpack::Jump);
    jump.onRelease.Add(sandbox.OnPlayer<JumpingAndJetpack>(), &JumpingAndJetpack::JumpButtonUp);
}

/// Lets the finger that holds a button also aim.
ButtonDragging& MakeAiming(const Sandbox& sandbox, HoldButton& button) {
    // The button gets a look script of its own, separate from the look field's, so a finger that
    // starts on the button can still turn the player.
    AddPlayerLook(sandbox, button.object());
    ButtonDragging& dragging = button.object().Add<ButtonDragging>();
    dragging.canvas = sandbox.hud.screen.Get<Canvas>();
    return dragging;
}

// What sets one slot apart from the other. The name is a prefix: "Weapon" yields WeaponGroup,
// WeaponSlot, WeaponList, WeaponAmmo and WeaponWindow.
struct SlotLook {
    // Passed to the selector when the slot is pressed.
    int number;
    std::string name;
    std::string title;
    Key key;
    Key listKey;
    /// -1 to the left of the middle, 1 to the right.
    float side;
    // Columns, then rows, of the card window.
    IVec2 cards;
};
// The widgets are references to objects in the scene, but the slot is a value that
// AddWeaponControls copies into the controls.
struct SlotParts {
    Object& group;
    Button& button;
    Text& counter;
    OnFootControls::Slot slot;
};

WindowParts AddCardWindow(const Sandbox& sandbox, const SlotLook& look, OnFootControls::Slot& slot) {
    const Vec2 cardSize{150, 172};
    const Vec2 frame{48, 132};
    // Each card brings its own gap, and the frame is added once: for 3 by 1 cards the window is 3
    // * (150 + kGap) + 48 wide and 172 + kGap + 132 tall.
    const Vec2 size = Vec2(look.cards) * (cardSize + kGap) + frame;
    const WindowParts window =
        AddWindow(sandbox.hud.windows, look.name + "Window", {.title = look.title, .size = size});
    // The key that opens the list is bound to the close button too, so the same key can close it.
    window.close->object().Add<KeyBinding>(std::vector{look.listKey});
    slot.window = window.root.SetActive(false);
    slot.cards = AddGrid(window.body, "Cards", Fill(kGap / 2), cardSize, look.cards.x);
    return window;
}

// Both slots are laid over the same 440 wide area at the bottom and stay apart by their side.
SlotParts AddSlot(const Sandbox& sandbox, const SlotLook& look) {
    Object& group = AddArea(sandbox.hud.onFoot, look.name + "Group", At(Anchor::Bottom, {0, 18}, {440, 100}));
    const auto place = [&](Vec2 offset, Vec2 size) {
        // The side mirrors the offset: 60 becomes -60 for weapons and 60 for tools. With their
        // widths, the slot button covers 10 to 110 from the middle, the list button 122 to 182 and
        // the counter 124 to 220.
        return At(Anchor::Bottom, {look.side * offset.x, offset.y}, size);
    };
    OnFootControls::Slot slot;

    Button& button = AddButton(group, look.name + "Slot", place({60, 0}, Vec2(100)), {.color = kGlass});
    slot.icons = AddArea(button, "Icons", Fill(6));
    slot.highlight = AddHighlight(button, "Highlight");
    WithKey(look.key, button)
        .onClick.Add(sandbox.Manager<ChoosingWeapon>(), &ChoosingWeapon::Turn_Cur_Weapon_After_GravityWeapon,
                     look.number);

    const ButtonLook opener{.icon = Icon::ChevronUp, .color = kGlass};
    // AddCardWindow also writes the window and the card grid into the slot, so it has to run
    // before the slot is returned.
    WithKey(look.listKey, AddButton(group, look.name + "List", place({152, 0}, {60, 52}), opener))
        .onClick.Add(AddCardWindow(sandbox, look, slot).root, &Object::SetActive, true);

    Text& counter = AddCounter(group, look.name + "Ammo", place({172, 66}, {96, 36}), Icon::Bullet);
    // The text sits inside the counter's own object together with the bullet icon; hiding the
    // parent hides both. AddWeaponControls hands that same parent to the selector.
    counter.object().parent()->SetActive(false);
    return {group, button, counter, slot};
}

void AddFireButton(Sandbox& sandbox, ChoosingWeapon& selector) {
    const ButtonLook look{.icon = Icon::Crosshair, .color = kRed.WithAlpha(0.72f), .round = true};
    HoldButton& fire = WithKey(Key::MouseLeft, AddHoldButton(sandbox.hud.onFoot, "Fire", FirePlace(), look));
    fire.onPress.Add(selector, &ChoosingWeapon::Hit_Weapon);
    fire.onRelease.Add(selector, &ChoosingWeapon::StopHitting);
    // Releasing ends two things, the shooting and the aiming drag, so it has a second listener.
    fire.onRelease.Add(MakeAiming(sandbox, fire), &ButtonDragging::FinishMoving);
    sandbox.controls.fire = fire;
}

GravityMoveButtonScript& AddTakeButton(Sandbox& sandbox) {
    constexpr Color kUnlit = kWhite.WithAlpha(0.5f);
    HoldButton& button =
        WithKey(Key::MouseRight, AddHoldButton(sandbox.hud.onFoot, "Take", SecondActionPlace(), Glass(Icon::Grab)));
    // The button starts hidden, and the icon inside it is found by name to get an animator of its
    // own.
    Object& icon = *button.object().SetActive(false).Find("Icon");
    icon.Get<Picture>()->color = kUnlit;
    // Both clips hold a single colour, so the icon stays lit or unlit until the other trigger
    // comes.
    icon.Add<Animator>(AnimatorController()
                           .HoldOn("lightOn", Clip().Field("", &Picture::color, {{0, kYellow}}))
                           .HoldOn("lightOff", Clip().Field("", &Picture::color, {{0, kUnlit}})));
    sandbox.controls.takeIcon = icon;

    GravityMoveButtonScript& take = button.object().Add<GravityMoveButtonScript>();
    take.but_drag_script = MakeAiming(sandbox, button);
    // "take" grows the button to 1.25 and holds it there; "put" starts from 1.25, so the return to
    // normal size shows no jump.
    take.anim = button.object().Add<Animator>(AnimatorController()
                                                  .HoldOn("take", Clip(0.15f).Scale("", {{1, 1.25f, Ease::OutBack}}))
                                                  .PlayOn("put", Clip(0.15f).Scale("", {{0, 1.25f}, {1, 1}})));
    // One method serves both ends of the press, told apart by the flag.
    button.onPress.Add(take, &GravityMoveButtonScript::TakeMode, true);
    button.onRelease.Add(take, &GravityMoveButtonScript::TakeMode, false);
    return take;
}

// The three buttons lie at the same place as Take, so at most one of them should be showing at a
// time.
void AddSecondActions(Sandbox& sandbox, ChoosingWeapon& selector, UImanagerScript& hub) {
    Object& panel = sandbox.hud.onFoot;
    Button& reload = WithKey(Key::R, AddButton(panel, "Reload", SecondActionPlace(), Glass(Icon::Reload)));
    reload.onClick.Add(selector, &ChoosingWeapon::Reload);
    sandbox.controls.reload = reload.object().SetActive(false);

    // The group stays active for the hub to switch, while the button inside it follows the hammer.
    // The two conditions need two objects.
    hub.ThrowButton = AddArea(panel, "ThrowGroup", SecondActionPlace());
    Button& toss = WithKey(Key::G, AddButton(*hub.ThrowButton, "Throw", Fill(), Glass(Icon::Throw)));
    toss.onClick.Add(selector, &ChoosingWeapon::Throw_Weapon);
    ShowWithWeapon(sandbox, weapon_names::kHammer, toss.object());

    hub.DestroyButton = AddArea(panel, "EraseGroup", SecondActionPlace()).SetActive(false);
    sandbox.controls.erase =
        WithKey(Key::MouseRight, AddHoldButton(*hub.DestroyButton, "Erase", Fill(), Glass(Icon::Trash)));
}

// Links the selector with the player's manager, the mob registry and the weapon HUD, and picks the
// starting weapon.
ChoosingWeapon& AddSelector(const Sandbox& sandbox) {
    ChoosingWeapon& selector = sandbox.Manager<ChoosingWeapon>();
    // The starting weapon is switched on and is also the one to fall back to; the basic tool is
    // just remembered, not activated.
    selector.cur_Weapon = selector.basic_weapon = sandbox.Weapon(selector.cur_Weapon_name).SetActive(true);
    selector.basic_nonweapon = sandbox.Weapon(selector.cur_NonWeapon_name);
    selector._mobs_controller = sandbox.registry;
    sandbox.OnPlayer<PlayerManager>()._choosing_weapons_script = selector;
    sandbox.Manager<WeaponHud>().selector = selector;
    return selector;
}

}  // namespace

void AddWalkingControls(Sandbox& sandbox) {
    // First among the panel's children, so the touch fields come before the buttons in the order
    // and do not lie over them. AddHudHub finds this object by its name.
    Object& fields = AddArea(sandbox.hud.onFoot, "PlayerInput").SetSiblingIndex(0);
    sandbox.controls.look = AddPlayerLook(sandbox, AddLookField(fields, "Look"));
    sandbox.controls.look->isItPlayer = true;
    AddMoveField(sandbox, fields);
    // Gets the objects of both fields, which is why it is filled after the look field and the
    // stick exist.
    PlayerControlFieldScript& both = fields.Add<PlayerControlFieldScript>();
    both.LookAroundControllerObj = sandbox.controls.look->object();
    both.MovingControllerObj = sandbox.controls.stick->object();

    sandbox.hud.onFoot.Add<PlayerVehicleControllerPanelManagerScript>().float_joyst = sandbox.controls.stick;
    PanelSwitcher& panels = sandbox.Manager<PanelSwitcher>();
    panels.PlayerPanel = sandbox.hud.onFoot;
    panels.VehiclePanel = sandbox.hud.vehicle;
    panels.BoatPanel = sandbox.hud.boat;

    sandbox.controls.crosshair = AddCrosshair(sandbox.hud.onFoot);
    AddJumpButton(sandbox);
}

void AddWeaponControls(Sandbox& sandbox) {
    ChoosingWeapon& selector = AddSelector(sandbox);
    UImanagerScript& hub = sandbox.Manager<UImanagerScript>();
    OnFootControls& controls = sandbox.controls;

    // Weapons go left with one row of three cards, tools right with two rows of six.
    const SlotParts weapons = AddSlot(sandbox, {1, "Weapon", "Weapons", Key::Digit1, Key::Z, -1, {3, 1}});
    const SlotParts tools = AddSlot(sandbox, {2, "Tool", "Tools", Key::Digit2, Key::X, 1, {6, 2}});
    // Copied here for later steps: the death panel reads both windows from these slots.
    controls.weaponSlot = weapons.slot;
    controls.toolSlot = tools.slot;
    controls.weaponCounter = weapons.counter;
    controls.toolCounter = tools.counter;
    selector.bullets_counter_textObj = weapons.counter.object().parent();
    selector.nonweapon_bullets_counter_textObj = tools.counter.object().parent();
    hub.weapons_Buttons = weapons.group;
    hub.utils_Buttons = tools.group;

    // Below the mode row, and below the badge that hangs from the Build button.
    controls.optionColumn =
        AddColumn(sandbox.hud.onFoot, "OptionColumn", At(Anchor::TopRight, {-18, -144}, {84, 390}), Anchor::Top, 10);
    AddSecondActions(sandbox, selector, hub);
    controls.take = AddTakeButton(sandbox);
    // The take script needs both slot buttons, so it is completed after AddSlot has made them.
    controls.take->weaponBut = weapons.button;
    controls.take->non_weaponBut = tools.button;
    AddFireButton(sandbox, selector);
}

}  // namespace rubble::content
