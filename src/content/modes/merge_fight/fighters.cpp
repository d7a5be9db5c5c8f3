/*
 * Assembles the templates that fighters of both sides are copied from, one for each level of a
 * kind. AddFighter puts together the body, the animations, the health gauge, the ragdoll and the
 * numbers that the fighting script works with. The order matters there: the gauge is placed by
 * measuring the finished figure, and the ragdoll is made from the figure's parts. Animations find
 * their targets by name, so the names of the child objects and those in FighterMoves have to
 * change together.
 */
#include "content/kit/clips.h"
#include "content/kit/controls.h"
#include "content/kit/models.h"
#include "content/modes/merge_fight/merge_fight.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "modes/merge_fight/dragging.h"
#include "modes/merge_fight/fighter.h"

namespace rubble::content::merge {
namespace {

using namespace merge_fight;

// The same for all levels: the figure grows with its level, but the walking body and the
// proportions given to the clips do not.
constexpr float kHeight = 0.44f;
constexpr float kRadius = 0.1f;
constexpr float kVoxel = 0.016f;
/// Each level stands this much taller than the last.
constexpr float kGrowth = 0.05f;
/// Of every health and every hit. Each point of damage to a gremlin pays 130 coins, so this is what sets a battle's
/// earnings against the prices of the shop: a won level pays for a few fighters.
constexpr float kStrengthScale = 0.3f;

struct Strength {
    float health;
    float damage;
    /// What both are multiplied by with each level. Above 2, a merge is worth more than its two halves.
    float gain;
};

// These are the values at level 0, before kStrengthScale. Ranged fighters have less health than
// melee ones of their side, and gremlins gain exactly 2 a level against the girls' 2.2.
Strength StrengthOf(const FighterKind& kind) {
    if (kind.enemy) return kind.ranged ? Strength{4, 1, 2} : Strength{6, 1, 2};
    return kind.ranged ? Strength{6, 1.5f, 2.2f} : Strength{10, 2, 2.2f};
}

// Indexed by level for ranged fighters too, so kRangedLevels must not exceed kMeleeLevels.
constexpr Color kLevelColors[kMeleeLevels] = {Color::Hex(0xffc4d8), Color::Hex(0x9be37a), Color::Hex(0x8cc8ff),
                                              Color::Hex(0xff8f80), Color::Hex(0xc0a4ff), Color::Hex(0xffe27a)};

// Makes a callback for a clip, which plays the sound when the clip reaches it. Only the pointer to
// the name is kept, so pass a literal.
auto Sound(const char* name, float volume) {
    return [=](Object& model) {
        Audio& audio = model.game().audio();
        audio.Play(audio.Clip(name), {.volume = volume});
    };
}

// The hit and its sound are called at the same point of the clip, so they stay together at any
// attack speed. The event goes to the AttackAnimationEvent that AddFighter puts beside the
// Animator.
Motion Attacks(const clips::Figure& figure, bool ranged) {
    const auto landing = [&](Clip clip) {
        return clip.Call(clips::kBlowLands, &AttackAnimationEvent::AttackEvent)
            .Call(clips::kBlowLands, Sound(ranged ? "Swish" : "Punch", 0.35f));
    };
    if (ranged) return landing(Clip(0.9f).Turn("Torso", {{0.4f, {-12, 20, 0}}, {0.55f, {10, -10, 0}}, {1, {}}}));
    return {"Random", {landing(clips::Chop(figure)), landing(clips::Swipe(figure)), landing(clips::Smash(figure))}};
}

AnimatorController FighterMoves(bool ranged) {
    const clips::Figure figure{.height = kHeight, .body = "Figure"};
    AnimatorController moves;
    moves.Rest(clips::Idle(figure))
        .LoopWhile("IsWalking", clips::Run(figure), {.speedParameter = "Speed"})
        .LoopWhile("Dance", clips::Dance(figure))
        .LoopWhile("IsFloating", clips::Jump(figure))
        .PlayOn("Prepare", Clip(0.45f).Turn("ArmR", {{0.4f, {-50, 0, 0}}, {1, {}}}))
        .PlayOn("Attack", Attacks(figure, ranged), {.speedParameter = "AttackSpeed", .uninterruptible = true});
    // At weight 0 the raised arm does not show, even while IsRanged is set, until the layer's
    // weight is raised.
    moves.AddLayer("Ranged", {.weight = 0}).LoopWhile("IsRanged", Clip().Hold("ArmR", {-70, 0, 0}));
    // Additive, so a flinch is laid over the running or attacking pose instead of replacing it.
    moves.AddLayer("Pain", {.additive = true}).PlayOn("Damage", clips::Flinch(figure));
    // It turns the Turntable, a node above the figure, so the spin does not disturb the pose of
    // the limbs. A full 360 degrees ends where it began.
    moves.AddLayer("Joy").PlayOn("Spin", Clip(0.6f).Spin("Turntable", {0, 360, 0}).Call(0, Sound("Upgrade", 0.7f)),
                                 {.fade = 0});
    return moves;
}

/// Returns the torso, which the other parts hang on.
Body& MakeRagdoll(Object& figure) {
    // Parts start kinematic, so that the animation moves them and physics does not. They fall only
    // once that is switched off. Each fighter model has to contain all six parts by these names.
    const auto addPart = [&](const char* name, float mass) -> Body& {
        Object& part = figure.FindDescendant(name)->SetLayer(kRagdollLayer);
        AddFittedBox(part);
        // The fallen are in nobody's way.
        return part.Add<Body>().SetMass(mass).SetKinematic(true).SetAngularDrag(2).SetExcludedLayers(
            {kFighterLayer, kRagdollLayer});
    };
    // The torso comes first because every limb's joint connects to it. With five limbs of 2.4 the
    // whole body weighs 20.
    Body& torso = addPart("Torso", 8);
    for (const char* limb : {"Head", "ArmL", "ArmR", "LegL", "LegR"}) {
        BallJoint& joint = addPart(limb, 2.4f).object().Add<BallJoint>();
        joint.friction = 0.1f;
        joint.Connect(torso);
    }
    return torso;
}

Object& AddProjectile(Scene& scene, Color color) {
    constexpr float kSize = 0.05f;
    Object& shot = scene.AddTemplate("Shot").SetLocalScale(kSize);
    shot.Add<MeshRenderer>(UnitCube(), Material{.color = color, .emission = color * 0.5f});
    // As a trigger it reports what it touches without pushing it, and without gravity it keeps a
    // level flight.
    shot.Add<SphereCollider>().SetTrigger(true);
    shot.Add<Body>().SetUsesGravity(false).SetInterpolated(false);
    shot.Add<Projectile>().spinSpeed = 12;
    return shot;
}

void AddWalking(Object& root) {
    // The centre lies at 0.22 + 0.01 = 0.23, which lifts the foot of the body 0.01 off the root's
    // origin.
    CharacterController& controller = root.Add<CharacterController>(kRadius, kHeight, kUp * (kHeight / 2 + 0.01f));
    controller.skinWidth = 0.004f;
    controller.stepOffset = 0;
}

// AddFighter calls this for gremlins as well as for girls. The outline is there from the start but
// switched off.
void AddHandling(Object& root, const FighterKind& kind) {
    SingleDragableCharacter& girl = root.Add<SingleDragableCharacter>();
    girl.PlaceLayer = kPlaceLayer;
    girl.GirlLevel = kind.level;
    girl.IsRanged = kind.ranged;
    root.Add<Outline>().SetEnabled(false);
}

NewSingleCharacter& AddFighter(Object& root, const FighterKind& kind) {
    AddWalking(root.SetLayer(kFighterLayer));
    // Until the fight they stand turned a little, to show their faces.
    Object& model = root.AddChild("Model").SetLocalEulerAngles({0, kind.enemy ? -40 : 40, 0});
    Object& figure = AddFighterFigure(model.AddChild("Turntable"), kind);
    model.Add<Animator>(FighterMoves(kind.ranged));
    model.Add<AttackAnimationEvent>();
    // Measured once the figure is in place and before the gauge itself exists, so the gauge hangs
    // 0.06 above the top of the model, weapon included, and higher for the taller levels.
    Canvas& gauge = AddWorldCanvas(root, "Gauge", kUp * (TreeBounds(root).max.y + 0.06f), {120, 26}, 0.24f);
    AddProgress(gauge, "Health", Fill(), kind.enemy ? theme::kRed : theme::kGreen);

    const Strength strength = StrengthOf(kind);
    // A melee girl of level 2 gets 0.3 * 2.2 * 2.2 = 1.452, hence 14.52 health and 2.904 damage.
    // At level 0 the power is 1, which leaves 3 health and 0.6 damage.
    const float factor = kStrengthScale * std::pow(strength.gain, static_cast<float>(kind.level));
    NewSingleCharacter& fighter = root.Add<NewSingleCharacter>();
    fighter.Icon = IconOf(figure, {.heading = 25, .height = 10});
    fighter.SpawnColor = kLevelColors[kind.level];
    // One point serves both the particles and the shots. It hangs on the model, so it turns with
    // the fighter's facing.
    fighter.ParticleTransform = fighter.projectileStart = model.AddChild("Reach", {0, 0.25f, 0.16f});
    fighter.Hips = MakeRagdoll(figure);
    fighter.Speed = 0.55f;
    fighter.Health = strength.health * factor;
    fighter.DamageAmount = strength.damage * factor;
    fighter.GirlLevel = kind.level;
    fighter.IsEnemy = kind.enemy;
    fighter.IsRanged = kind.ranged;
    fighter.projectileSpeed = 3;
    // Two walking bodies of radius 0.1 touch when their centres are 0.2 apart, so the melee
    // distance has to stay above that for fighters to reach it.
    fighter.approachDistance = kind.ranged ? 1.5f : 0.32f;
    AddHandling(root, kind);
    return fighter;
}

}  // namespace

// A melee girl of level 0 is "merge_fight/melee_girl_0.vox". Every level has a model of its own,
// so raising the number of levels calls for new files.
std::string FighterKind::model() const {
    return fmt::format("merge_fight/{}_{}_{}.vox", ranged ? "ranged" : "melee", enemy ? "gremlin" : "girl", level);
}

// Growth comes from larger voxels: level 4 uses 0.016 * 1.2 = 0.0192. The model must have a part
// named "Weapon", which is tilted here in the hand.
Object& AddFighterFigure(Object& parent, const FighterKind& kind) {
    Object& figure =
        AddFigure(parent.AddChild("Figure"), kind.model(), {.voxelSize = kVoxel * (1 + kGrowth * kind.level)});
    figure.FindDescendant("Weapon")->SetLocalEulerAngles({-35, 18, 0});
    return figure;
}

std::vector<Ref<Object>> AddFighterTemplates(Scene& scene, bool enemy, bool ranged) {
    // All levels of a ranged kind share this one template, coloured by side. Melee fighters get
    // null.
    const Ref<Object> shot = ranged ? Ref(AddProjectile(scene, enemy ? theme::kPurple : theme::kYellow)) : nullptr;
    std::vector<Ref<Object>> templates;
    for (int level = 0; level < (ranged ? kRangedLevels : kMeleeLevels); ++level) {
        Object& root =
            scene.AddTemplate(fmt::format("{}{}{}", ranged ? "Ranged" : "Melee", enemy ? "Gremlin" : "Girl", level));
        AddFighter(root, {enemy, ranged, level}).projectile = shot;
        // Added in order of level, so a template's index in the result is its level.
        templates.emplace_back(root);
    }
    return templates;
}

}  // namespace rubble::content::merge
