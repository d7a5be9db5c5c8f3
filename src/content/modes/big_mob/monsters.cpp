// The arena's monsters: which part hangs on which, how they move, and their eyes.
#include <fmt/core.h>

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/modes/big_mob/big_mob.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/voxel/classic_models.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "modes/big_mob/body_part.h"
#include "modes/big_mob/eye_laser.h"
#include "modes/big_mob/monster.h"
#include "sandbox/weapons/laser.h"
#include "sandbox/world/curved_line.h"
#include "sandbox/world/look_at.h"
#include "sandbox/world/tags.h"
#include "voxel/debris.h"

namespace rubble::content {
namespace {

using namespace big_mob;

constexpr Layer kMonsterLayer{24};
constexpr float kVoxelSize = 1;
constexpr float kPartFallsBelow = 0.2f;
/// A car cuts through the foot of a leg, and leaves the rest hanging out of its reach. So a leg gives way sooner.
constexpr float kLegFallsBelow = 0.6f;
/// The brow shields the back of an eye from shots from the ground, so an eye goes blind once half of it is gone.
constexpr float kEyeFallsBelow = 0.5f;
/// All of the arena hears it.
constexpr SoundOptions kLoud{.minDistance = 200, .maxDistance = 800};

struct Limb {
    std::string name;
    /// The parts that it hangs on, which come before it.
    std::vector<std::string> bases;
    /// What moves it: "Neck", "ShoulderL" or "ShoulderR". Without one it keeps still.
    std::string joint;
    /// The share of its voxels below which it falls.
    float fallsBelow = kPartFallsBelow;
};

struct Giant {
    std::string name;
    /// Its folder in "giants/".
    std::string folder;
    /// Both have an "EyeL" and an "EyeR".
    std::vector<Limb> limbs;
    /// The right one.
    Vec3 shoulder;
    Color beam;
    float voicePitch = 1;

    std::string PathOf(const Limb& limb) const { return fmt::format("giants/{}/{}.vox", folder, limb.name); }
};

Giant Slagjaw() {
    return {.name = "Slagjaw",
            .folder = "slagjaw",
            .limbs = {{"LegL", {}, {}, kLegFallsBelow},
                      {"LegR", {}, {}, kLegFallsBelow},
                      {"Torso", {"LegL", "LegR"}},
                      {"ArmL", {"Torso"}, "ShoulderL"},
                      {"ArmR", {"Torso"}, "ShoulderR"},
                      {"FistL", {"ArmL"}, "ShoulderL"},
                      {"FistR", {"ArmR"}, "ShoulderR"},
                      {"Head", {"Torso"}, "Neck"},
                      {"EyeL", {"Head"}, "Neck", kEyeFallsBelow},
                      {"EyeR", {"Head"}, "Neck", kEyeFallsBelow}},
            .shoulder = {24, 49, 0},
            .beam = Color::Hex(0xff4a20),
            .voicePitch = 0.5f};
}

Giant Brineback() {
    return {.name = "Brineback",
            .folder = "brineback",
            .limbs = {{"ForelegL", {}, {}, kLegFallsBelow},
                      {"ForelegR", {}, {}, kLegFallsBelow},
                      {"HindlegL", {}, {}, kLegFallsBelow},
                      {"HindlegR", {}, {}, kLegFallsBelow},
                      {"Shell", {"ForelegL", "ForelegR", "HindlegL", "HindlegR"}},
                      {"ArmL", {"Shell"}, "ShoulderL"},
                      {"ArmR", {"Shell"}, "ShoulderR"},
                      {"ClawL", {"ArmL"}, "ShoulderL"},
                      {"ClawR", {"ArmR"}, "ShoulderR"},
                      {"Head", {"Shell"}, "Neck"},
                      {"EyeL", {"Head"}, "Neck", kEyeFallsBelow},
                      {"EyeR", {"Head"}, "Neck", kEyeFallsBelow}},
            .shoulder = {22, 38, 12},
            .beam = Color::Hex(0x6dff3a),
            .voicePitch = 0.7f};
}

/// The head follows the player, and the arms heave.
void AddJoints(Object& monster, const Giant& giant, Object& player) {
    LookAtScript& gaze = monster.AddChild("Neck").Add<LookAtScript>();
    gaze.objectForRotation = gaze.object();
    gaze.lookAtAim = player;
    monster.AddChild("ShoulderR", giant.shoulder);
    monster.AddChild("ShoulderL", giant.shoulder * Vec3(-1, 1, 1));
    const Clip heave = Clip(5).Swing("ShoulderR", {12, 0, 4}).Swing("ShoulderL", {-12, 0, 4});
    monster.Add<Animator>(AnimatorController().Rest(heave));
}

void Tumble(BubbaPartOfBodyScript& part) {
    constexpr float kSpeed = 9, kSpin = 0.7f;
    Object& object = part.object();
    const VoxelObject& model = *object.Get<VoxelObject>();
    // Its joint goes on moving.
    object.SetParent(object.root());
    // Left alone, the parts would come down in a neat stack.
    const Vec3 scatter = Euler(0, part.game().random().Float(0, 360), 0) * kForward;
    const Vec3 outwards = Normalized(Normalized(Flat(object.position() - object.root().position())) + scatter / 2.0f);
    Body& body = model.meshObject()->Get<Body>()->SetMass(model.totalMass);
    body.SetVelocity(outwards * kSpeed).SetAngularVelocity(Cross(kUp, outwards) * kSpin);
    part.Get<AudioSource>()->Play();
}

/// What a hit cuts loose drops off only after that hit was reported.
void Recount(BubbaPartOfBodyScript& part) { part.NumberOfActiveBlocksChanged(part.Get<VoxelObject>()->data()); }

void AddLimb(Object& monster, const Giant& giant, const Limb& limb) {
    const std::string path = giant.PathOf(limb);
    const Vec3 middle = ModelMesh(monster.game(), path, {.voxelSize = kVoxelSize})->bounds().center();
    Object& object = monster.AddChild(limb.name, middle);
    if (!limb.joint.empty()) object.SetParent(monster.Find(limb.joint));
    VoxelObject& model = AddClassicModel(object, Classic::MonsterPart, path, {.voxelSize = kVoxelSize});
    AddSound(object, "Collapse", {.volume = 0.6f, .pitch = 0.7f, .minDistance = 120, .maxDistance = 800});

    BubbaPartOfBodyScript& part = object.Add<BubbaPartOfBodyScript>();
    part.min_percent_of_living = limb.fallsBelow;
    part.onFall.Add(part, Tumble);
    model.onModelRuntimeCreated.Add(part, Recount);
    for (const std::string& name : limb.bases) {
        const Ref<Object> base = monster.FindDescendant(name);
        part.objects_based_on.push_back(base);
        base->Get<BubbaPartOfBodyScript>()->objects_influence_to.emplace_back(object);
    }
}

/// An eye is small: a magazine that hits it takes about a sixth of it.
void Toughen(VoxelObject& eyeball) {
    eyeball.destructionGS->collisionStrength = 20;
    eyeball.destructionFNRS->minFragmentSize = 3;
    eyeball.destructionFNRS->maxFragmentSize = 7;
}

Object& AddEye(Object& eyeball, Color color, Object& blast) {
    const Vec3 pupil{0, -1, 6};
    Toughen(*eyeball.Get<VoxelObject>());
    Object& eye = eyeball.AddChild("Pupil", pupil);

    lasergunAdditionalScript& spawner = eye.AddChild("BlastSpawner").Add<lasergunAdditionalScript>();
    spawner.projectile = blast;
    spawner.bulletExit = eye;
    spawner.speed = 10;
    // Under both beams, a player who stands still lasts about six seconds.
    spawner.ak_shootCycle = 0.33f;
    spawner._damage = 3;

    lineBetweenObjects& line = eye.Add<lineBetweenObjects>();
    line.startedPoint = eye;
    line.lineRendererComponent = AddBeam(eye, {.scale = 7, .color = color});
    line.lineRendererComponent->endWidth = 0.7f;

    EyeLaserScript& laser = eye.Add<EyeLaserScript>();
    laser.layer_mask = (masks::kAim | layers::kPlayer).Without({kMonsterLayer, layers::kChip});
    laser.lineBetweenObjManager = line;
    laser.shootParticle = AddSizzle(eye.AddChild("Glare"), {.scale = 6, .color = color, .waits = true});
    laser.hitParticle = AddSizzle(eye.AddChild("Hit"), {.scale = 1.6f, .color = color, .waits = true});
    laser.hum = AddSound(laser.hitParticle->object(), "BeamLoop",
                         {.pitch = 0.6f, .loop = true, .minDistance = 25, .maxDistance = 400});
    return eye;
}

Object& AddMonster(const Sandbox& sandbox, const Giant& giant) {
    Object& monster = sandbox.scene.AddTemplate(giant.name).SetActive(false).SetLayer(kMonsterLayer);
    AddJoints(monster, giant, sandbox.player);
    for (const Limb& limb : giant.limbs) AddLimb(monster, giant, limb);
    // Its chips start inside it, and would stop a car or a shot.
    monster.Add<LayersIncludeExcludeForFragments>().exclude_layer_mask = {
        kMonsterLayer, layers::kChip, layers::kVehicle, layers::kProjectile, layers::kBlast};
    AddPoof(monster.AddChild("Arrival", kUp * 30.0f), {.scale = 12});
    AddPlayingSound(monster, "HeavyImpact", kLoud).pitch = giant.voicePitch;

    const BulletOptions burst{.color = giant.beam,
                              .caliber = 0,
                              .blastRadius = 2,
                              .lifetime = 0.15f,
                              .impactSound = "Zap",
                              .hurtsPlayer = true};
    Object& blast = AddBullet(sandbox.scene, giant.name + "Blast", burst);
    BubbaPlayerEyesFollower& follower = monster.Add<BubbaPlayerEyesFollower>();
    follower._player = sandbox.player;
    follower.leftEye = AddEye(*monster.FindDescendant("EyeL"), giant.beam, blast);
    follower.rightEye = AddEye(*monster.FindDescendant("EyeR"), giant.beam, blast);
    follower.roar = AddSound(monster, "Roar", kLoud);
    follower.roar->pitch = giant.voicePitch;
    follower.SetEnabled(false);
    return monster;
}

}  // namespace

void AddMonsters(const Sandbox& sandbox) {
    sandbox.scene.Add("MonsterSpawner").Add<BigMobSpawnManagerScript>().bigMobs_toSpawn = {
        AddMonster(sandbox, Slagjaw()), AddMonster(sandbox, Brineback())};
}

void AddMonsterLikeness(Object& parent) {
    const Giant giant = Slagjaw();
    for (const Limb& limb : giant.limbs) {
        AddModel(parent.AddChild(limb.name), giant.PathOf(limb), {.voxelSize = kVoxelSize});
    }
}

}  // namespace rubble::content
