/*
 * Registers the parasite, four host animals and the hybrids that they turn into. The parasite gets
 * a trigger, a combining behaviour and a transformation, linked to one another by reference. The
 * hosts go through one helper, which adds the animal, derives the hybrid from a copy of the same
 * `Species`, and writes the pair into the installer's combination table. That table joins the two
 * halves: it sets the parasite's kind against the animal's kind, with the hybrid as the result.
 */
#include "content/sandbox/creatures/hybrids.h"

#include "content/sandbox/creatures/creature_clips.h"
#include "content/sandbox/creatures/creature_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/particle_system.h"
#include "sandbox/combination/combining.h"

namespace rubble::content {
namespace {

constexpr Color kSlime = Color::Hex(0xe843a5);
constexpr Color kVenom = Color::Hex(0xa4de3c);

Object& AddMutationCloud(Scene& scene) {
    // It is given the parasite's last size, a fifth, twice over.
    constexpr float kScale = 25;
    Object& effect = scene.AddTemplate("Mutation");
    AddPlayingSound(effect, "Mutation");
    // Two fifths multiplied make 0.2 × 0.2 = 0.04, which the scale of 25 cancels. The offset is a
    // local one, so 4 × 25 = 100 ends up as 4 above the effect. A change to the parasite's last
    // size has to be matched here.
    Object& cloud = effect.AddChild("Cloud", kUp * (4 * kScale)).SetLocalScale(kScale);
    cloud.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Lump,
                                               .rate = 130,
                                               .duration = 1.35f,
                                               .shape = EmitterShape::Sphere,
                                               .radius = 2.8f,
                                               .life = {0.35f, 0.5f},
                                               .speed = {2, 5},
                                               .size = {1.4f, 2.8f},
                                               .gravity = -8,
                                               .variety = {kSlime, Color::Hex(0x7459e0)},
                                               .sizeOverLife = {0.3f, 1, 0}});
    // As a child of the cloud it shares that place and scale. It emits for 1.8 against the cloud's
    // 1.35, so stars still fly as the lumps fade.
    cloud.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Star,
                                                                  .rate = 45,
                                                                  .duration = 1.8f,
                                                                  .shape = EmitterShape::Sphere,
                                                                  .radius = 3,
                                                                  .life = 0.4f,
                                                                  .speed = {6, 12},
                                                                  .size = {1, 2},
                                                                  .startColor = kVenom});
    return effect;
}

void AddParasite(CreatureKit& kit) {
    // A speed of 15 is above that of the animals below, the fastest being the zebra at 14, so it
    // can catch up with a host that runs.
    MobBasicBehavior& parasite = kit.Add({.name = "Parasite",
                                          .listing = {"Parasite"},
                                          .kind = CreatureType::Parasite,
                                          .model = "creatures/parasite.vox",
                                          .loose = {"Tail"},
                                          .color = kSlime,
                                          .clips = moves::Parasite(),
                                          .hitSound = "Squish",
                                          .health = 90,
                                          .force = 6,
                                          .speed = 15,
                                          .reach = 1.2f});
    // It must touch its host, so it steers round nobody.
    parasite.agent->radius = 0;

    Object& root = parasite.object();
    auto& transformation = root.Add<SimpleCombinatorialTransformation>();
    transformation._transformationEffect = AddMutationCloud(kit.sandbox().scene);
    transformation._animator = parasite.anim;
    transformation._model = root.Find("Model");
    auto& combining = root.Add<SimpleCombinatorialBehavior>();
    combining._body = parasite;
    combining._collisionTrigger = root.Add<CollisionTrigger>();
    // The trigger narrows nothing down by type, so which contacts matter is not settled here.
    combining._collisionTrigger->_typeDetecting = TypeDetecting::AllTypes;
    combining._transformation = transformation;
}

/// Adds an animal, and its hybrid: the same mover, but larger, stronger and hostile.
void AddHost(CreatureKit& kit, Species animal, const std::string& hybridName, const std::string& hybridModel) {
    animal.listing = {animal.name};
    animal.side = Allegiance::Ally;
    kit.Add(animal);

    // The copy is taken after the animal is complete, so whatever is not overwritten below carries
    // over: speed, clips and the list of loose parts. The hybrid's model therefore has to name its
    // parts as the animal's does.
    Species hybrid = animal;
    hybrid.name = hybridName;
    hybrid.listing = {.caption = hybridName, .hybridOf = animal.name};
    hybrid.side = Allegiance::Enemy;
    // The rows below are keyed by the animals' kinds, so a hybrid without a kind does not match
    // them as a host again.
    hybrid.kind = CreatureType::Unspecified;
    hybrid.model = hybridModel;
    hybrid.voxelSize *= 1.25f;
    hybrid.color = kSlime;
    // The giraffe's 70 health becomes 210, its force of 12 becomes 30 and its reach of 9 becomes
    // 11.25, which keeps pace with the larger voxels.
    hybrid.health *= 3;
    hybrid.force *= 2.5f;
    hybrid.reach *= 1.25f;

    CombinationData& table = kit.sandbox().Manager<ProjectInstaller>()._combinationData;
    // Both kinds are set afresh for the host before its hybrid is added, since the table is one
    // object shared by the four calls.
    table._creature = CreatureType::Parasite;
    table._combiner = animal.kind;
    table.AddCombination({kit.Add(hybrid)});
}

}  // namespace

void AddParasiteAndHosts(CreatureKit& kit) {
    AddParasite(kit);
    AddHost(kit,
            {.name = "Kangaroo",
             .kind = CreatureType::Kangaroo,
             .model = "creatures/kangaroo.vox",
             .loose = {"Tail", "ArmL", "ArmR", "FistL", "FistR"},
             .color = Color::Hex(0xcc7a47),
             .clips = moves::Kangaroo(),
             .force = 12,
             .speed = 13,
             .reach = 7},
            "Walloper", "creatures/walloper.vox");
    AddHost(kit,
            {.name = "Giraffe",
             .kind = CreatureType::Giraffe,
             .model = "creatures/giraffe.vox",
             .loose = {"Tail", "NeckL", "NeckR"},
             .color = Color::Hex(0xffd93b),
             .clips = moves::Giraffe(),
             .health = 70,
             .force = 12,
             .speed = 9,
             .reach = 9},
            "Triplet", "creatures/triplet.vox");
    // No reach is given, so the zebra has the default of `Species`, and the hybrid has 1.25 times
    // that.
    AddHost(kit,
            {.name = "Zebra",
             .kind = CreatureType::Zebra,
             .model = "creatures/zebra.vox",
             .loose = {"Tail", "WingL", "WingR"},
             .color = kWhite,
             .clips = moves::Zebra(),
             .health = 50,
             .force = 10,
             .speed = 14},
            "Nightstripe", "creatures/nightstripe.vox");
    AddHost(kit,
            {.name = "Pig",
             .kind = CreatureType::Pig,
             .model = "creatures/pig.vox",
             .loose = {"Tail"},
             .color = Color::Hex(0xff9fbd),
             .clips = moves::Pig(),
             .force = 8,
             .speed = 9},
            "Tuskmaw", "creatures/tuskmaw.vox");
}

}  // namespace rubble::content
