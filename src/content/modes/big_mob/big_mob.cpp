/*
 * Describes the arena to the menu through one entry that holds two builders. BuildMap makes the
 * playable scene on top of a sandbox, and BuildPoster makes a still set for the picture. Both call
 * LayOutArena, with a different maker, and both use ArenaSky, so a change to either shows in the
 * game and on the card.
 */
#include "content/modes/big_mob/big_mob.h"

#include "content/kit/briefing.h"
#include "content/kit/skies.h"
#include "content/kit/surroundings.h"
#include "engine/game.h"
#include "sandbox/props/pickups.h"

namespace rubble::content {
namespace {

const Bounds kArea{{-kArenaRadius, -20, -kArenaRadius}, {kArenaRadius, 60, kArenaRadius}};

/// Dusk over volcanoes, with the sun behind the pits.
Sky ArenaSky() {
    // Whatever is not set below keeps its value from GoldenEvening.
    Sky sky = skies::GoldenEvening();
    sky.sunHeight = 33;
    sky.sunHeading = 215;
    sky.sunlight = Color::Hex(0x8c6834);
    sky.zenith = Color::Hex(0x2f6cb4);
    sky.horizon = Color::Hex(0xffa878);
    sky.clouds = Color::Hex(0xffb9a0);
    sky.hazeStart = 210;
    return sky;
}

/// A few of each kind, in the square that fits inside the stands.
void LimitPickups(BonuseSpawn& scatterer) {
    constexpr int kOfEachKind = 4;
    // The square's half side is 0.68 * 156, about 106, which puts its corners about 150 from the
    // middle, inside the radius of 156. A factor above 0.707 would push them out of the circle.
    constexpr float kReach = 0.68f * kArenaRadius;
    scatterer.xStartPoint = scatterer.zStartPoint = -kReach;
    scatterer.xEndPoint = scatterer.zEndPoint = kReach;
    scatterer.number_of_jetpacks = scatterer.number_of_tnt = scatterer.number_of_ak = kOfEachKind;
    scatterer.number_of_rocket_boosters = scatterer.number_of_boxing_gloves = kOfEachKind;
    scatterer.number_of_shooting_hands = scatterer.number_of_stingers = kOfEachKind;
}

void BuildMap(Scene& scene) {
    // At z = -144, just inside the southern edge of the pits.
    const Vec3 start{0, 0, kArenaPits.min.y + 2};
    const Sandbox sandbox = AddSandbox(scene, {.start = start, .sky = ArenaSky(), .area = kArea, .freePlay = false});
    LayOutArena(sandbox.scenery, AddPiece);
    AddBorders(sandbox.scenery, kArea);
    // The result of Find is dereferenced at once, so the scatterer must exist by now; keep this
    // after AddSandbox.
    LimitPickups(*scene.game().Find<BonuseSpawn>(Search::Everything));
    // It would lie among the cars.
    scene.game().Find<RewardPrompt>(Search::Everything)->object().SetPosition({-24, 0, kArenaPits.max.y + 14});
    AddMonsters(sandbox);
    AddArenaCars(sandbox);
    AddBriefing(sandbox.hud.common, At(Anchor::TopRight, {-18, -118}, {340, 128}), "Bring the giant down!",
                "Break its legs or its eyes: ram it with a car, or shoot it. After it roars, keep moving.");
}

// Needs no sandbox: the pieces and the monster are likenesses only. The monster is turned to face
// the pits, as in the game.
void BuildPoster(Object& set) {
    LayOutArena(set, AddLikeness);
    AddMonsterLikeness(set.AddChild("Monster").SetLocalEulerAngles({0, kSouth, 0}));
}

}  // namespace

MapEntry BigMobMap() {
    return {.name = std::string(kArenaName),
            .blurb = "Ram a towering monster to pieces, and dodge its glare.",
            .build = BuildMap,
            .poster = {BuildPoster, {-34, 12, -112}, {0, 40, 0}, ArenaSky()},
            .isNew = true};
}

}  // namespace rubble::content
