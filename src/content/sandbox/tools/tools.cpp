/*
 * Puts the six tools into the player's rig and connects them to the screen. The steps are alike
 * for them all: Enter makes the weapon's object, a builder turns it into a tool, and WithHand
 * completes it for the player; what follows ties in buttons, gauges and managers. Controls that
 * belong to one tool are shown with it through ShowWithWeapon or handed to its script. The
 * builders know nothing of the player's screen, so such wiring belongs here.
 */
#include "content/sandbox/tools/tools.h"

#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/player/weapon_kit.h"
#include "content/sandbox/tools/tool_kit.h"
#include "engine/render/camera.h"
#include "sandbox/hud/control_panels.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/saving/distributed_loader.h"
#include "sandbox/weapons/balloons.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/weapons/laser.h"
#include "sandbox/weapons/portals.h"
#include "sandbox/weapons/rocket_boosters.h"
#include "sandbox/weapons/syringe.h"

namespace rubble::content {
namespace {

using namespace theme;

/// Enters a tool in the player's rig, and returns its object.
Object& Enter(const Sandbox& sandbox, std::string_view name, std::string caption, const std::string& model,
              WeaponSlot slot = WeaponSlot::Tool) {
    // Turned in, so that its side is seen.
    const Grip held{.offset = {0.4f, -0.38f, 0.75f}, .angles = {-3, -13, 0}, .scale = 0.9f};
    // The model is a bare file name: laser becomes tools/laser.vox. It serves for the icon, while
    // the builder loads the figure that is held.
    return AddWeapon(sandbox, {.name = name,
                               .caption = std::move(caption),
                               .slot = slot,
                               .iconModel = "tools/" + model + ".vox",
                               .firstPerson = held});
}

void AddGravityGun(const Sandbox& sandbox) {
    Object& weapon = Enter(sandbox, weapon_names::kGravityGun, "Gravity Gun", "gravity_gun", WeaponSlot::None);
    GravityGun& gun = WithHand(sandbox, BuildGravityGun(weapon, *sandbox.camera, sandbox.registry));
    // Outside free play the gun is left without a loader.
    if (sandbox.options.freePlay) gun.distributedLoader = sandbox.Manager<DistributedLoader>();
    gun._gravity_drag_button = sandbox.controls.take->object();
    gun.gravity_move_icon = sandbox.controls.takeIcon;
    // The link goes both ways: the gun has the button's object, and the button has the gun.
    sandbox.controls.take->gravity_gun_script = gun;
}

// Reads the gun's status colours once, as it is made, so the gun has to be built first. It starts
// hidden, and the gun is given it beside the default crosshair.
Object& AddPortalCursor(Parent parent, const WeaponPortalGun& gun) {
    constexpr float kPipOffset = 25;
    const Relief edged{.radius = kRound, .outline = 1.5f, .outlineColor = kInk.WithAlpha(0.8f)};
    Object& cursor = AddArea(parent, "PortalCrosshair", Sized(Vec2(34))).SetActive(false);
    // A dark edge for the white ring on both sides: it starts 1.5 further out and is 6 wide, which
    // is 1.5 + 3 + 1.5.
    AddShape(cursor, "Shade", Fill(-1.5f), kInk.WithAlpha(0.8f), {.radius = kRound, .ring = 6});
    AddShape(cursor, "Ring", Fill(), kWhite, {.radius = kRound, .ring = 3});
    AddShape(cursor, "Dot", Sized(Vec2(6)), kWhite, edged);
    // Outside the ring: the pip's inner edge is at 25 - 5.5 = 19.5 from the middle, and the shade
    // ends at 17 + 1.5 = 18.5.
    AddShape(cursor, "EntryPip", At(Anchor::Center, {0, kPipOffset}, Vec2(11)), gun._entryStatusColor, edged);
    AddShape(cursor, "ExitPip", At(Anchor::Center, {0, -kPipOffset}, Vec2(11)), gun._exitStatusColor, edged);
    return cursor;
}

void AddPortalGun(const Sandbox& sandbox) {
    Object& weapon = Enter(sandbox, tool_names::kPortalGun, "Portals", "portal_gun");
    WeaponPortalGun& gun = WithHand(sandbox, BuildPortalGun(weapon, *sandbox.camera, sandbox.registry));
    gun.defaultCursor = sandbox.controls.crosshair;
    gun.portalCursor = AddPortalCursor(sandbox.hud.onFoot, gun);

    const ButtonLook look{.text = "New pair", .icon = Icon::Portal, .color = kPurple};
    Button& reset = AddButton(*sandbox.controls.optionColumn, "ResetPortals", Sized(Hud::kModeButtonSize), look);
    WithKey(Key::C, reset).onClick.Add(gun, &WeaponPortalGun::ResetStatus);
    ShowWithWeapon(sandbox, tool_names::kPortalGun, reset.object());
    // The shelf's portal is also the one that AddPortalPair looks up by this name, so a map can
    // add its pairs only after this.
    BuildPortal(sandbox.AddTemplate(Shelf::Portals, "Portal"));
}

void AddBoosterGun(const Sandbox& sandbox) {
    Object& weapon = Enter(sandbox, tool_names::kBoosterGun, "Boosters", "booster_gun");
    RocketBoosterSpawner& gun = WithHand(sandbox, BuildBoosterGun(weapon, *sandbox.camera));
    const ButtonLook look{.text = "Launch", .icon = Icon::Rocket, .color = kOrange};
    Button& start = AddButton(sandbox.hud.promptRow, "StartBoosters", Sized(Hud::kPromptSize), look);
    WithKey(Key::T, start).onClick.Add(gun, &RocketBoosterSpawner::StartRocketBoosters);
    // Hidden at first, and handed to the gun. It is not tied to the weapon with ShowWithWeapon, as
    // the controls of other tools are.
    gun._startRocketBoostersButton = start.object().SetActive(false);
    sandbox.Manager<RocketBoostersChecker>().rocket_booster_spawner = gun;
}

void AddBalloonGun(const Sandbox& sandbox) {
    // The icon has a model file of its own here.
    WithHand(sandbox,
             BuildBalloonGun(Enter(sandbox, tool_names::kBalloonGun, "Balloons", "balloon_gun_icon"), *sandbox.camera));
}

void AddSyringe(const Sandbox& sandbox) {
    Object& weapon = Enter(sandbox, tool_names::kSyringe, "Syringe", "syringe");
    syringer_script& gun = WithHand(sandbox, BuildSyringe(weapon, *sandbox.camera));
    // Hides or shows the whole column, which is what AddDoseButtons returns.
    ShowWithWeapon(sandbox, tool_names::kSyringe, AddDoseButtons(*sandbox.controls.optionColumn, gun));
}

void AddLaser(const Sandbox& sandbox) {
    LasergunWeapon& gun = WithHand(sandbox, BuildLaser(Enter(sandbox, tool_names::kLaser, "Laser", "laser")));
    Picture& heat = AddGauge(*sandbox.controls.optionColumn, "LaserHeat", Sized(Hud::kModeButtonSize), Icon::Flame);
    gun._overheatValue = heat;
    // BuildLaser takes no camera, so the player's aim is added here, with the gun's own mask so
    // that both agree on what can be hit.
    gun._shootingPoint->Add<MuzzleAimer>(*sandbox.camera, gun.layer_mask);
    // The picture is just the part that shows the heat; its parent is the whole gauge.
    ShowWithWeapon(sandbox, tool_names::kLaser, *heat.object().parent());
    sandbox.Manager<LaserCalmingDownScript>().laser = gun.object();
}

}  // namespace

Object& AddToolModel(Object& gun, std::string_view path) {
    // The figure has to have a part named Body, even if nothing else in it moves, since the result
    // of Find is used unchecked.
    return *AddFigure(gun.AddChild("Model"), path, {.voxelSize = kWeaponVoxel}).Find("Body");
}

void AddTools(const Sandbox& sandbox) {
    AddGravityGun(sandbox);
    AddPortalGun(sandbox);
    AddBoosterGun(sandbox);
    AddBalloonGun(sandbox);
    AddSyringe(sandbox);
    AddLaser(sandbox);
}

}  // namespace rubble::content
