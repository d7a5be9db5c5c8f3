/*
 * Assembles the player: body, legs, eyes, sounds and the rack for weapons. The player's origin is
 * at eye height, so the figure and the collision shape are shifted down from it. AddPlayerRig
 * builds the figure first, then the eyes, then the rack, since each step uses objects from the one
 * before, and finally hands the joints and animators to the motion script.
 */
#include "content/kit/effects.h"
#include "content/sandbox/player/player.h"
#include "content/sandbox/player/player_figure.h"
#include "content/sandbox/player/weapon_kit.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/player_motion.h"
#include "sandbox/player/views.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr float kRadius = 0.8f;
constexpr float kFieldOfView = 68;
/// True gravity would leave someone 4 tall floating through a jump.
constexpr float kGravityFactor = 2.5f;
// Measured from the eyes: 3 to the side, 1.1 up and 9.5 back.
const Vec3 kOverTheShoulder{3, 1.1f, -9.5f};

AnimatorController FallAndWakeUp() {
    // Relative to the eyes, so subtracting the eye height leaves the view 0.7 above the feet.
    const Vec3 onTheGround{0.6f, 0.7f - PlayerManager::kEyeHeight, 0};
    const Vec3 onOneSide{-12, 0, -72};
    const Clip fall = Clip(0.8f)
                          .Move("ViewPivot", {{1, onTheGround, Ease::OutBounce}})
                          .Turn("ViewPivot", {{0.7f, onOneSide, Ease::InQuad}});
    // Begins from the pose in which the fall ends, and without a fade, so the two clips join. The
    // turn is finished at 0.8 of the clip, before the rise is.
    const Clip wakeUp =
        Clip(0.6f).Move("ViewPivot", {{0, onTheGround}, {1, {}}}).Turn("ViewPivot", {{0, onOneSide}, {0.8f, {}}});
    return AnimatorController().HoldOn("fall", fall).PlayOn("wakeup", wakeUp, {.fade = 0});
}

/// Only the weapon sways: a bobbing horizon spoils the aim and makes some players ill.
AnimatorController WeaponSway() {
    const Clip breathe = Clip(3.2f).Bob("WeaponsFPS", {0, 0.012f, 0});
    // The sideways bob runs once per cycle and the vertical one twice, once for each foot. The
    // length matches the figure's run cycle of 0.56 seconds.
    const Clip stride = Clip(0.56f)
                            .Bob("WeaponsFPS", {0.045f, 0, 0})
                            .Bob("WeaponsFPS", {0, 0.03f, 0}, {.cycles = 2})
                            .Swing("WeaponsFPS", {0, 0, 1.5f});
    return AnimatorController().Rest(breathe).LoopWhile("run", stride, {.fade = 0.2f});
}

AudioSource& AddOwnSound(const Sandbox& sandbox, std::string_view clip, SoundOptions options = {}) {
    // Overrides whatever the caller passed: the player's own sounds are heard at the same strength
    // wherever the camera is.
    options.positional = false;
    return AddSound(sandbox.player, clip, options);
}

void AddLegs(const Sandbox& sandbox, const PlayerFigure& figure) {
    // The centre of the body as seen from the eyes: half the height up from the feet, less the eye
    // height.
    const Vec3 middle = kUp * (PlayerManager::kHeight / 2 - PlayerManager::kEyeHeight);
    CharacterController& controller = sandbox.player.Add<CharacterController>(kRadius, PlayerManager::kHeight, middle);
    controller.stepOffset = 1.05f;

    JumpingAndJetpack& jumper = sandbox.OnPlayer<JumpingAndJetpack>();
    jumper.characterController = controller;
    jumper.gravityValue = kGravityFactor;
    jumper.jetpackAudio = AddOwnSound(sandbox, "JetLoop", {.volume = 0.45f, .loop = true});
    jumper.jetpackFlame = AddJetFlame(figure.nozzle, {.scale = 0.6f, .direction = -kUp, .waits = true});
}

void AddEyes(Sandbox& sandbox, PlayerCamViewController& view) {
    // Two animators work on different levels: the one on the player moves ViewPivot for falling,
    // and the one on the rig sways WeaponsFPS, so neither overwrites the other.
    Object& rig = sandbox.player.AddChild("ViewPivot").AddChild("CameraRig");
    sandbox.player.Add<Animator>(FallAndWakeUp());
    view.PlayerCamAnimator = rig.Add<Animator>(WeaponSway());
    view.player_cam = rig.AddChild("Eyes");
    view.TPSpos = kOverTheShoulder;

    CameraCollision_1& boom = view.player_cam->Add<CameraCollision_1>();
    // The length of the shoulder offset, about 10.02, so the boom reaches exactly as far as the
    // third person view.
    boom.maxDistance = Length(kOverTheShoulder);
    boom.smooth = 18;
    boom.dis_ray = 0.8f;
    // Off at first because the view starts in the first person.
    boom.SetEnabled(false);

    // The camera is an object of its own in the scene and not a child of the player; the follower
    // makes it copy the Eyes. It starts at the player's pose so that it has no way to travel at
    // first.
    sandbox.camera = sandbox.scene.Add("PlayerCamera").SetPose(sandbox.player.pose()).Add<Camera>();
    sandbox.camera->fieldOfView = kFieldOfView;
    PlayersCamSoothMove& follower = sandbox.Manager<PlayersCamSoothMove>();
    follower.obj_to_copy = view.player_cam;
    follower.cam_transform = sandbox.camera->object();
}

void AddWeaponRack(Sandbox& sandbox, PlayerCamViewController& view, Object& grip) {
    sandbox.weaponRack = view.player_cam->AddChild("Weapons", kFirstPersonHand).SetLocalScale(kFirstPersonScale);

    ThirdPlayerViewWeapons& anchors = sandbox.OnPlayer<ThirdPlayerViewWeapons>();
    anchors.player_cam = sandbox.camera;
    anchors.original_weapons = sandbox.weaponRack;
    // Starts at the same place and scale as the rack. The name must stay as it is, because the
    // sway clips address it.
    anchors.WeaponsFPS = view.player_cam->AddChild("WeaponsFPS", kFirstPersonHand).SetLocalScale(kFirstPersonScale);
    // Hangs from the grip, so it moves with the figure's right hand.
    anchors.WeaponsTPS = grip.AddChild("WeaponsTPS");
    view.weapons_view_controller = anchors;

    PlayersWeaponsSmoothMoveScript& follower = sandbox.OnPlayer<PlayersWeaponsSmoothMoveScript>();
    follower.steve_rig = view.steve_body;
    follower.fps_weapons = anchors.WeaponsFPS;
    follower.tps_weapons = anchors.WeaponsTPS;
    follower.weapons = sandbox.weaponRack;
}

}  // namespace

void AddPlayerRig(Sandbox& sandbox) {
    const Vec3 feetToEyes = kUp * PlayerManager::kEyeHeight;
    sandbox.player.SetLayer(layers::kPlayer)
        .SetPose({sandbox.options.start + feetToEyes, Euler(0, sandbox.options.heading, 0)});
    PlayerManager& manager = sandbox.OnPlayer<PlayerManager>();
    manager.hitted_sound = AddOwnSound(sandbox, "Hurt", {.volume = 0.7f});
    manager.death_sound = AddOwnSound(sandbox, "Death");

    // Hidden at the start, when the view is from the player's own eyes.
    Object& body = sandbox.player.AddChild("Body").SetActive(false);
    const PlayerFigure figure = AddPlayerFigure(body.AddChild("Feet", -feetToEyes));
    AddLegs(sandbox, figure);

    PlayerCamViewController& view = sandbox.OnPlayer<PlayerCamViewController>();
    view.steve_body = body;
    view.SteveAnimator = figure.animator;
    // Until there is a button to change it, the view is the first person.
    view.isAutoCamModeChange = false;
    // Must come before the rack, which hangs from player_cam and needs the camera, and before the
    // motion script takes PlayerCamAnimator.
    AddEyes(sandbox, view);
    AddWeaponRack(sandbox, view, figure.grip);

    PlayerBodyMovementController& motion = sandbox.OnPlayer<PlayerBodyMovementController>();
    motion.anim = figure.animator;
    motion.steve_body = body;
    motion.jump_script = sandbox.OnPlayer<JumpingAndJetpack>();
    motion.viewAnimator = view.PlayerCamAnimator;
    motion.shoulder = figure.shoulder;
    motion.neck = figure.neck;
}

}  // namespace rubble::content
