// The hand weapons for close range.
#include "sandbox/weapons/melee.h"

#include "content/kit/models.h"
#include "content/sandbox/guns/hand_weapons.h"
#include "content/sandbox/guns/projectiles.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/combat/projectiles.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_collider.h"
#include "voxel/debris.h"
#include "voxel/dynamic/destruction_tools.h"

namespace rubble::content {
namespace {

constexpr std::string_view kHammerModel = "weapons/hammer.vox";
// The length of the swing and, through `fireCycle` in `BuildHammer`, the time between two blows.
// One constant feeds both, so a swing ends as the next blow comes due.
constexpr float kHammerCycle = 0.42f;
constexpr float kHammerReach = 8;
// Together with the reach this sets how long a blow lives: 8 / 50 = 0.16 seconds. The reach is a
// float, so the division keeps its fraction.
constexpr int kHammerSpeed = 50;

/// The tip of the drill, and how far its bite runs back from there.
const Vec3 kDrillTip{0, 0.45f, 2.2f};
constexpr float kDrillStroke = 4;

constexpr float kPunchReach = 2.8f;
/// The length of the lazy tongs as they are drawn, and the share of it that shows at rest.
constexpr float kTongsLength = 3;
constexpr float kTongsFolded = 0.08f;

/// The blow leaves as the swing begins, so the swing has no wind-up.
Clip Swing() {
    // Key times are shares of the clip, so 0.24 falls about 0.1 seconds into the 0.42. The tracks
    // find "Sledge" and "Model" by name, so `BuildHammer` must give its children these names. Each
    // track ends on an empty pose, which brings the hammer back to where it was built.
    return Clip(kHammerCycle)
        .Turn("Sledge", {{0.24f, {50, 0, 8}, Ease::InQuad}, {0.36f, {44, 0, 8}}, {0.8f, {-16, 0, 0}}, {1, {}}})
        .Turn("Model", {{0.24f, {12, -8, 6}, Ease::InQuad}, {0.8f, {-6, 0, 0}}, {1, {}}})
        .Move("Model", {{0.24f, {-0.55f, 0.4f, 0.35f}, Ease::InQuad}, {0.8f, {0.04f, 0.04f, -0.08f}}, {1, {}}});
}

/// An unseen bullet, with a small charge for a larger hole than a bullet's.
Object& AddHammerBlow(Scene& scene) {
    // A caliber of 0 makes `ShapeBullet` leave out the tracer, which keeps the flight unseen. The
    // short lifetime is what limits the reach.
    Object& blow = AddBullet(scene, "HammerBlow",
                             {.caliber = 0,
                              .blastRadius = 2,
                              .bore = 3.6f,
                              .lifetime = kHammerReach / kHammerSpeed,
                              .impactSound = "HeavyImpact"});
    // Filled in by hand and not by `FitCharge`, which would add a fireball and the sound of an
    // explosion to every blow. What shows and sounds is the impact that the bullet already has.
    Demo_Bomb& charge = blow.Add<Demo_Bomb>();
    charge.radius = 0.5f;
    charge.force = 1.2f;
    charge.overrideMax = 5;
    charge.isItTriggerExploded = true;
    blow.Add<BombScript>().Demo_bomb_script = charge;
    return blow;
}

Object& AddThrownHammer(Scene& scene) {
    Object& hammer = scene.AddTemplate("ThrownHammer").SetLayer(layers::kProjectile);
    // It does not go through `AddFlight`, so gravity is not turned off for it. Swept movement
    // keeps a fast throw from skipping past a thin wall between two steps.
    hammer.Add<Body>().SetMass(20).SetSwept(true).SetExcludedLayers(kIgnoreRaysLayer);
    // At 1.5 * 0.0625 = 0.09375 units to a voxel it is half as large again as the hammer in the
    // hand. It is centred so that the throwing torque turns it about its middle.
    AddModel(hammer, kHammerModel, {.voxelSize = 1.5f * kWeaponVoxel, .solid = Solid::Box, .centered = true});
    hammer.Add<VoxelCollider>().collisionScale = 0.06f;
    VoxCollider& smasher = hammer.Add<VoxCollider>();
    smasher.minCollisionRelative = 12;
    smasher.destructionRadius = 4;
    hammer.Add<ObjectDestruction>().time_until_destroy = 6;
    AddPlayingSound(hammer, "Whoosh", {.pitch = 0.8f});
    return hammer;
}

/// A trigger that clips carry about, and that does not notice its bearer.
void AddStriker(Object& object, float radius) {
    object.SetLayer(layers::kProjectile).Add<SphereCollider>(radius).SetTrigger(true);
    // Kinematic, so that the clips alone place it and neither gravity nor contacts push it off
    // their path.
    object.Add<Body>().SetKinematic(true).SetExcludedLayers(kIgnoreRaysLayer);
}

/// `side` is 1 for the right glove and -1 for the left.
Clip Punch(float side) {
    // Only the sideways part depends on `side`, and with the opposite sign, so each glove crosses
    // toward the other one's side.
    const Vec3 reach{-0.4f * side, 0.55f, kPunchReach};
    // The tongs must grow by as much as the fist travels, or a gap would open. The reach is about
    // 2.88 long and the folded tongs 3 * 0.08 = 0.24, so the stretch is 1 + 2.88 / 0.24 = 13. That
    // makes them 3.12 long, the folded length plus the reach.
    const Vec3 unfolded{1, 1, 1 + Length(reach) / (kTongsLength * kTongsFolded)};
    const Vec3 alongTongs = EulerAngles(LookRotation(reach));
    // `DeltaAngle` turns an angle such as 349 into -11, so that the tongs tilt the short way and
    // do not swing nearly full circle.
    const Vec3 aim{DeltaAngle(0, alongTongs.x), DeltaAngle(0, alongTongs.y), 0};
    return Clip(0.34f)
        .Move("", {{0.36f, reach, Ease::Linear}, {1, {}}})
        .Stretch("Tongs", {{0.36f, unfolded, Ease::Linear}, {1, Vec3(1)}})
        .Turn("Tongs", {{0.1f, aim}, {0.9f, aim}, {1, {}}})
        .Scale("Fist", {{0.36f, 1.5f, Ease::InQuad}, {1, 1}});
}

Object& AddGlove(Object& model, std::string name, Vec3 handle, float side) {
    const Vec3 wrist = handle + Vec3(0, 0.3f, 0.55f);
    Object& glove = model.AddChild(std::move(name), wrist);
    const std::string_view fist = side > 0 ? "weapons/glove_right.vox" : "weapons/glove_left.vox";
    AddModel(glove.AddChild("Fist"), fist, {.voxelSize = kWeaponVoxel});
    AddModel(glove.AddChild("Tongs").SetLocalScale({1, 1, kTongsFolded}), "weapons/tongs.vox",
             {.voxelSize = kWeaponVoxel});
    AddStriker(glove, 0.9f);
    glove.Add<BoxingGloveDamageScript>().overrideMax = 3;
    // Each glove has an Animator of its own, so one can punch while the other is still on its way
    // back. The empty path in the clip means the glove itself; "Fist" and "Tongs" are its
    // children.
    glove.Add<Animator>(AnimatorController().PlayOn("punch", Punch(side), {.fade = 0}));
    return glove;
}

/// What bites runs up and down the drill, so that a wall is cut however near it stands.
Clip Drilling() {
    // In the first half of the 0.4 seconds the bit runs from z 2.2 back to -1.8, and in the second
    // half it returns. The spin of 720 degrees and the 7 bobs are whole turns, so the loop closes
    // without a jerk.
    return Clip(0.4f)
        .Shift("Model", {-0.3f, 0.2f, 0.3f})
        .Bob("Model", {0.015f, 0.02f, 0.04f}, {.cycles = 7})
        .Spin("Cone", {0, 0, -720})
        .Move("Bit", {{0.5f, -kForward * kDrillStroke, Ease::Linear}, {1, {}, Ease::Linear}});
}

}  // namespace

Demo_Weapon& BuildHammer(Object& weapon, Object& eyes) {
    Object& model = weapon.AddChild("Model");
    AddModel(model.AddChild("Sledge").SetLocalEulerAngles({16, -18, 0}), kHammerModel, {.voxelSize = kWeaponVoxel});
    weapon.Add<Animator>(AnimatorController().PlayOn("Hit", Swing(), {.fade = 0}));

    HammerController& head = weapon.Add<HammerController>();
    head.projectile = AddHammerBlow(weapon.scene());
    head.speed = kHammerSpeed;
    // The blow starts from the eyes and not from the hammer's head, so it lands where the player
    // looks, whatever the swing is showing.
    head.bulletExit = eyes;
    head.shotSound = AddSound(weapon, "Swish", {.pitch = 0.75f});
    head.numberOfBullets = head.magazineStorage = kEndlessAmmunition;
    head._damage = 25;

    Demo_Weapon& hammer = weapon.Add<Demo_Weapon>();
    hammer.isHitable = true;
    hammer.fireCycle = kHammerCycle;
    hammer.throwingPrefab = AddThrownHammer(weapon.scene());
    hammer.throwingForce = 45;
    hammer.throwingTorque = 14;
    return hammer;
}

DrillScript& BuildDrill(Object& weapon) {
    Object& model = AddFigure(weapon.AddChild("Model"), "weapons/drill.vox", {.voxelSize = kWeaponVoxel});
    // The clip of `Drilling` moves this child by its name. Its position here is the front end of
    // the stroke.
    Object& bit = model.AddChild("Bit", kDrillTip);
    AddStriker(bit, 0.8f);

    DrillScript& drill = weapon.Add<DrillScript>();
    drill._drill_bit = bit.Add<DrillBitScript>();
    drill._drill_bit->overrideMax = 4;
    drill.anim = weapon.Add<Animator>(AnimatorController().LoopWhile("drill", Drilling()));
    drill.drillSound = AddSound(weapon, "DrillLoop", {.volume = 0.7f, .loop = true});
    return drill;
}

BoxingGlovesScript& BuildBoxingGloves(Object& weapon) {
    Object& model = weapon.AddChild("Model");
    AddModel(model, "weapons/glove_frame.vox", {.voxelSize = kWeaponVoxel});
    BoxingGlovesScript& gloves = weapon.Add<BoxingGlovesScript>();
    gloves.left_glove = AddGlove(model, "LeftGlove", kLeftHandleOfGloves, -1);
    gloves.right_glove = AddGlove(model, "RightGlove", {}, 1);
    // The sound hangs on the glove, so `left_glove` has to be set first. The two pitches differ so
    // that left and right can be told apart by ear.
    gloves.left_glove_punch_sound = AddSound(*gloves.left_glove, "Punch", {.volume = 0.55f, .pitch = 1.1f});
    gloves.right_glove_punch_sound = AddSound(*gloves.right_glove, "Punch", {.volume = 0.55f, .pitch = 0.92f});
    return gloves;
}

}  // namespace rubble::content
