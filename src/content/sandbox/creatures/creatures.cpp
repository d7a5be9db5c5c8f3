/*
 * Describes the creatures one by one and hands them to a CreatureKit, which builds their
 * templates. Those with a behaviour of their own are adjusted after kit.Add returns, since the kit
 * fills the common fields and would overwrite earlier values. What a description leaves out takes
 * the default in Species: an enemy with 60 health, a speed of 10, a reach of 8 and no plain blow.
 * AddCreatures runs the whole list with one kit.
 */
#include "content/sandbox/creatures/creatures.h"

#include "content/kit/effects.h"
#include "content/sandbox/creatures/creature_clips.h"
#include "content/sandbox/creatures/creature_kit.h"
#include "content/sandbox/creatures/hybrids.h"
#include "content/sandbox/guns/projectiles.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "sandbox/creatures/attacks.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/special_creatures.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

// Their hull spans the whole figure instead of the torso's core, and they get no bumper, so a new
// nextbot's outline directly decides where it can be hit.
void AddNextbots(CreatureKit& kit) {
    // The strike sound is the very clip that the kit picks for its call, the name plus "Call", so
    // the clock rings in both cases.
    kit.Add({.name = "TickTock",
             .listing = {"Tick-Tock"},
             .side = Allegiance::Nextbot,
             .model = "creatures/tick_tock.vox",
             .loose = {"BellL", "BellR", "ArmL", "ArmR"},
             .color = Color::Hex(0xe8413c),
             .clips = moves::TickTock(),
             .strikeSound = "TickTockCall",
             .hitSound = "MetalImpact",
             .health = 150,
             .force = 25,
             .speed = 17});
    // No part is listed as loose, so a single hit takes nothing off it.
    kit.Add({.name = "Chatterbox",
             .listing = {"Chatterbox"},
             .side = Allegiance::Nextbot,
             .model = "creatures/chatterbox.vox",
             .color = Color::Hex(0xff9fbd),
             .clips = moves::Chatterbox(),
             .strikeSound = "WoodImpact",
             .hitSound = "WoodImpact",
             .health = 120,
             .force = 35,
             .speed = 14,
             .reach = 9});
    // The loose slices are the parts that its clips toss up, so the names here and in
    // moves::Crumbs must stay the same. It is the toughest of the four nextbots and the slowest.
    kit.Add({.name = "Crumbs",
             .listing = {"Crumbs"},
             .side = Allegiance::Nextbot,
             .model = "creatures/crumbs.vox",
             .loose = {"SliceF", "SliceB"},
             .color = Color::Hex(0xebd196),
             .clips = moves::Crumbs(),
             .strikeSound = "Zap",
             .hitSound = "MetalImpact",
             .health = 200,
             .force = 20,
             .speed = 12});
    // The fastest of the four, at 21, balanced by the least health and the weakest blow. It names
    // no strike sound and so gets the default "Swish".
    kit.Add({.name = "Prickles",
             .listing = {"Prickles"},
             .side = Allegiance::Nextbot,
             .model = "creatures/prickles.vox",
             .loose = {"Flower", "ArmL", "ArmR"},
             .color = Color::Hex(0x4dad45),
             .clips = moves::Prickles(),
             .hitSound = "Squish",
             .health = 90,
             .force = 15,
             .speed = 21});
}

void AddDigger(CreatureKit& kit) {
    // The force is left at 0 on purpose: the kit then puts off the plain blow forever, and the
    // drill script does the striking.
    MobBasicBehavior& digger = kit.Add({.name = "Digger",
                                        .listing = {"Digger"},
                                        .model = "creatures/digger.vox",
                                        .loose = {"Helmet", "ArmL"},
                                        .color = Color::Hex(0x7d4e2f),
                                        .clips = moves::Digger(),
                                        .strikeSound = "Zap",
                                        .health = 110});
    // Set afterwards, so that it is the drill's alone.
    digger._attack_force = 18;
    // Must match the strikes in moves::Digger, whose triggers run from "0" to "2". A fourth strike
    // needs the constant raised as well.
    digger.object().Add<TitanDrillScript>().numOfHitAnimations = moves::kDiggerStrikes;
}

void AddBoomtoad(CreatureKit& kit) {
    // With no force it strikes no plain blow, and the damage is set on the launcher below. The
    // reach of 38, against the usual 8, lets it attack from a distance.
    MobBasicBehavior& toad = kit.Add({.name = "Boomtoad",
                                      .listing = {"Boomtoad"},
                                      .model = "creatures/boomtoad.vox",
                                      .loose = {"Tail"},
                                      .color = Color::Hex(0x3db858),
                                      .clips = moves::Boomtoad(),
                                      .strikeSound = "RocketLaunch",
                                      .hitSound = "Squish",
                                      .speed = 8,
                                      .reach = 38});
    toad._isItDistanceShootingMob = true;
    auto& launcher = toad.object().Add<ToiletWithRockestEnemyBehavior>();
    launcher._mob_basic_beh = toad;
    launcher._time_between_shots = 2;
    // Added to the scene once, when this template is made, and shared by the toads that come from
    // it.
    launcher.projectile = AddCreatureRocket(kit.sandbox().scene);
    launcher.speed = 40;
    launcher._damage = 20;
    // A creature's position is at its feet, but the player's is at the eyes.
    launcher.y_move_aim = 0.8f;
    // A child of the root and not of the part "Launcher", so the recoil clip does not drag the
    // exit back as a shot leaves. Its place, 7 up and 5 ahead, has to be changed by hand if the
    // model changes.
    launcher.bulletExit = toad.object().AddChild("Muzzle", {0, 7, 5});
    // Hangs from the muzzle, so the exit must be set first. The flash then stays with it wherever
    // it is moved.
    launcher.ShootFire = AddMuzzleFlash(launcher.bulletExit->AddChild("Flash"), {.scale = 2});
}

void AddEnemies(CreatureKit& kit) {
    // The side is left out here and for the next three, as Enemy is the default.
    kit.Add({.name = "Bruiser",
             .listing = {"Bruiser"},
             .model = "creatures/bruiser.vox",
             .loose = {"ArmL", "ArmR"},
             .color = Color::Hex(0xff8c26),
             .clips = moves::Bruiser(),
             .health = 80,
             .force = 15,
             .reach = 9});
    AddDigger(kit);
    AddBoomtoad(kit);
    // Bolted, so any piece can come off by a hard knock and has a bumper to feel it. The loose
    // list matters as well: those four go at a single hit.
    kit.Add({.name = "Clanker",
             .listing = {"Clanker"},
             .model = "creatures/clanker.vox",
             .build = Build::Bolted,
             .loose = {"Head", "ArmL", "ArmR", "Key"},
             .color = Color::Hex(0x1fafa6),
             .clips = moves::Clanker(),
             .hitSound = "MetalImpact",
             .force = 10,
             .speed = 9});
    // Being on nobody's side, it has none of the three side flags but carries both the enemy and
    // the ally script. It still stands on the enemies' shelf.
    auto& cinder = kit.Add<BlackAndroidControllerScript>({.name = "Cinder",
                                                          .listing = {"Cinder"},
                                                          .side = Allegiance::Nobody,
                                                          .model = "creatures/cinder.vox",
                                                          .voxelSize = 0.28f,
                                                          .color = Color::Hex(0xff8c26),
                                                          .clips = moves::Cinder(),
                                                          .strikeSound = "HeavyImpact",
                                                          .hitSound = "Impact",
                                                          .health = 300,
                                                          .force = 30,
                                                          .speed = 9,
                                                          .reach = 10});
    // The fire is a child of the inner "Head" and so follows it through the clips. The path is
    // used unchecked, so renaming or regrouping these parts in the model breaks the setup.
    AddFire(cinder.object().Find("Model/Torso/Head/Head")->AddChild("Crown", {0, 3.2f, 0}), {.scale = 0.7f});
}

void AddAllies(CreatureKit& kit) {
    // The caption is what the listing shows, while the name goes to the template and the call,
    // "KnightCall". Changing the caption therefore affects no sound.
    kit.Add({.name = "Knight",
             .listing = {"Sir Kettle"},
             .side = Allegiance::Ally,
             .model = "creatures/knight.vox",
             .loose = {"Kettle", "ArmL", "ArmR"},
             .color = Color::Hex(0xcbd4de),
             .clips = moves::Knight(),
             .hitSound = "MetalImpact",
             .health = 100,
             .force = 18,
             .speed = 11});
    // Floppy, so what is seen is a ragdoll that trails behind the clips, and the loose parts come
    // off that doll.
    kit.Add({.name = "Scarecrow",
             .listing = {"Scarecrow"},
             .side = Allegiance::Ally,
             .model = "creatures/scarecrow.vox",
             .build = Build::Floppy,
             .loose = {"Head", "ArmL", "ArmR"},
             .color = Color::Hex(0xe8c053),
             .clips = moves::Scarecrow(),
             .force = 12,
             .reach = 6});
}

void AddHen(CreatureKit& kit) {
    constexpr float kRange = 25;
    // An ally that cannot fight: without force the plain blow never comes, and its clips hold no
    // strike either.
    auto& hen = kit.Add<NeutralCreature>({.name = "Hen",
                                          .listing = {"Hen"},
                                          .side = Allegiance::Ally,
                                          .model = "creatures/hen.vox",
                                          .voxelSize = 0.2f,
                                          .loose = {"Tail", "ArmL", "ArmR"},
                                          .color = kWhite,
                                          .clips = moves::Hen(),
                                          .health = 20,
                                          .speed = 5,
                                          .reach = 0});
    // Bounds a square of 50 by 50, from -25 to 25 on both axes, whatever the size of the sandbox's
    // area.
    hen.Xmin = hen.Zmin = -kRange;
    hen.Xmax = hen.Zmax = kRange;
}

void AddBumble(CreatureKit& kit) {
    // Small voxels make a small figure, and the hull and the agent's radius shrink along with it.
    auto& pet = kit.Add<GorsePetScript>({.name = "Bumble",
                                         .listing = {"Bumble"},
                                         .side = Allegiance::Ally,
                                         .model = "creatures/bumble.vox",
                                         .voxelSize = 0.15f,
                                         .color = Color::Hex(0xffd93b),
                                         .clips = moves::Bumble(),
                                         .speed = 18,
                                         .reach = 0});
    // Its waypoints are one unit up, and it settles only within one unit of them.
    pet.agent->baseOffset = 0.9f;
    // AddHull had excluded body parts alone. They are named again here because this call sets the
    // full list, to which the player and vehicles are added so that the pet does not bump into
    // them.
    pet.Get<Body>()->SetExcludedLayers({layers::kBodyPart, layers::kPlayer, layers::kVehicle});
}

// The townspeople differ in name, model and listing alone. They share the clips of moves::Citizen
// and the loose arms, so a new model needs parts with the same names.
void AddTownsperson(CreatureKit& kit, std::string name, std::string model, Listing listing = {}) {
    // The voice is given outright, or the kit would look for "NeighbourCall" and "ShopkeeperCall".
    // Without a listing, as for those two, the template is made but not listed.
    auto& citizen = kit.Add<PumpkinCitizenManagerScript>({.name = std::move(name),
                                                          .listing = std::move(listing),
                                                          .side = Allegiance::Ally,
                                                          .model = std::move(model),
                                                          .voxelSize = 0.15f,
                                                          .loose = {"ArmL", "ArmR"},
                                                          .color = Color::Hex(0x6fbbf7),
                                                          .clips = moves::Citizen(),
                                                          .voice = "CitizenCall",
                                                          .health = 30,
                                                          .speed = 5,
                                                          .reach = 0});
    // Unlike the hen, they get the sandbox's whole area. The height of the bounds plays no part.
    const Bounds& area = kit.sandbox().options.area;
    citizen.Xmin = area.min.x;
    citizen.Xmax = area.max.x;
    citizen.Zmin = area.min.z;
    citizen.Zmax = area.max.z;
    // Joins the listener for wounds that the kit added to the same event, so a hit both hurts the
    // citizen and reaches its own script. The holder exists only once kit.Add has returned.
    citizen.Get<BodyHolder>()->onPartHit.Add(citizen, &PumpkinCitizenManagerScript::Hitted);
}

}  // namespace

void AddCreatures(Sandbox& sandbox) {
    // One kit for all, since its constructor adds the "CreatureDeath" template to the scene and a
    // second kit would add another. The kit may end with this function, because the templates
    // belong to the sandbox and its scene.
    CreatureKit kit(sandbox);
    AddNextbots(kit);
    AddEnemies(kit);
    AddAllies(kit);
    AddParasiteAndHosts(kit);
    AddHen(kit);
    AddBumble(kit);
    AddTownsperson(kit, "Citizen", "townsfolk/citizen.vox", {"Citizen"});
    // These two have no listing, so players do not find them among the creatures, but other code
    // can still use their templates.
    AddTownsperson(kit, "Neighbour", "townsfolk/neighbour.vox");
    AddTownsperson(kit, "Shopkeeper", "townsfolk/shopkeeper.vox");
}

}  // namespace rubble::content
