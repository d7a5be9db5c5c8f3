// A seaside town: a park in the middle, eight blocks around it, a ring road and a beach to the south.
#include "content/kit/surroundings.h"
#include "content/sandbox/maps/sandbox_maps.h"
#include "content/sandbox/sandbox.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "content/scenery/streets.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/creatures/special_creatures.h"

namespace rubble::content {
namespace {

using namespace grounds;
using namespace pieces;

// The whole playable box, 380 by 340 units. The borders, the terrain and the skyline all take
// their measure from it.
const Bounds kArea{{-190, -20, -170}, {190, 60, 170}};
const Sky kSky{.sunHeight = 44, .sunHeading = 128, .hazeStart = 170};
// The level matches the lawn's height, so the town's edge meets the land outside without a step.
const Surroundings kCoast{.sea = {.south = true}, .level = kKerbHeight, .seed = 2};
// A `Rect` lies flat on the ground: its x is the world's x and its y is the world's z. The same
// goes for each `Vec2` spot below.
const Rect kPark{{-49, -37}, {49, 37}};
const Vec2 kFountain{0, 8};
// South of the ring road at -124 and north of the map's edge at -170, which leaves a beach 31
// deep.
constexpr float kBeachEdge = -139;

constexpr Plot kLawn = kGrass.At(kKerbHeight);
constexpr Plot kFlagstones = kPaving.Colored(Color::Hex(0xcfcabf)).At(kKerbHeight);
constexpr Plot kParkPath = kPaving.Colored(Color::Hex(0xf0dcb4)).At(kKerbHeight);

// Four streets run east to west and four north to south, which cuts the town into three by three
// blocks with the park in the middle one. Both the painting and the street lamps read this table,
// so a street moved here takes its lamps along. Buildings, haunts and traffic lights have fixed
// positions and do not follow.
const Street kStreets[] = {
    {{-150, -124}, {150, -124}}, {{-150, -52}, {150, -52}}, {{-150, 52}, {150, 52}}, {{-150, 124}, {150, 124}},
    {{-150, -124}, {-150, 124}}, {{-64, -124}, {-64, 124}}, {{64, -124}, {64, 124}}, {{150, -124}, {150, 124}},
};

struct Site {
    Piece building;
    Vec2 spot;
    float heading;
};

using enum Make;

// Buildings face the street nearest to them. In the northern blocks the row near z 77 looks south
// to the street at 52, and the row near z 100 looks north to the one at 124, so they stand back to
// back.
const Site kSites[] = {
    // Downtown, north of the park
    {{"buildings/town_hall", Classic, 0.625f}, {0, 79}, kSouth},
    {{"buildings/bank", Dynamic}, {-34, 77}, kSouth},
    {{"buildings/shop_toys", Classic}, {34, 76}, kSouth},
    {{"buildings/office_tower_dark", Dynamic}, {-30, 99}, kNorth},
    {{"buildings/office_tower", Classic}, {32, 99}, kNorth},
    {{"buildings/apartments", Classic}, {-91, 76}, kSouth},
    {{"buildings/office_tower_low", Dynamic}, {-121, 78}, kSouth},
    {{"buildings/fire_station", Classic}, {-104, 100}, kNorth},
    {{"buildings/office_tower_low", Classic}, {90, 78}, kSouth},
    {{"buildings/apartments_amber", Dynamic}, {120, 76}, kSouth},
    {{"buildings/shop", Dynamic}, {104, 100}, kNorth},
    {{"buildings/office_tower", Dynamic}, {-68, 152}, kSouth},
    {{"buildings/apartments_teal", Classic}, {66, 150}, kSouth},
    // Shops to the west
    {{"buildings/shop_cafe", Dynamic}, {-88, 27}, kEast},
    {{"buildings/diner", Classic}, {-87, 0}, kEast},
    {{"buildings/shop", Classic}, {-88, -27}, kEast},
    {{"buildings/apartments_amber", Classic}, {-126, 24}, kWest},
    // Terraces and works to the east
    {{"buildings/townhouse", Dynamic}, {89, 26}, kWest},
    {{"buildings/townhouse_mint", Classic}, {89, 0}, kWest},
    {{"buildings/townhouse_lilac", Dynamic}, {89, -26}, kWest},
    {{"buildings/factory", Classic}, {126, 16}, kEast},
    {{"buildings/water_tower", Toppling}, {122, -22}, kEast},
    // The seafront
    {{"buildings/apartments_teal", Dynamic}, {-35, -76}, kNorth},
    {{"buildings/shop_toys", Dynamic}, {36, -76}, kNorth},
    {{"buildings/shop_cafe", Classic}, {-36, -100}, kSouth},
    {{"buildings/diner", Dynamic}, {33, -101}, kSouth},
    {{"buildings/cottage", Classic}, {-92, -77}, kNorth},
    {{"buildings/cottage_blue", Dynamic}, {-121, -77}, kNorth},
    {{"buildings/cottage_thatched", Classic}, {-106, -99}, kSouth},
    {{"buildings/lighthouse", Toppling}, {170, -154}, kWest},
};

/// Left empty, to build and spawn on.
const Rect kVacantLot{{79, -109}, {135, -67}};
// It lies in the western block, whose streets run at x -150 and -64, and is 36 wide and 40 deep.
const Rect kCarPark{{-141, -35}, {-105, 5}};

// Later shapes cover earlier ones, so the lawn is mottled before the paths go over it. Both paths
// cross at the fountain.
void PaintPark(Terrain& land) {
    land.Fill(kPark, kLawn).Mottle(kLawn, kLushGrass);
    land.Fill({{-5, kPark.min.y}, {5, kPark.max.y}}, kParkPath);
    land.Fill({{kPark.min.x, kFountain.y - 3}, {kPark.max.x, kFountain.y + 3}}, kParkPath);
    // Three ovals, each smaller than the last, leave a tinted ring between sizes 11 and 9 in the
    // paved circle.
    land.Oval(kFountain, Vec2(16), kParkPath).Oval(kFountain, Vec2(11), kParkPath.Colored(Color::Hex(0xe8a884)));
    land.Oval(kFountain, Vec2(9), kParkPath).Pond({-28, -17}, {13, 9}, kSand.At(kKerbHeight));
}

void PaintCarPark(Terrain& land) {
    constexpr float kBay = 10;
    land.Fill(kCarPark, kAsphalt);
    // Draws only the lines between bays. From z -35 to 5 they fall at -25, -15 and -5, since 5
    // itself is not below the limit, and so make four bays.
    for (float z = kCarPark.min.y + kBay; z < kCarPark.max.y; z += kBay) {
        land.Fill({{kCarPark.max.x - 16, z}, {kCarPark.max.x, z + 1}}, kAsphalt.Colored(kWhite));
    }
}

// Paints from the broad to the particular, because each layer covers what lies under it. Streets
// come after the flagstones, and the park after both, or the paving would bury it. The
// south-western and south-eastern blocks are left out of the paving, so they keep the lawn that
// the terrain starts with.
Terrain Land() {
    Terrain land(Footprint(kArea), kLawn);
    land.Fill({{-150, -52}, {150, 124}}, kFlagstones).Fill({{-64, -124}, {64, -52}}, kFlagstones);
    land.Fill({land.extent().min, {kArea.max.x, kBeachEdge}}, kSand.At(kKerbHeight));
    land.Tile({{-16, -109}, {16, -67}}, kParkPath).Fill(kVacantLot, kDirt.At(kKerbHeight));
    // A pier 10 wide, laid over the sand at twice the kerb's height, from the edge of the beach to
    // the edge of the map.
    land.Fill({{-5, kArea.min.z}, {5, kBeachEdge}}, kPlanks.At(2 * kKerbHeight));
    PaintStreets(land, kStreets);
    PaintPark(land);
    PaintCarPark(land);
    return land;
}

void FurnishPark(Scenery& scenery) {
    scenery.Put({"street/fountain", Dynamic}, kFountain);
    // Mirrors the furniture about the path along x 0. The hedges run from 10 to 42 on each side,
    // which leaves an opening of 20 where the path leaves the park.
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Put(kCherryTree, {side * 23, 18});
        scenery.Put(kBench, {side * 7.5f, -12}, side * -90);
        scenery.Put(kFlowers, {side * 9, -19});
        scenery.Put(kFlowers, {side * 18, -3});
        scenery.Row(kHedge, {side * 10, 35}, {side * 42, 35}, 5);
    }
    scenery.Put(kOak, {-41, 22});
    scenery.Put(kAutumnOak, {40, -6});
    scenery.Put(kBirch, {42, 24});
    scenery.Put(kBirch, {-44, -1});
    scenery.Put(kOak, {38, -29});
    scenery.Put({"street/picnic_table", Classic}, {22, -19});
    scenery.Put(kFloweringBush, {-12, -32});
    scenery.Put(kFloweringBush, {12, -32});
}

void FurnishStreets(Scenery& scenery) {
    LightStreets(scenery, kStreets, 56);
    // The four corners of the park's block, each 12 in from the centre lines of its two streets.
    // The northern pair faces south and the southern pair north.
    for (const Vec2 corner : {Vec2(-52, 40), Vec2(52, 40), Vec2(-52, -40), Vec2(52, -40)}) {
        scenery.Put({"street/traffic_light", Toppling}, corner, corner.y > 0 ? kSouth : kNorth);
    }
    scenery.Put({"street/bus_stop", Classic}, {-22, -65}, kNorth);
    scenery.Put({"street/statue", Toppling, 0.35f}, {0, -88}, kNorth);
    scenery.Put({"street/hydrant", Classic, 0.2f}, {21, 63});
    // Loose, so it must stay out of the citizens' way. The nearest haunt begins at x -8, which is
    // 12 from here.
    scenery.Put({"street/mailbox", Loose}, {-20, 64}, kSouth);
    // The haunt to the south of this bin ends at z 4, 10 short of it. Keep that gap if either one
    // moves.
    scenery.Put({"street/bin", Loose, 0.2f}, {-77, 14}, kEast);
    scenery.Put({"street/dumpster", Loose}, {-101, 14}, kWest);
    scenery.Put({"street/stop_sign", Toppling}, {76, -112}, kWest);
    scenery.Row({"street/barrier", Loose}, {88, -69}, {126, -69}, 4);
    scenery.Stack(kCrate, {124, -102}, 3);
    scenery.Row(kBirch, {106, -26}, {106, 26}, 3);
}

void FurnishOutskirts(Scenery& scenery) {
    scenery.Row(kPalm, {-135, -144}, {135, -144}, 6);
    scenery.Row({"street/picnic_table", Classic}, {-54, -156}, {54, -156}, 2);
    // Pine is listed twice to weight the wood toward it. The strips lie outside the ring road but
    // inside the borders.
    scenery.Scatter({kPine, kBirch, kPine}, {{-184, 146}, {184, 164}}, 9);
    scenery.Scatter({kPine, kOak, kBirch}, {{-184, -130}, {-170, 140}}, 7);
    scenery.Scatter({kPine, kOak, kBirch}, {{170, -130}, {184, 140}}, 7);
    scenery.Scatter({kAppleTree, kBush}, {{-132, -106}, {-82, -88}}, 3);
}

/// The rest of the city, on the hills beyond the border.
void AddSkyline(Object& parent) {
    constexpr Color kWalls[] = {Color::Hex(0xe9e2d0), Color::Hex(0xd9876a), Color::Hex(0xa9c4dd), Color::Hex(0xf0c987)};
    constexpr Color kWindows = Color::Hex(0x5b97cf);
    constexpr float kStorey = 9;
    MeshData towers;
    // A fixed seed gives the same skyline on each build, on the map as on its poster. One more
    // draw inside the loop would change all the towers after it.
    Random random(7);
    // The bearings fan out 64 degrees to either side of north, so no tower stands in the sea to
    // the south. At 300 to 400 units away they are well beyond the borders.
    for (float bearing = -64; bearing <= 64; bearing += 6.4f) {
        const Vec3 spot = Euler(0, bearing, 0) * kForward * random.Float(300, 400);
        // The height is 0 here because the top is set apart from it. The box starts at y 0, so
        // where the hill is higher the foot of the tower is buried and no gap shows on a slope.
        const Vec3 half(random.Int(10, 16), 0, random.Int(10, 16));
        const float ground = SurroundingsAt({spot.x, spot.z}, Footprint(kArea), kCoast).height;
        const float top = ground + kStorey * random.Int(4, 11) + 3;
        const Color wall = random.Pick(kWalls);
        towers.AddBox({spot - half, WithY(spot + half, top)}, wall.ToBytes());
        towers.AddBox({WithY(spot - half / 2.0f, top), WithY(spot + half / 2.0f, top + 5)},
                      wall.Shaded(0.85f).ToBytes());
        // With 4 storeys the top is 39 above the ground, and the bands of windows end at 36, 27,
        // 18 and 9. Each is 4.5 high, which leaves as much wall between them.
        for (float y = top - 3; y > ground; y -= kStorey) {
            // The bands stand out by 0.3 on each side, since faces in the same plane as the wall
            // would flicker.
            towers.AddBox({WithY(spot - half - 0.3f, y - 4.5f), WithY(spot + half + 0.3f, y)}, kWindows.ToBytes());
        }
    }
    towers.voxelSize = 3;
    // All towers share one mesh and so one renderer. The mesh takes over the data, so `voxelSize`
    // has to be set before this.
    parent.AddChild("Skyline").Add<MeshRenderer>(Mesh::Make(std::move(towers))).shadowCasting = ShadowCasting::Off;
}

// Used both for the map and for its poster. Only `maker` differs, and it decides what each piece
// is built as, so a change to the town shows in both.
void LayOut(Object& parent, Scenery::Maker maker) {
    const Terrain land = Land();
    AddGround(parent, land);
    AddSurroundings(parent, land.extent(), kCoast);
    AddSkyline(parent);
    Scenery scenery(parent, land, maker);
    for (const Site& site : kSites) scenery.Put(site.building, site.spot, site.heading);
    FurnishPark(scenery);
    FurnishStreets(scenery);
    FurnishOutskirts(scenery);
}

/// Each keeps to a haunt of its own. A haunt keeps clear of the mailbox and the bin: a creature that bumps into
/// something loose wakes the whole town.
void AddCitizens(const Sandbox& sandbox) {
    constexpr std::string_view kTownsfolk[] = {"Citizen", "Neighbour", "Shopkeeper"};
    const Rect haunts[] = {
        {{-14, -8}, {-6, 30}},  {{6, -8}, {14, 30}},   {{-46, 5}, {-12, 11}},    {{-8, 62}, {46, 66}},
        {{-78, -36}, {-74, 4}}, {{74, -36}, {78, 36}}, {{-14, -106}, {14, -68}}, {{-90, -164}, {90, -148}},
    };
    for (std::size_t index = 0; index < std::size(haunts); ++index) {
        const Rect& haunt = haunts[index];
        const Vec3 spot(haunt.min.x, kKerbHeight, haunt.max.y);
        // The three names are dealt out in turn, so the eight haunts get three, three and two of
        // them. A new name must belong to something with a `RoamingCreature`, since the result is
        // used at once.
        auto& citizen = *sandbox.Place(kTownsfolk[index % std::size(kTownsfolk)], spot, kSouth).Get<RoamingCreature>();
        // Each starts on the north-western corner of its haunt, which is already within these
        // limits. The y of the rectangle becomes z.
        citizen.Xmin = haunt.min.x;
        citizen.Xmax = haunt.max.x;
        citizen.Zmin = haunt.min.y;
        citizen.Zmax = haunt.max.y;
    }
}

void BuildMap(Scene& scene) {
    // The player starts on the park's main path, south of the fountain and at the height of the
    // paving.
    const Sandbox sandbox = AddSandbox(scene, {.start = {0, kKerbHeight, -28}, .sky = kSky, .area = kArea});
    LayOut(sandbox.scenery, AddPiece);
    AddBorders(sandbox.scenery, kArea);
    AddCitizens(sandbox);
    AddMapVehicle(sandbox, "Taxi", {10, 0, 47}, kEast);
}

}  // namespace

// The blurb's thirty is the number of entries in `kSites`, so the two have to change together. The
// poster calls `LayOut` alone and therefore shows the town without citizens, borders or taxi.
MapEntry BigCityMap() {
    return {.name = "Big City",
            .blurb = "Thirty buildings, a park and a beach. Every last brick comes loose.",
            .build = BuildMap,
            .poster = {[](Object& set) { LayOut(set, AddLikeness); }, {36, 34, -40}, {-4, 20, 76}, kSky},
            .isNew = true,
            .takesSaves = true};
}

}  // namespace rubble::content
