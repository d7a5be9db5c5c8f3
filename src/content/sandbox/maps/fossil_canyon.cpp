// A desert valley whose ground can be dug down to the bedrock, with an excavation in its middle.
#include "content/kit/skies.h"
#include "content/kit/surroundings.h"
#include "content/sandbox/maps/sandbox_maps.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/scenery.h"

namespace rubble::content {
namespace {

using namespace pieces;
using enum Make;

// Five tiles of this width span the 320 units of kArea exactly: the outermost centers lie at 2 *
// 64 = 128 and their edges at 160. Change the width, kTilesOut and kArea together.
constexpr float kTileWidth = 64;
constexpr float kTileDepth = 16;
constexpr float kPitDepth = 6;
/// The tiles lie this many each way from the middle one.
constexpr int kTilesOut = 2;
const IVec2 kOasisTile{-1, 0};
const Bounds kArea{{-160, -20, -160}, {160, 60, 160}};

Sky CanyonSky() {
    Sky sky = skies::Desert();
    sky.sunHeight = 44;
    sky.sunHeading = 130;
    sky.cloudCover = 0.25f;
    sky.hazeStart = 170;
    return sky;
}

// The bedrock is the ground itself, sunk by kTileDepth, and the diggable tiles go through a
// Scenery of their own that measures from it. LayOut uses a second Scenery, measured from the
// surface, for what stands on the tiles.
void AddTiles(Object& parent, Scenery::Maker maker) {
    constexpr Plot kBedrock{Color::Hex(0x4b5068), Color::Hex(0x4b5068), Cover::Paved, -kTileDepth};
    const Terrain bedrock(Footprint(kArea), kBedrock, kTileWidth);
    AddGround(parent, bedrock);
    Scenery tiles(parent, bedrock, maker);
    // The single argument fills both coordinates, so the walk starts at (-2, -2), and the inner
    // loop resets x for each row. That makes 5 * 5 = 25 tiles; tile (-1, 0), the oasis, lands at
    // (-64, 0).
    for (IVec2 tile(-kTilesOut); tile.y <= kTilesOut; ++tile.y) {
        for (tile.x = -kTilesOut; tile.x <= kTilesOut; ++tile.x) {
            const char* model = tile == IVec2() ? "desert/pit" : tile == kOasisTile ? "desert/oasis" : "desert/sand";
            tiles.Put({model, Diggable, 1}, Vec2(tile) * kTileWidth);
        }
    }
}

void AddLandmarks(Scenery& scenery) {
    constexpr Piece kButte{"desert/butte", Classic, 1}, kLowButte{"desert/butte_low", Dynamic, 1};
    // The skeleton lies in the pit of the middle tile, but scenery is put at the surface height,
    // so it has to be lowered by the pit's depth.
    scenery.Put({"desert/skeleton", Classic}, {0, 2}, 250).Move(-kUp * kPitDepth);
    scenery.Put({"desert/pyramid", Classic, 1}, {64, 100}, kSouth);
    scenery.Put({"desert/arch", Dynamic, 1}, {-62, 84}, 160);
    scenery.Put(kButte, {-122, 120});
    scenery.Put(kButte, {124, -40}, kEast);
    scenery.Put(kButte, {-112, -112}, kSouth);
    scenery.Put(kLowButte, {126, 56});
    scenery.Put(kLowButte, {-132, 14}, kEast);
    scenery.Put(kLowButte, {56, -122}, kWest);
}

void AddCamp(Scenery& scenery) {
    scenery.Put({"desert/tent", Dynamic}, {46, 16}, 230);
    scenery.Put({"desert/tent_red", Classic}, {52, -4}, kWest);
    scenery.Put({"buildings/water_tower", Toppling}, {78, 26}, kSouth);
    // What is loose stays well clear of the start: a creature put down against it would wake the world.
    scenery.Put({"household/table", Loose, 0.2f}, {40, -18}, 20);
    scenery.Stack(kCrate, {36, -26}, 2);
    scenery.Put({"street/barrel", Loose}, {43, -29});
    scenery.Row({"street/barrier", Loose}, {-54, -60}, {-44, -60}, 2);
}

void AddOasis(Scenery& scenery) {
    const Vec2 pool = Vec2(kOasisTile) * kTileWidth;
    for (const float bearing : {20.0f, 75.0f, 160.0f, 250.0f, 320.0f}) {
        // Turning the forward vector about the vertical axis gives a spot on a circle of 19 around
        // the pool, inside the tile's half width of 32.
        const Vec3 offset = Euler(0, bearing, 0) * kForward * 19.0f;
        scenery.Put(kPalm, pool + Vec2(offset.x, offset.z), bearing);
    }
    scenery.Put(kFloweringBush, pool + Vec2(18, -9));
    scenery.Reserve(Rect::Around(pool, Vec2(kTileWidth)));
}

// Serves both the playable map and its poster: the maker decides what is put down, so the two
// share one layout.
void LayOut(Object& parent, Scenery::Maker maker) {
    AddTiles(parent, maker);
    AddSurroundings(parent, Footprint(kArea), {.biome = biomes::Badlands(), .peaks = 130, .seed = 3});
    // The tiles are the ground; this only tells the scenery how high it is.
    const Terrain surface(Footprint(kArea), grounds::kSand, kTileWidth);
    Scenery scenery(parent, surface, maker);
    AddLandmarks(scenery);
    AddCamp(scenery);
    AddOasis(scenery);
    // Has to come before the scatter, which could otherwise plant cacti in the pit, on the start
    // at (0, -48) or on the excavator at (-40, -34).
    scenery.Reserve({{-52, -70}, {32, 32}});
    scenery.Scatter({kCactus}, Footprint(kArea).Grown(-8), 44);
}

void BuildMap(Scene& scene) {
    const Sandbox sandbox =
        AddSandbox(scene, {.start = {0, 0, -48}, .sky = CanyonSky(), .area = kArea, .destructibleGround = true});
    LayOut(sandbox.scenery, AddPiece);
    AddBorders(sandbox.scenery, kArea);
    AddMapVehicle(sandbox, "Excavator", {-40, 0, -34}, 50);
}

}  // namespace

MapEntry FossilCanyonMap() {
    return {.name = "Fossil Canyon",
            .blurb = "Here even the ground breaks. Dig for treasure, or dig a trap.",
            .build = BuildMap,
            .poster = {[](Object& set) { LayOut(set, AddLikeness); }, {-22, 16, -58}, {12, 12, 30}, CanyonSky()},
            .rewarded = true,
            .takesSaves = true};
}

}  // namespace rubble::content
