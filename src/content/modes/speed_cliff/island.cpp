// The island that the slide runs down: a summit to walk on, and a mountain, a lagoon and a sea to look at.
#include "content/kit/models.h"
#include "content/kit/surroundings.h"
#include "content/modes/speed_cliff/speed_cliff.h"
#include "engine/render/gradient.h"

namespace rubble::content::cliff {
namespace {

using namespace grounds;

// Past this z the land sinks by 0.45 a unit in Elevation; the last key of BanksAt sits here too.
constexpr float kCoast = 1700;
const Vec2 kLagoon{0, kLip + 230};
constexpr float kTerrace = 6;
constexpr Color kRockBands[] = {Color::Hex(0xd9895a), Color::Hex(0xe6a672), Color::Hex(0xc9744f), Color::Hex(0xe6a672)};
constexpr Color kGreens[] = {Color::Hex(0x74c445), Color::Hex(0x5cb84a), Color::Hex(0x86cf48)};
constexpr Color kLeaves[] = {Color::Hex(0x2f9e5b), Color::Hex(0x45b045), Color::Hex(0x2f9e5b), Color::Hex(0x9bd43c),
                             Color::Hex(0xff9fbd)};

/// How high the banks stand above the slide: it runs through gorges, and between them on piers above the land.
float BanksAt(float z) {
    // Built once, on the first call, since Elevation asks for every column. Each key pairs a z
    // with a height added to a land that lies 14 below the slide: 70 at z 700 makes a gorge, and
    // -70 at z 1200 leaves the trough standing on piers.
    static const auto banks = Ramp<float>::Keyed({{kHead, -16},
                                                  {260, -70},
                                                  {420, -50},
                                                  {560, 10},
                                                  {700, 70},
                                                  {900, 60},
                                                  {1020, -60},
                                                  {1200, -70},
                                                  {1330, 30},
                                                  {1480, 56},
                                                  {1620, -20},
                                                  {kCoast, -60}});
    return banks.Evaluate(z);
}

/// Where the boats come down: shallows in a broken ring of islets.
float LagoonAt(Vec2 at) {
    // A distance stretched to an ellipse with half-axes of 150 and 330, so 1 is its rim. The ring
    // is 1 on the rim and falls to 0 at 0.75 and at 1.25.
    const float fromMiddle = Length((at - kLagoon) / Vec2(150, 330));
    const float ring = 1 - std::abs(fromMiddle - 1) * 4;
    // The rim reaches back to 100 before the lip, so islets are held to the far side of kLip, or
    // they could rise under the slide. On the rim, noise of 0.5 gives 44 * 0.5 - 6 = 16, and less
    // 4 the islet stands 12 above the sea.
    const float islets = at.y > kLip ? ring * (44 * Noise(at / 50.0f, 3) - 6) : -1;
    const float floor = -4 - 9 * Noise(at / 70.0f, 4) - 120 * std::max(fromMiddle - 1.2f, 0.0f);
    return ring > 0 ? std::max(islets - 4, floor) : floor;
}

/// Below 0 it is the depth of the sea.
float Elevation(Vec2 at) {
    const float aside = std::abs(at.x);
    // SlideAt holds its height before the head and past the lip, so the spine is level there and
    // the flanks and the coast must bring the land down.
    const float spine = SlideAt(0, at.y).position.y - 14;
    const float banks = BanksAt(at.y);
    // Hollows fade in from the head, so that the summit is not undercut. Rises fade in sideways
    // from the trough's edge, so that a gorge has walls but the slide's own bed stays low.
    const float valley = std::min(banks, 0.0f) * InverseLerp(kHead, 200, at.y) +
                         std::max(banks, 0.0f) * InverseLerp(kHalfWidth + 6, 110, aside);
    const float crags = 34 * Noise(at / 60.0f) * InverseLerp(kHalfWidth + 14, 120, aside) +
                        230 * std::pow(Noise(at / 230.0f, 5), 2.0f) * InverseLerp(130, 380, aside);
    const float flanks = std::max(aside - 150, 0.0f) * 0.52f + std::max(-at.y, 0.0f) * 0.6f;
    const float mountain = spine + valley + crags - flanks - std::max(at.y - kCoast, 0.0f) * 0.45f;
    // Rocks break the surface where the noise is well over 0.74: at 0.8, far enough aside, 330 *
    // 0.06 - 1 is about 19.
    const float skerries = 330 * (Noise(at / 150.0f, 9) - 0.74f) * InverseLerp(110, 220, aside) - 1;
    // The highest of the three shapes wins, so each can sink below the others without cutting into
    // them.
    return std::max({mountain, aside > 110 ? skerries : -kInfinity, LagoonAt(at)});
}

// Turns an elevation into a column: flat water coloured by depth, a beach, or a green terrace with
// banded rock below it.
Plot LandAt(Vec2 at) {
    const float elevation = Elevation(at);
    if (elevation < 0) return (elevation > -14 ? kShallows : elevation > -40 ? kWater : kDeepSea).At(0);
    // Rounds up to whole terraces: 20 / 6 gives 4, a height of 24 and the rock band 4 / 3 = 1.
    // Rounding adds less than 6, so mid-slide the mountain stays over 8 below the slide.
    const int terrace = CeilToInt(elevation / kTerrace);
    if (terrace <= 1) return kSand.At(2);
    // The factor 2.99 keeps the index at 2 even when the noise is 1.
    return {kGreens[FloorToInt(Noise(at / 90.0f, 2) * 2.99f)], kRockBands[terrace / 3 % std::size(kRockBands)],
            Cover::Soil, terrace * kTerrace};
}

/// A part of the land, with about one tree to `columnsToATree` of its columns.
void AddLand(Object& island, const Rect& extent, float cell, int columnsToATree, Random& random) {
    MeshData woods;
    Terrain land(extent, {}, cell);
    land.Change(extent, [&](Vec2 at, Plot& plot) {
        plot = LandAt(at);
        const bool clear = std::abs(at.x) > kHalfWidth + 12 && !kSummitGround.Grown(cell).Contains(at);
        // The summit has a finer ground of its own in AddSummit, so this one is sunk two terraces
        // to stay hidden beneath it.
        if (kSummitGround.Contains(at)) plot.height = kSummit - 2 * kTerrace;
        if (!clear || plot.height <= kTerrace || random.Int(0, columnsToATree) > 0) return;
        // Trees grow with the cell, to match the coarser land: 15 on cells of 12, 31 on cells of
        // 60, before the random factor.
        AddFarTree(woods, {at.x, plot.height, at.y}, (11 + cell / 3) * random.Float(0.8f, 1.3f),
                   kLeaves[random.Int(0, std::ssize(kLeaves))], random.Chance(0.3f));
    });
    AddTerrainLook(island, land, std::move(woods));
}

/// Coarser with the distance from the slide, and in short parts so that those behind a boat are not drawn.
void AddMountain(Object& island) {
    // Parts and strips must hold whole cells: 360 divides by 12, 24, 30 and 60, the middle strip
    // of 264 by 12 and 24, and the outer one of 960 by 60.
    constexpr float kPart = 360, kSouthEnd = -720, kNorthEnd = 2880, kHorizon = 7000;
    constexpr float kNear = 132, kMiddle = 492, kFar = 1452;
    Random random;
    for (float z = kSouthEnd; z < kNorthEnd; z += kPart) {
        AddLand(island, {{-kNear, z}, {kNear, z + kPart}}, z < 0 ? 24 : 12, 9, random);
        for (const float side : {-1.0f, 1.0f}) {
            const auto strip = [&](float inner, float outer) {
                return Rect::Around({side * (inner + outer) / 2, z + kPart / 2}, {outer - inner, kPart});
            };
            AddLand(island, strip(kNear, kMiddle), 30, 6, random);
            AddLand(island, strip(kMiddle, kFar), 60, 12, random);
        }
    }
    // Four sheets of deep sea frame the land without overlapping it: two across the full width,
    // and two that fill the sides between them.
    for (const Rect& sea :
         {Rect{{-kHorizon, kNorthEnd}, Vec2(kHorizon)}, Rect{Vec2(-kHorizon), {kHorizon, kSouthEnd}},
          Rect{{-kHorizon, kSouthEnd}, {-kFar, kNorthEnd}}, Rect{{kFar, kSouthEnd}, {kHorizon, kNorthEnd}}}) {
        AddTerrainLook(island, Terrain(sea, kDeepSea.At(0), kPart), {});
    }
}

/// Buoys tell how far a boat flies, and the far shore gives it something to fly at.
void AddLagoon(Object& island) {
    const auto add = [&](const Piece& piece, Vec2 at, float heading) {
        AddLikeness(island.AddChild("Landmark", {at.x, LandAt(at).height, at.y}).Rotate({0, heading, 0}), piece);
    };
    for (const float side : {-1.0f, 1.0f}) {
        // The last pair, at 44 aside and 220 past the lagoon's middle, is at 0.73 of the ellipse,
        // just inside the 0.75 where islets begin.
        for (float z = kLip + 100; z <= kLip + 450; z += 50) add({"cliff/buoy"}, {side * 44, z}, kNorth);
        for (const float z : {170, 290, 380, 470})
            add({"cliff/islet", Make::Decor, 1.2f}, {side * (110 - z / 16), kLip + z}, z);
    }
    add({"buildings/lighthouse", Make::Decor, 1.3f}, kLagoon + Vec2(30, 330), kSouth);
}

void AddSummit(Object& island, Scenery::Maker maker) {
    using namespace pieces;
    const Vec2 lookout{0, 68};
    Terrain land(kSummitGround, Plot{kGrass.top, kRockBands[0]}.At(kSummit));
    land.Change(kSummitGround, [&](Vec2 at, Plot& plot) {
        // Half-unit steps up to a flat top 8 high: the rise is 8 within 10 of the lookout, 4 at 16
        // and 0 from 22 on. BuildMap starts the player on that top, so the two heights must agree.
        const float rise = std::round(16 * InverseLerp(22, 10, Distance(at, lookout))) / 2;
        if (std::abs(at.x) < 6 || rise == 8) plot = kPaving;
        plot.height = kSummit + rise;
    });
    // The planks begin at z 90, where the lookout's slope has just run out (68 + 22).
    land.Mottle(kGrass, kLushGrass).Tile({{-kHalfWidth - 4, 90}, {kHalfWidth + 4, kHead}}, kPlanks.At(kSummit), 2);
    AddGround(island, land);

    Scenery scenery(island, land, maker);
    scenery.Put({"buildings/lighthouse", Make::Toppling}, {62, 86}, kWest);
    scenery.Put({"buildings/shop_cafe"}, {-62, 52}, kEast);
    scenery.Put({"buildings/cottage_thatched"}, {56, 44}, kWest);
    scenery.Stack(kCrate, {42, 84}, 2);
    for (const float x : {-76.0f, -46.0f, 46.0f}) scenery.Put(kPalm, {x, 95});
    for (const float x : {-1.0f, 1.0f}) scenery.Row({"street/farm_fence"}, {x * 43, 99}, {x * 81, 99}, 7);
    // Must come before Scatter, to keep plants off the way to the docks, the player's start and
    // the camper that BuildMap parks there.
    scenery.Reserve({{-56, 44}, {40, kHead}});
    scenery.Scatter({kPalm, kPalm, kCherryTree, kFloweringBush, kRock}, kSummitGround.Grown(-6), 16);
}

}  // namespace

// The maker shapes the summit's pieces alone: the map passes AddPiece and the poster AddLikeness,
// while the mountain and the lagoon are the same for both.
void AddIsland(Object& parent, Scenery::Maker maker) {
    Object& island = parent.AddChild("Island");
    AddSummit(island, maker);
    AddMountain(island);
    AddLagoon(island);
}

}  // namespace rubble::content::cliff
