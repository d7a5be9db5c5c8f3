/*
 * Builds the miniature landscapes that the fights are set in. A Country is plain data: plots,
 * biome, sky and model lists. AddCountry turns it into terrain and scenery under one shrunken
 * object, and AddEnvironment puts that under a root of its own together with a sky and an icon.
 * AddEnvironments hands the results to the controller, while AddMeadow builds the meadow's scenery
 * alone, with neither sky nor icon.
 */
#include "content/kit/models.h"
#include "content/kit/skies.h"
#include "content/kit/surroundings.h"
#include "content/modes/merge_fight/merge_fight.h"
#include "content/scenery/scenery.h"
#include "modes/merge_fight/stage.h"

namespace rubble::content::merge {
namespace {

using namespace grounds;
using namespace pieces;

/// The scenery is that of the large maps, shrunk until its creatures would be the size of the fighters.
constexpr float kShrink = 0.05f;

// In units before shrinking, like every position in AddCountry: 260 by 160 here becomes 13 by 8 on
// the stage.
const Rect kLand{{-130, -70}, {130, 90}};
const Rect kRing{{-38, -22}, {38, 22}};

struct Country {
    Plot ground;
    Plot ring;
    Biome biome;
    Sky sky;
    // Never empty: the last one also serves as the picture on the environment's icon.
    std::vector<Piece> trees;
    std::vector<Piece> undergrowth;
    /// What the girls defend and where the gremlins come from.
    Piece home;
    Piece lair;
};

Country Meadow() {
    return {kGrass,
            kDirt,
            biomes::Meadows(),
            {.sunHeight = 48, .sunHeading = 150},
            {kOak, kCherryTree, kBirch},
            {kFloweringBush, kFlowers, kFlowers},
            {"buildings/cottage"},
            {"nature/toadstool", Make::Decor, 1}};
}

Country Desert() {
    return {kSand,
            kPaving,
            biomes::Badlands(),
            skies::Desert(),
            {kPalm, kCactus},
            {kRock, {"nature/rock_small"}},
            {"buildings/water_tower"},
            {"nature/rock_large", Make::Decor, 1}};
}

Country Snow() {
    return {kSnow,
            kPaving.Colored(Color::Hex(0xbfe0f5)),
            biomes::Snowfields(),
            skies::Frost(),
            {{"nature/pine_snowy"}},
            {kRock, {"nature/log"}},
            {"buildings/cottage_blue"},
            {"buildings/castle"}};
}

void AddCountry(Object& parent, const Country& country) {
    // The floor offset is in the parent's units. Only what hangs below this object is shrunk.
    Object& set = parent.AddChild("Country", kUp * kFloor).SetLocalScale(kShrink);
    Terrain land(kLand, country.ground, 2);
    land.Mottle(country.ground, country.ground.Colored(country.ground.top.Shaded(0.95f))).Fill(kRing, country.ring);
    AddTerrainLook(set, land, {});
    AddSurroundings(set, kLand, {.biome = country.biome});

    Scenery scenery(set, land, AddLikeness);
    scenery.Put(country.home, {-30, 44}, kSouth);
    scenery.Put(country.lair, {32, 46}, kSouth);
    scenery.Row({"street/farm_fence"}, {-36, 24}, {36, 24}, 13);
    scenery.Scatter(country.trees, {{-110, 30}, {110, 86}}, 18);
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Scatter(country.trees, Rect::Around({side * 76, 6}, {56, 44}), 3);
        scenery.Scatter(country.undergrowth, Rect::Around({side * 50, -4}, {20, 50}), 5);
    }
    scenery.Scatter(country.undergrowth, {{-60, 27}, {60, 40}}, 6);
}

merge_fight::LevelEnvironment AddEnvironment(Scene& scene, std::string name, const Country& country, int firstLevel) {
    Object& root = scene.Add(std::move(name)).SetActive(false);
    Sky sky = skies::Scaled(country.sky, kShrink);
    sky.sunHeading = 150;
    // Set after the scaling, so this is a distance on the stage and is not multiplied by kShrink.
    sky.shadowRange = 9;
    root.Add<Environment>(sky);
    AddCountry(root, country);
    // The tree is captured by value, so the drawing function does not depend on the country, which
    // is a temporary of the caller.
    return {IconOf(scene.game(), [tree = country.trees.back()](Object& set) { AddLikeness(set, tree); }), root,
            firstLevel};
}

}  // namespace

void AddEnvironments(Scene& scene, merge_fight::EnvironmentController& controller) {
    controller.Environments = {AddEnvironment(scene, "Meadow", Meadow(), 0),
                               AddEnvironment(scene, "Desert", Desert(), 5), AddEnvironment(scene, "Snow", Snow(), 10)};
}

void AddMeadow(Object& parent) { AddCountry(parent, Meadow()); }

}  // namespace rubble::content::merge
