// A meadow by a lake, with a farm and a castle along its far side and nothing in its middle.
#include "content/kit/surroundings.h"
#include "content/sandbox/maps/sandbox_maps.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/tools/tools.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/scenery.h"
#include "sandbox/menus/scene_flow.h"

namespace rubble::content {
namespace {

using namespace grounds;
using namespace pieces;

const Bounds kArea{{-190, -20, -160}, {190, 60, 190}};
const Sky kSky{.sunHeight = 44, .sunHeading = 230, .hazeStart = 170};
const Vec2 kCastle{14, 146};
const Vec2 kWindmill{-84, 108};
const Vec2 kLighthouse{-166, -112};
/// A short cut from the farm to the lighthouse.
const PortalSite kFarmPortal{{-40, 0, 24}, 125};
const PortalSite kShorePortal{{-122, 0, -66}, 225};
const Rect kWheatField{{62, 44}, {122, 84}};
const Rect kOrchard{{-130, 26}, {-66, 62}};

// The whole field becomes bare dirt first, then wheat goes over it in strips 4 wide at every 6,
// leaving furrows of 2. Here x runs from 64 to 118, which makes ten strips.
void PaintCrops(Terrain& land) {
    constexpr Plot kWheat{Color::Hex(0xf0cb55), Color::Hex(0xd9ad3c), Cover::Paved, 0.5f};
    land.Fill(kWheatField, kDirt.Colored(kDirt.side));
    for (float x = kWheatField.min.x + 2; x < kWheatField.max.x; x += 6) {
        land.Fill({{x, kWheatField.min.y + 2}, {x + 4, kWheatField.max.y - 2}}, kWheat);
    }
}

Terrain Land() {
    Terrain land(Footprint(kArea), kGrass, 2);
    land.Mottle(kGrass, kLushGrass).Mottle(kGrass, kDryGrass, 0.3f, 1);
    // The beach follows the low x side, where LayOut asks for the sea. Rounding y down in steps of
    // 4 gives its edge short straight stretches, and dividing by 12 keeps neighboring ones close.
    // A noise of 0 ends the sand at x -176, a noise of 1 at -150.
    land.Change(land.extent(), [](Vec2 at, Plot& plot) {
        if (at.x < kArea.min.x + 14 + 26 * Noise({0, std::floor(at.y / 4) / 12})) plot = kSand;
    });
    land.Hill(kCastle, 62, 7, 22).Hill(kWindmill, 40, 4, 12).Hill({120, -96}, 44, 4, 10);
    land.Pond({74, 4}, {22, 15});
    land.Trail({{-2, -150}, {-8, -70}, {2, -20}, {0, 50}, {6, 90}, kCastle}, 8, kDirt);
    // Both branches start at (0, 46), on the main trail just short of its point at (0, 50), so
    // they have to move along with it.
    land.Trail({{0, 46}, {-30, 52}, {-52, 62}, {-70, 86}, kWindmill}, 6, kDirt).Trail({{0, 46}, {32, 56}}, 6, kDirt);
    land.Trail({{-8, -70}, {-80, -84}, kLighthouse}, 6, kDirt).Oval({-30, 60}, {16, 10}, kDirt);
    PaintCrops(land);
    return land;
}

void AddFarm(Scenery& scenery) {
    constexpr Piece kFence{"street/farm_fence", Make::Classic};
    scenery.Put({"buildings/barn"}, {-30, 74}, kSouth);
    scenery.Put({"buildings/cottage", Make::Dynamic}, {30, 70}, kSouth);
    scenery.Put({"buildings/windmill", Make::Dynamic}, kWindmill, 160);
    scenery.Put({"buildings/water_tower", Make::Toppling}, {60, 100}, kSouth);
    scenery.Put({"buildings/cottage_thatched"}, {142, 66}, kWest);
    scenery.Stack(kHayBale, {-44, 50}, 2);
    scenery.Stack(kCrate, {32, 40}, 3);
    scenery.Put({"street/signpost", Make::Toppling, 0.2f}, {9, 44}, kSouth);
    // The fence runs 3 units outside the field's edge at y 44. Its numbers are written out, so it
    // does not follow a change to kWheatField.
    scenery.Row(kFence, {65, 41}, {119, 41}, 10);
    scenery.Put(kFloweringBush, {44, 60});
    scenery.Put(kCherryTree, {50, 72});
    scenery.Scatter({kAppleTree}, kOrchard, 6);
}

void AddCountryside(Scenery& scenery) {
    scenery.Put({"buildings/castle", Make::Classic, 0.75f}, kCastle, kSouth);
    scenery.Put({"buildings/lighthouse", Make::Toppling}, kLighthouse, kEast);
    scenery.Put({"street/picnic_table", Make::Dynamic}, {62, -22});
    scenery.Put({"street/statue", Make::Toppling, 0.4f}, {120, -96}, kWest);
    scenery.Put(kAutumnOak, {104, 18});

    // The portals themselves come later, in BuildMap, so their room is held free here, ahead of
    // the scattering that follows.
    for (const PortalSite& site : {kFarmPortal, kShorePortal})
        scenery.Reserve(Rect::Around({site.foot.x, site.foot.z}, Vec2(20)));
    scenery.Scatter({kFlowers}, {{-50, 8}, {50, 50}}, 7);
    // The flowers above are scattered before this so that they may grow in the meadow; the trees,
    // bushes and rocks below come after it and stay out of the open middle.
    scenery.Reserve({{-60, -70}, {50, 100}});
    // Naming the pine twice doubles its share in the mix.
    scenery.Scatter({kPine, kPine, kBirch}, {{-150, 140}, {180, 182}}, 12);
    scenery.Scatter({kPine, kOak, kBirch}, {{140, -150}, {182, 140}}, 12);
    scenery.Scatter({kOak, kBirch, kAutumnOak}, {{-130, -152}, {130, -120}}, 8);
    const Rect inland = Footprint(kArea).Grown(-24);
    scenery.Scatter({kBush, kRock, kBoulder, {"nature/log"}, {"nature/toadstool"}}, inland, 26);
    scenery.Scatter({kFlowers}, inland, 14);
}

// The same land is drawn as the ground and handed to the scenery as its height, so the castle and
// the windmill stand on the hills that Land raised for them.
void LayOut(Object& parent, Scenery::Maker maker) {
    const Terrain land = Land();
    AddGround(parent, land);
    AddSurroundings(parent, land.extent(), {.sea = {.west = true}, .seed = 4});
    Scenery scenery(parent, land, maker);
    AddFarm(scenery);
    AddCountryside(scenery);
}

void BuildMap(Scene& scene) {
    const Sandbox sandbox = AddSandbox(scene, {.sky = kSky, .area = kArea, .firstLesson = FirstLesson::Steps});
    LayOut(sandbox.scenery, AddPiece);
    // These are the two sites that AddCountryside kept free.
    AddPortalPair(sandbox, kFarmPortal, kShorePortal);
    AddBorders(sandbox.scenery, kArea);
    AddMapVehicle(sandbox, "Camper", {-20, 0, 40}, 40);
}

}  // namespace

MapEntry OpenFieldMap() {
    // The menu's card uses a map's name as its scene name too, and the quick start loads through
    // SandboxSceneLoad, so taking the key from there keeps both in step.
    return {.name = std::string(SandboxSceneLoad::SandboxSceneKey),
            .blurb = "A wide meadow with room for anything. Spawn it, build it, break it.",
            .build = BuildMap,
            .poster = {[](Object& set) { LayOut(set, AddLikeness); }, {14, 22, 4}, {-14, 16, 100}, kSky},
            .takesSaves = true};
}

}  // namespace rubble::content
