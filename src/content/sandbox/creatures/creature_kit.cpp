/*
 * Turns a Species into a finished template: a root that carries the behaviour, hull, agent and
 * scripts, over a figure that is animated and can lose parts. Add makes the root and its
 * behaviour, then Outfit does the rest in a fixed order, since later steps look up what earlier
 * ones added. The torso's box, measured once, sizes the hull, the bumper, the virus cloud and the
 * agent. The creatures of one kit share a single death effect, which the constructor builds.
 */
#include "content/sandbox/creatures/creature_kit.h"

#include "content/kit/breakable_body.h"
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "sandbox/creatures/agent_helpers.h"
#include "sandbox/creatures/attacks.h"
#include "sandbox/creatures/ragdoll.h"
#include "sandbox/creatures/reactions.h"
#include "sandbox/creatures/sensing.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr float kMass = 10;
constexpr float kPartHealth = 10;
/// Keeps the floor probes, which start at the feet, out of the ground.
constexpr float kGroundClearance = 0.1f;
constexpr float kLinkSpeed = 2;

// Shares of the torso's width and depth. Shots must meet the parts first, and cars the bumper.
constexpr float kCoreShare = 0.5f;
constexpr float kBumperShare = 0.75f;
// Added to the whole width, so the trigger stands out by half of it, 0.1, on either side.
constexpr float kTriggerMargin = 0.2f;
// Height of the bumper's underside above the root, which keeps this solid box off the ground.
constexpr float kBumperClearance = 0.6f;
/// A car at walking pace, but no crate and no fall.
constexpr float kCrushingForce = 150000;

constexpr Color kVirus = Color::Hex(0x8dff3c);

// Creatures on nobody's side land on the enemies' shelf.
Shelf ShelfFor(Allegiance side) {
    return side == Allegiance::Nextbot ? Shelf::Nextbots : side == Allegiance::Ally ? Shelf::Allies : Shelf::Enemies;
}

/// The box of the torso, in the root's space.
Bounds TorsoOf(const Object& model) {
    // The model must have a part named "Torso", as the result of the search is used unchecked. The
    // box comes out in the model's space, which is also the root's because the model is added
    // without an offset.
    const Object& torso = *model.Find("Torso");
    return OwnBounds(torso).Transformed(glm::inverse(model.matrix()) * torso.matrix());
}

/// An upright box from `bottom` to the top of the torso.
Bounds Column(const Bounds& torso, float share, float bottom) {
    // Half of the share goes to each side of the centre: a torso 4 wide with a share of 0.5 gives
    // a box from -1 to 1 around it. The head stays outside, since the box ends at the torso's top.
    const Vec3 half = Flat(torso.size()) * (share / 2);
    return {WithY(torso.center() - half, bottom), WithY(torso.center() + half, torso.max.y)};
}

void AddHull(Object& root, const Bounds& hull) {
    // Kinematic and without gravity, because the agent moves the root and physics must not. Body
    // parts are excluded, or the hull would collide with the figure that it lies within.
    root.Add<Body>()
        .SetMass(kMass)
        .SetKinematic(true)
        .SetUsesGravity(false)
        .SetFrozen(Freeze::RotationX | Freeze::RotationZ)
        .SetExcludedLayers(layers::kBodyPart);
    root.Add<BoxCollider>(hull.size(), hull.center());
    // Slightly larger than the solid box, so that things enter the trigger before the solid box
    // stops them.
    root.Add<BoxCollider>(hull.size() + Vec3(kTriggerMargin, kGroundClearance, kTriggerMargin), hull.center())
        .SetTrigger(true);
}

/// A part's own box is a trigger, so it takes a second, solid one to feel a knock.
void AddBumper(Object& part, const Bounds& box) {
    part.Add<BoxCollider>(box.size(), box.center());
    // The part must already have its script, so bumpers come after the breakable body. The high
    // threshold means that ordinary bumps against the new solid box break nothing.
    part.Get<PartOfBodyScript>()->MinImpulsToDestruct = kCrushingForce;
}

void AddBumpers(const BodyHolder& holder, const Species& species, const Bounds& torso) {
    // Bolted creatures get a bumper per part, so a knock can take off the very piece it meets.
    // Skinned ones get a single one on the main part, unless they are nextbots. Floppy ones get
    // none, as their limbs have solid boxes already.
    if (species.build == Build::Bolted) {
        for (const auto& part : holder.object().GetAllInChildren<PartOfBodyScript>(Search::Everything)) {
            const Bounds own = OwnBounds(part->object());
            AddBumper(part->object(), Bounds::Around(own.center(), own.size() * kBumperShare));
        }
    } else if (species.build == Build::Skinned && species.side != Allegiance::Nextbot) {
        Object& part = *holder.main_body_part;
        // The column is measured in the root's space, but the collider sits on the part and moves
        // with it, so the box is taken through the world into the part's space.
        const Mat4 rootToPart = glm::inverse(part.matrix()) * holder.object().matrix();
        AddBumper(part, Column(torso, kBumperShare, kBumperClearance).Transformed(rootToPart));
    }
}

/// Makes the children of `limb`, and theirs, bodies that follow the bones of the same names below `bone`.
void AddFloppyLimbs(Object& limb, const Object& bone, Body& carrier, IgnoreColissions& filter) {
    constexpr float kLimbMass = 0.5f;
    constexpr float kWeightSize = 0.5f;
    constexpr float kMuscle = 110;
    // Walks the doll and the skeleton in step, so each limb needs a bone of the same name that has
    // a renderer. That renderer goes, which leaves the doll's copy as the one that is seen.
    for (const Ref<Object>& child : limb.children()) {
        const Ref<Object> target = bone.Find(child->name());
        target->Get<MeshRenderer>()->RemoveNow();
        // Lists the box with the root's collider and the other limbs', so that the creature's own
        // colliders can ignore one another.
        filter._allColliders.emplace_back(child->Add<BoxCollider>(Vec3(kWeightSize), OwnBounds(*child).center()));
        Body& body = child->Add<Body>().SetMass(kLimbMass).SetInterpolated(false);
        body.SetExcludedLayers({layers::kBodyPart, layers::kCreature, layers::kGround, layers::kPlayer});
        BallJoint& joint = child->Add<BallJoint>();
        joint.minAngles = {-180, -60, -80};
        joint.maxAngles = {180, 60, 80};
        joint.driveTorque = kMuscle;
        joint.Connect(carrier);
        child->Add<PhysicalBodyCopyScript>()._target = target;
        // The limb just made carries the next ones, so the joints form a chain: the first limbs
        // hang from the root's body, and theirs hang from them.
        AddFloppyLimbs(*child, *target, body, filter);
    }
}

/// Returns the figure that is seen; `model` is left as its unseen skeleton.
Object& AddRagdoll(Object& root, const Object& model) {
    // Copied before AddFloppyLimbs strips the skeleton's renderers, or the doll would have nothing
    // to show. The copy brings the Animator along, which must go so that the clips drive the
    // skeleton alone.
    Object& doll = model.Copy(root).SetName("Ragdoll").SetLayerOfTree(layers::kBodyPart);
    doll.Get<Animator>()->RemoveNow();
    doll.Add<RagdollHandler>();
    IgnoreColissions& filter = root.Add<IgnoreColissions>();
    filter._allColliders.push_back(root.Get<Collider>());
    AddFloppyLimbs(doll, model, *root.Get<Body>(), filter);
    return doll;
}

Object& AddVirusCloud(Object& root, const Bounds& torso) {
    // Starts inactive. The side scripts hold a reference to it.
    Object& cloud = root.AddChild("Virus", torso.center()).SetActive(false);
    cloud.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Ember,
                                               .rate = 22,
                                               .loop = true,
                                               .shape = EmitterShape::Sphere,
                                               .radius = Length(torso.size()) / 2,
                                               .life = {0.8f, 1.4f},
                                               .speed = 1,
                                               .size = {0.25f, 0.55f},
                                               .gravity = -5,
                                               .startColor = kVirus});
    return cloud;
}

void TakeSide(MobBasicBehavior& creature, Allegiance side, const Bounds& torso) {
    Object& root = creature.object();
    // Nobody sets none of the three flags, yet passes both tests below and gets the enemy and the
    // ally script, which share one cloud. A nextbot returns early and has neither script nor
    // cloud.
    creature.isItNextbot = side == Allegiance::Nextbot;
    creature.isItEnemy = side == Allegiance::Enemy;
    creature.isItAlly = side == Allegiance::Ally;
    if (creature.isItNextbot) {
        root.Add<NextbotScript>();
        return;
    }
    Object& cloud = AddVirusCloud(root, torso);
    if (!creature.isItAlly) root.Add<EnemyScript>().virus_particle = cloud;
    if (!creature.isItEnemy) root.Add<AllyScript>().viruse_particle = cloud;
}

void AddAgent(MobBasicBehavior& creature, const Bounds& torso, bool destructibleGround) {
    NavAgent& agent = creature.object().Add<NavAgent>();
    agent.speed = creature._speed;
    // A little over half of the torso's longer side: a torso of 4 by 3 gives 2.4, which leaves 0.4
    // to spare beyond its flank.
    agent.radius = std::max(torso.size().x, torso.size().z) * 0.6f;
    agent.baseOffset = kGroundClearance;
    creature.agent = agent;
    creature.layer_mask_forgroundCheck = masks::kGround;
    creature.isItSceneWithDestructGround = destructibleGround;
    if (destructibleGround) creature.object().Add<CustomizeOffMeshLink>().linkSpeed = kLinkSpeed;
}

void AddLife(MobBasicBehavior& creature, BodyHolder& holder, const Species& species, Object& deathEffect) {
    Object& root = creature.object();
    // Only this add-on removes a dead creature, so even those who strike no blow carry it.
    KnucklesNextbotScript& knuckles = root.Add<KnucklesNextbotScript>();
    // An endless wait keeps the plain blow from ever coming. This reads the species and not the
    // creature, so a force set on the creature later does not bring the blow back.
    if (species.force == 0) knuckles._time_until_hit = kInfinity;

    Wounds& wounds = root.Add<Wounds>();
    wounds.deathEffect = deathEffect;
    holder.onPartHit.Add(wounds, &Wounds::TakeHit);
    holder.onPartLost.Add(wounds, &Wounds::LosePart);
    creature.onDeath.Add(wounds, &Wounds::Burst);

    CreatureVoice& voice = root.Add<CreatureVoice>();
    // With no voice given, "Knight" looks for the clip "KnightCall".
    voice.call = root.game().audio().Clip(species.voice.empty() ? species.name + "Call" : species.voice);
    voice.strike = root.game().audio().Clip(species.strikeSound);
    voice.chest = holder.main_body_part->Get<PartOfBodyScript>()->partOfskin;
    creature.onDeath.Add(voice, &CreatureVoice::Die);
}

}  // namespace

CreatureKit::CreatureKit(Sandbox& sandbox)
    : sandbox_(sandbox), deathEffect_(sandbox.scene.AddTemplate("CreatureDeath")) {
    AddPoof(deathEffect_.AddChild("Cloud"), {.scale = 0.8f});
    AddStarBurst(deathEffect_.AddChild("Stars"), {.scale = 1.4f});
}

Object& CreatureKit::AddRoot(const Species& species) {
    const Shelf shelf = ShelfFor(species.side);
    // An empty caption makes a template that can be spawned by code but has no listing.
    Object& root = species.listing.caption.empty() ? sandbox_.AddTemplate(shelf, species.name)
                                                   : sandbox_.AddTemplate(shelf, species.name, species.listing);
    return root.SetTag(tags::kGrabbable).SetLayer(layers::kCreature);
}

void CreatureKit::Outfit(MobBasicBehavior& creature, const Species& species) const {
    Object& root = creature.object();
    creature.creatureType = species.kind;
    creature._mobs_controller_obj = sandbox_.registry;
    creature._player = sandbox_.player;
    creature._health = species.health;
    creature._attack_force = species.force;
    creature._speed = species.speed;
    creature._attack_radius = species.reach;

    // The voxel size scales the figure, and with it the hull, bumpers and agent radius that are
    // measured from it. Speed and reach do not follow and must be set to suit.
    Object& model = AddFigure(root.AddChild("Model"), species.model, {.voxelSize = species.voxelSize});
    creature.anim = model.Add<Animator>(species.clips);
    const Bounds torso = TorsoOf(model);
    // Weapons hurt a nextbot through its root, so that takes in the whole of it.
    AddHull(root, species.side == Allegiance::Nextbot ? TreeBounds(model) : Column(torso, kCoreShare, 0));
    // Must come after AddHull, because AddRagdoll uses the root's body and collider. For a floppy
    // creature the parts that break are the doll's, not those of the hidden skeleton.
    BodyHolder& holder = AddBreakableBody(root, species.build == Build::Floppy ? AddRagdoll(root, model) : model,
                                          {.toughness = kPartHealth,
                                           .loose = species.loose,
                                           .selfDetaching = species.build == Build::Bolted,
                                           .crumbs = species.color,
                                           .hitSound = species.hitSound});
    AddBumpers(holder, species, torso);

    TakeSide(creature, species.side, torso);
    AddAgent(creature, torso, sandbox_.options.destructibleGround);
    root.Add<MobInitialSizeScript>();
    root.Add<MobAreaOfCollisionScript>()._main_mob_obj = creature;
    AddLife(creature, holder, species, deathEffect_);
}

}  // namespace rubble::content
