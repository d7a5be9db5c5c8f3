/*
 * Builds a launcher whose rocket the player steers from a camera behind it. `AddStinger` registers
 * the weapon, and `AddRocket` makes a sleeping rocket in the scene along with its own screen
 * panel. `BuildLauncher` then ties the weapon to that rocket and to the player's camera. The
 * rocket's parent script holds the rocket, both panels and the player, so it has at hand all that
 * changes when a flight starts or ends.
 */
#include "sandbox/weapons/stinger.h"

#include "content/kit/hud.h"
#include "content/kit/models.h"
#include "content/sandbox/guns/guns.h"
#include "content/sandbox/guns/hand_weapons.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/player/weapon_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/projectiles.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr std::string_view kLauncherModel = "weapons/launcher.vox";
/// 30 units a second, at 60 frames.
constexpr float kRocketSpeed = 1800;

void AddReticle(Object& panel) {
    const Relief edged{.radius = theme::kRound, .outline = 1.5f, .outlineColor = theme::kInk.WithAlpha(0.8f)};
    AddShape(panel, "Ring", Sized(Vec2(84)), theme::kRed, {.radius = theme::kRound, .ring = 4});
    AddShape(panel, "Dot", Sized(Vec2(9)), kWhite, edged);
    for (const float side : {-1.0f, 1.0f}) {
        // The bars are 120 wide and centred 120 out, so they run from 60 to 180. That leaves a gap
        // of 18 around the ring, whose radius is 42, and the posts stand on the outer ends.
        AddShape(panel, "Horizon", At(Anchor::Center, {side * 120, 0}, {120, 7}), kWhite, edged);
        AddShape(panel, "Post", At(Anchor::Center, {side * 180, 0}, {7, 44}), kWhite, edged);
    }
}

StingerPanelScript& AddRocketPanel(const Sandbox& sandbox) {
    Object& panel = AddArea(*sandbox.hud.onFoot.parent(), "RocketPanel").SetActive(false);
    // Takes the place of `common` among the siblings, so `common` comes after this panel and is
    // not covered by it.
    panel.SetSiblingIndex(sandbox.hud.common.siblingIndex());
    StingerPanelScript& script = panel.Add<StingerPanelScript>();
    // A field of its own, since nothing would point the player's back at the player.
    script.look_around = AddLookField(panel, "RocketLook").Add<LookAroundScript>();
    AddReticle(panel);
    AddLabel(panel, "Hint", "Look to steer", At(Anchor::Bottom, {0, 28}, {400, 40}));

    const ButtonLook look{.icon = Icon::Bomb, .color = theme::kRed.WithAlpha(0.72f), .round = true};
    // Neither in the fire button's place nor on its key: a double tap would burst the rocket in the shooter's face.
    HoldButton& burst = AddHoldButton(panel, "Burst", Thumb({302, 88}, 116), look);
    // The button and the right mouse button share one handler, so both ways of bursting the rocket
    // behave alike.
    WithKey(Key::MouseRight, burst).onPress.Add(script, &StingerPanelScript::BurstStigerRocket);
    return script;
}

Object& AddRocketBody(Object& root) {
    Object& body = root.AddChild("Rocket");
    StingerRocketScript& flight = body.Add<StingerRocketScript>();
    // The borders of the map end its flight.
    flight.rb = AddFlight(body).SetExcludedLayers(kIgnoreRaysLayer);
    flight.speed = kRocketSpeed;
    body.Add<SphereCollider>(0.35f).SetTrigger(true);
    // A radius of 9 stays under the 10 above which a blast costs a frame. The blast spares the
    // player.
    body.Add<BombScript>().Demo_bomb_script = AddBomb(body, {.radius = 9, .damage = 150, .hurtsPlayer = false});
    AddPlayingSound(body, "RocketLaunch");
    // The roll is played on the model and not on the body, because the camera below is a child of
    // the body and would roll with it.
    AddRocketModel(body).Add<Animator>(AnimatorController().Rest(Clip(1.4f).Spin("", {0, 0, 360})));

    // Sits 1.05 above and 3.2 behind the rocket and moves with it. Its depth of 1 draws it after a
    // camera of lower depth, so its picture ends up on top.
    Camera& camera = body.AddChild("RocketCamera", {0, 1.05f, -3.2f}).Add<Camera>();
    camera.fieldOfView = 76;
    camera.depth = 1;
    return body;
}

Object& AddRocket(const Sandbox& sandbox) {
    // Added asleep, so neither the launch sound nor the flight begins while the map is being
    // built. The script stays on this root, while the body beneath it is what flies.
    Object& root = sandbox.scene.Add("StingerRocket").SetActive(false);
    StingerRocketParentScript& rocket = root.Add<StingerRocketParentScript>();
    rocket.stinger_rocket = AddRocketBody(root);
    rocket.stinger_panel_script = AddRocketPanel(sandbox);
    // Reads the script set on the line above, so the two cannot change places.
    rocket.stinger_panel = rocket.stinger_panel_script->object();
    rocket.player_panel = sandbox.hud.onFoot;
    rocket._player = sandbox.player;
    return root;
}

}  // namespace

StingerWeaponScript& BuildLauncher(Object& weapon, Object& rocket, Camera& view) {
    AddFigure(weapon.AddChild("Model"), kLauncherModel, {.voxelSize = kWeaponVoxel});
    // The player comes back on when a flight ends, and so does this.
    const Clip shoulder = Clip(0.45f)
                              .Move("Model", {{0, {0, -0.5f, -0.5f}}, {1, {}, Ease::OutCubic}})
                              .Turn("Model", {{0, {-18, 0, 0}}, {1, {}, Ease::OutBack}});
    // "Rest" is empty and its transition has no condition, so the Animator goes straight on to
    // "Shoulder" whenever it starts afresh. `Hold` then keeps the launcher in its raised pose, and
    // a fade of 0 shows the lowered first key at once.
    weapon.Add<Animator>(AnimatorController()
                             .Rest(Clip())
                             .AddState("Shoulder", shoulder, AnimatorController::Ending::Hold)
                             .AddTransition({.from = "Rest", .to = "Shoulder", .fade = 0}));

    StingerWeaponScript& launcher = weapon.Add<StingerWeaponScript>();
    launcher.rocket = rocket;
    launcher.shoot_point = weapon.AddChild("ShootPoint", {0, 0.45f, 0});
    launcher.player_cam = view;
    return launcher;
}

void AddStinger(Sandbox& sandbox) {
    Object& weapon =
        AddWeapon(sandbox, {.name = "stinger",
                            .caption = "Rocket",
                            .iconModel = std::string(kLauncherModel),
                            .firstPerson = {kGunInView.offset + Vec3(0.15f, -0.1f, 0.2f), kGunInView.angles},
                            .thirdPerson = kGunInHand});
    BuildLauncher(weapon, AddRocket(sandbox), *sandbox.camera).bullet_counter_text = sandbox.controls.toolCounter;
    // The hand is attached to "Model", which `BuildLauncher` creates, so this must come after it.
    // As a child of the model the hand rises with the launcher.
    AddHand(sandbox, *weapon.Find("Model"));
}

}  // namespace rubble::content
