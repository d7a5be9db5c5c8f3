// Buildings of the countryside, the coast and the edge of town, at half a unit a cell.
#include "forge/kit/kit.h"
#include "forge/models/interior.h"

namespace rubble::forge {
namespace {

using namespace interior;

/// A hollow round tower that narrows in tiers, which makes far fewer faces than a cone.
Model TaperedTower(int height, float footRadius, float topRadius, const Brush& wall) {
    constexpr int kTierHeight = 9;
    constexpr float kWallThickness = 2.2f;
    Model tower;
    for (int y = 0; y < height; y += kTierHeight) {
        // The radius shrinks evenly from tier to tier: a height of 54 with radii 12 and 7.5 gives
        // 12, 11.1, 10.2, 9.3, 8.4 and 7.5. A height that is not a multiple of 9 ends in a shorter
        // tier.
        const float radius = Lerp(footRadius, topRadius, InverseLerp(0, height - kTierHeight, y));
        tower.Tube({0, y, 0}, {0, std::min(y + kTierHeight, height), 0}, radius, kWallThickness, wall);
    }
    return tower.Cylinder({}, {0, 1, 0}, footRadius, wall)
        .Cylinder({0, height - 1, 0}, {0, height, 0}, topRadius, wall);
}

/// Steps that wind up around a post.
void AddWindingStairs(Model& tower, int height, float footRadius, float topRadius) {
    constexpr float kTurnHeight = 18;
    tower.Box({-1, 0, -1}, {1, height, 1}, kDarkWood);
    const auto onStep = [&](Vec3 point) {
        // Going once around the post changes turn by 1, which shifts the steps by one turn height.
        // Where atan2 jumps between its two ends the shift is a whole period, so Wrap leaves no
        // seam.
        const float turn = std::atan2(point.x, point.z) / (2 * kPi);
        const float radius = Lerp(footRadius, topRadius, point.y / height);
        // Each angle gets a step two cells thick in every 18. At x = 0 in front of the post turn
        // is 0 and 3.6 is added, so the first step lies at y 14.4 to 16.4 and the next 18 higher.
        return Length(Flat(point)) < radius && point.y > 1 &&
               Wrap(point.y + (turn + 0.2f) * kTurnHeight, kTurnHeight) < 2;
    };
    const int reach = CeilToInt(footRadius);
    tower.Fill({{-reach, 0, -reach}, {reach, height, reach}}, onStep, Behind(kWood));
}

Model Porthole(Paint frame) { return Art({".ff.", "fggf", "fggf", "fggf", "ffff"}, {{'f', frame}, {'g', kDarkGlass}}); }

/// A doorway in a little house of its own, which reaches into a round wall.
Model Entrance(Paint wall, Paint roof) {
    // The house lies behind z = 0. Stamped 14 cells out, its back is at z 9, which is past the
    // inner face of the wall in both towers: 13 - 2.2 = 10.8 and 12 - 2.2 = 9.8.
    const Region walls{{-5, 0, -5}, {5, 13, 0}};
    Model entrance;
    entrance.Box(walls, wall).Stamp(Roof(walls, {.tiles = roof, .gable = wall, .ridge = Axis::Z, .overhang = 1}));
    return entrance.Stamp(Doorway({.size = {6, 10}, .frame = kDarkWood, .leaf = kAir, .arch = 1, .depth = 6}),
                          {0, 1, 0});
}

Model BracedDoor(IVec2 size) {
    Model door;
    door.Box({0, 0, 0}, {size.x, size.y, 1}, kSnow).Box({1, 1, 0}, {size.x - 1, size.y - 1, 1}, kRed.darker());
    for (int y = 0; y < size.y; ++y) {
        // Multiplying before dividing keeps the slope in whole numbers: for 7 by 14, y = 13 gives
        // 91 / 14 = 6, the last column. The second dot mirrors the first, so the lines cross.
        const int x = y * size.x / size.y;
        door.Dot({x, y, 0}, kSnow).Dot({size.x - 1 - x, y, 0}, kSnow);
    }
    return door;
}

Model Barn() {
    // Outline of the roof as seen along z. The inset pulls the corners inwards, so one shape
    // serves both the outside and the hollow: 2.5 lowers the ridge from 35 to 32.5.
    const auto gambrel = [](float inset) {
        return std::vector<Vec2>{{-18 + inset, 15},
                                 {-12 + inset, 28 - inset / 2},
                                 {0, 35 - inset},
                                 {12 - inset, 28 - inset / 2},
                                 {18 - inset, 15}};
    };
    const Region walls{{-16, 0, -19}, {16, 16, 19}};
    // The sum of x and z changes along walls of either direction, so one brush makes upright
    // boards on all four sides. Multiples of 4 get the darker paint, also below zero.
    const Brush boards([](IVec3 cell, Paint) { return (cell.x + cell.z) % 4 ? kRed.dark() : kRed.darker(); });
    Model barn;
    // The order matters, as each prism cuts into the ones before. Slate leaves a snow edge one
    // cell deep at each end, air hollows out the roof, boards fill the hollow, and air again
    // leaves only gable ends one cell thick.
    barn.Prism(Axis::Z, -21, 21, gambrel(0), kSnow).Prism(Axis::Z, -20, 20, gambrel(0), kSlate);
    barn.Prism(Axis::Z, -21, 21, gambrel(2.5f), kAir).Prism(Axis::Z, -19, 19, gambrel(2.5f), boards);
    barn.Prism(Axis::Z, -18, 18, gambrel(2.5f), kAir).Box(walls.Layers(0, 1), kStraw.dark());
    barn.Walls(walls, boards).Posts(walls, kSnow).Walls(walls.Layers(15, 16), kSnow);
    barn.Box({-3, 32, -3}, {3, 38, 3}, kSnow)
        .Walls({-3, 35, -3}, {3, 37, 3}, kCharcoal)
        .Posts({{-3, 35, -3}, {3, 37, 3}}, kSnow);
    barn.Stamp(Roof({{-3, 0, -3}, {3, 39, 3}}, {.tiles = kRed, .overhang = 1}));

    Fit(barn, walls, Side::Front, Doorway({.size = {12, 13}, .leaf = kAir}), 1);
    // The front leaves stand open, at x -14 to -7 and 7 to 14, clear of the doorway. At the back
    // the offsets differ by 7, the width of a leaf, so that pair meets.
    for (const int x : {-14, 7}) barn.Stamp(BracedDoor({7, 14}), {x, 0, 19});
    for (const int x : {-7, 0}) barn.Stamp(BracedDoor({7, 14}), {x, 0, -19}, Side::Back);
    // The gable ends share the plane of the walls below, so the same region can place openings at
    // y 19, above the walls' top of 16.
    for (const Side side : {Side::Front, Side::Back})
        Fit(barn, walls, side, Doorway({.size = {6, 7}, .leaf = kAir}), 19);
    for (const Side side : {Side::Left, Side::Right})
        Fit(barn, walls, side, Window({.size = {5, 5}, .panes = {2, 2}}), 6, {-11, 0, 11});
    barn.Box({-3, 19, 17}, {3, 21, 20}, kStraw).Box({-1, 28, 19}, {1, 29, 24}, kDarkWood);

    barn.Box({-15, 15, -18}, {15, 16, -6}, kWood).Stamp(Stairs(5, 15, kWood), {-15, 1, 9});
    barn.RoundBox({0, 15, -18}, {13, 22, -8}, 3, Behind(kStraw)).RoundBox({4, 0, -18}, {15, 7, -8}, 3, Behind(kStraw));
    for (const int z : {-4, 6}) barn.Box({7, 1, z}, {15, 6, z + 1}, kWood);
    // Storey 0 puts things at y 1, which suits this shell because its straw floor is also one cell
    // thick.
    Furnish(barn, walls, Side::Back, Crates(), 0, -8);
    return barn;
}

Model Sails() {
    Model sails;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Quat turn = Euler(0, 0, 90 * quarter);
        // Turning floats leaves small errors, so the corners are rounded back to whole cells. A
        // turn can also swap low and high, as when x 1 to 8 becomes -1 to -8, hence Between.
        const auto blade = [&](Vec3 a, Vec3 b) { return Region::Between(glm::round(turn * a), glm::round(turn * b)); };
        sails.Box(blade({1, 6, 0}, {8, 25, 1}), kWood).Box(blade({1, 7, 0}, {7, 24, 1}), kSnow);
        for (const int y : {12, 18}) sails.Box(blade({1, y, 0}, {7, y + 1, 1}), kPaleWood);
        sails.Box(blade({-1, 0, 0}, {1, 26, 2}), kDarkWood);
    }
    return sails.Cylinder({0, 0, -9}, {0, 0, 1}, 2, kDarkWood).Cylinder({0, 0, 0}, {0, 0, 3}, 2.9f, kRed);
}

Model Windmill() {
    Model mill = TaperedTower(40, 13, 9, kCream);
    // Over paints only cells that are filled, so a square box gives a round band. The stairs come
    // afterwards, or the bands would colour them too.
    mill.Box({-13, 0, -13}, {13, 6, 13}, Over(Masonry(kStone))).Box({-13, 22, -13}, {13, 23, 13}, Over(kWood));
    // One cell less than the tower in height and in both radii, which keeps the steps below the
    // lid and behind the outer face of the wall.
    AddWindingStairs(mill, 39, 12, 8);
    mill.Cylinder({0, 40, 0}, {0, 42, 0}, 11, kDarkWood).Cone({0, 42, 0}, {0, 48, 0}, 10.5f, 8, kRed);
    mill.Cone({0, 48, 0}, {0, 54, 0}, 8, 1, kRed).Box({-1, 53, -1}, {1, 57, 1}, kGold);
    for (const Side side : kFourSides) {
        for (const int y : {14, 29}) mill.Decal(Porthole(kDarkWood), Facing(side, {0, y, 14}), side);
    }
    return mill.Stamp(Entrance(kStone, kRed), {0, 0, 14}).Stamp(Sails(), {0, 45, 14});
}

Model Lighthouse() {
    constexpr int kDeck = 54;
    Model tower = TaperedTower(kDeck, 12, 7.5f, Stripes(Axis::Y, kSnow, kRed, 9));
    tower.Tube({}, {0, 3, 0}, 13.5f, 3, kStone);
    AddWindingStairs(tower, kDeck - 1, 11, 6.5f);
    tower.Cone({0, kDeck - 2, 0}, {0, kDeck + 1, 0}, 8, 12, kCharcoal);
    tower.Tube({0, kDeck + 4, 0}, {0, kDeck + 5, 0}, 11.4f, 1.6f, kSnow);
    for (int post = 0; post < 12; ++post) {
        // Twelve posts, 30 degrees apart. The half in the height keeps a tiny error in the turn
        // from making floor drop a post below y 55.
        const IVec3 foot = glm::floor(Euler(0, 15 + 30 * post, 0) * Vec3(0, kDeck + 1.5f, 10.4f));
        tower.Line(foot, foot + IVec3(0, 3, 0), kSnow);
    }
    tower.Cylinder({0, kDeck + 1, 0}, {0, kDeck + 4, 0}, 6, kRed)
        .Cylinder({0, kDeck + 4, 0}, {0, kDeck + 11, 0}, 5.5f, kGlow);
    tower.Posts({{-4, kDeck + 4, -4}, {4, kDeck + 11, 4}}, kCharcoal);
    tower.Cone({0, kDeck + 11, 0}, {0, kDeck + 17, 0}, 8, 1, kRed).Box({-1, kDeck + 16, -1}, {1, kDeck + 20, 1}, kGold);
    for (const Side side : kFourSides) {
        for (const int y : {20, 38}) tower.Decal(Porthole(kCharcoal), Facing(side, {0, y, 14}), side);
    }
    return tower.Stamp(Entrance(kSnow, kNavy), {0, 0, 14});
}

Model WaterTower() {
    Model tower;
    Model trestle;
    // One leg and one braced face are enough, since the trestle is stamped once for each of the
    // four sides.
    trestle.Box({7, 0, 7}, {11, 2, 11}, kConcrete).Box({8, 2, 8}, {10, 32, 10}, kIron);
    for (const int y : {3, 17}) {
        trestle.Line({-8, y, 8}, {7, y + 12, 8}, kSteel).Line({7, y, 8}, {-8, y + 12, 8}, kSteel);
        trestle.Box({-8, y + 13, 8}, {8, y + 14, 10}, kIron);
    }
    for (const Side side : kFourSides) tower.Stamp(trestle, {}, side);
    tower.Box({-1, 0, -1}, {1, 32, 1}, kRust).Cylinder({0, 31, 0}, {0, 32, 0}, 15, kIron);
    // The water replaces the inside of a solid tank and leaves a shell 1.5 cells thick, with one
    // cell for the bottom and one for the lid.
    tower.Cylinder({0, 32, 0}, {0, 50, 0}, 12, kSky).Cylinder({0, 33, 0}, {0, 49, 0}, 10.5f, kWater.dark());
    for (const int y : {33, 47}) tower.Tube({0, y, 0}, {0, y + 1, 0}, 12.8f, 2, kSnow);
    tower.Cone({0, 50, 0}, {0, 58, 0}, 14.5f, 1, kRed).Box({-1, 57, -1}, {1, 60, 1}, kSnow);
    const Model drop = Art(
        {"...ww...", "...ww...", "..wwww..", ".wwwwww.", "wwwwwwww", "wwwwwwww", "wwwwwbww", ".wwwbww.", "..wwww.."},
        {{'w', kSnow}, {'b', kBlue}});
    for (const Side side : kFourSides) tower.Decal(drop, Facing(side, {0, 36, 14}), side);
    return tower.Stamp(Ladder(32, kYellow), {0, 0, -10}, Side::Back);
}

void AddBattlements(Model& castle, Region walls) {
    const Region rim = walls.Grown({1, 0, 1});
    const int top = walls.max.y;
    castle.Box(rim.Layers(top, top + 1), kStone.dark()).Walls(rim.Layers(top + 1, top + 3), kStone.light());
    // Testing the bit worth 2 gives two cells of stone, then two of air. The rhythm holds below
    // zero as well: -4 and -3 are air, -2 and -1 stone.
    castle.Walls(rim.Layers(top + 3, top + 5),
                 Brush([](IVec3 cell, Paint) { return (cell.x + cell.z) & 2 ? kStone.light() : kAir; }));
}

Model Turret() {
    Model turret = TaperedTower(36, 6, 6, Masonry(kStone, {4, 2}));
    turret.Cylinder({0, 33, 0}, {0, 38, 0}, 7.2f, kStone.light()).Cone({0, 38, 0}, {0, 52, 0}, 8.2f, 0.9f, kBlue);
    turret.Box({0, 50, 0}, {1, 58, 1}, kDarkWood).Prism(Axis::Z, 0, 1, {{1, 54}, {8, 56}, {1, 58}}, kYellow);
    const Model slit = Art({"kk", "kk", "kk", "kk"}, {{'k', kInk}});
    for (const Side side : kFourSides) turret.Decal(slit, Facing(side, {0, 23, 8}), side);
    return turret;
}

Model Castle() {
    const Region walls{{-18, 0, -16}, {18, 30, 16}};
    Model castle = Storeys(walls, Masonry(kStone, {4, 2}), kWood);
    AddBattlements(castle, walls);
    const Model turret = Turret();
    for (const int x : {-19, 19}) {
        for (const int z : {-17, 17}) castle.Stamp(turret, {x, 0, z});
    }

    Model banner;
    banner.Stamp(
        Art({"gggg", "rrrr", "rggr", "rggr", "rrrr", "rrrr", "rrrr", "rrrr", "r..r"}, {{'r', kCrimson}, {'g', kGold}}),
        {0, 0, 1});
    const Model window = Window({.size = {2, 6}, .frame = kStone.lighter(), .glass = kNavy});
    Fit(castle, walls, Side::Front, Doorway({.size = {10, 14}, .frame = kStone.darker(), .leaf = kAir, .arch = 3}), 1);
    // The bars fill only cells that the doorway has left as a hole, so the arch around them stays
    // whole; the doorway has to come first.
    castle.Box({-5, 11, 15}, {5, 15, 16}, Replacing(kHole, Stripes(Axis::X, kIron, kAir)));
    castle.Box({-5, 0, 16}, {5, 1, 25}, Stripes(Axis::Z, kWood, kWood.dark(), 2));
    Fit(castle, walls, Side::Front, banner, 17, {-8, 8});
    Fit(castle, walls, Side::Front, window, 20);
    for (const Side side : {Side::Left, Side::Right, Side::Back}) {
        for (const int y : {7, 20}) Fit(castle, walls, side, window, y, {-6, 6});
    }

    // The carpet replaces the floor's own cells, y 0 to 1, so it lies flush and the throne stands
    // at y 1.
    castle.Box({-3, 0, -4}, {3, 1, 15}, kCrimson)
        .Box({-3, 1, -8}, {3, 3, -4}, kGold)
        .Box({-3, 3, -8}, {3, 9, -7}, kGold);
    castle.Box({-2, 3, -7}, {2, 8, -6}, kCrimson);
    Furnish(castle, walls, Side::Left, Fireplace(), 0, 0);
    Furnish(castle, walls, Side::Right, DiningTable(kDarkWood, kWood), 0, 0);
    Furnish(castle, walls, Side::Front, Bed(kCrimson), 1, 0);
    return castle;
}

Model Factory() {
    const Region walls{{-24, 0, -14}, {18, 22, 14}};
    Model factory = Storeys(walls, Masonry(kBrick.dark()), kConcrete);
    factory.Walls(walls.Layers(0, 3), kGrey).Walls(walls.Layers(21, 22), kConcrete);
    // Three teeth, starting at x -24, -10 and 4, cover the 42 cells of the wall exactly; another
    // length has to be a multiple of 14.
    for (float x = -24; x < 18; x += 14) {
        factory.Prism(Axis::Z, -15, 15, {{x, 22}, {x + 14, 31}, {x + 14, 29}, {x + 3, 22}}, kTeal.dark());
        factory.Prism(Axis::Z, -14, 14, {{x + 3, 22}, {x + 14, 29}, {x + 14, 22}}, kConcrete);
        // Hollows the concrete wedge without touching the teal roof in the same box. The margins
        // keep a cell of gable at each end and a cell on the upright side, where the glass goes.
        factory.Box({x + 4, 22, -13}, {x + 13, 30, 13}, Replacing(kConcrete, kAir));
        factory.Box({x + 13, 24, -12}, {x + 14, 28, 12}, Stripes(Axis::Z, kGlass, kGlass.light(), 4));
    }
    factory.Box({18, 0, -13}, {28, 8, -3}, kBrick.dark()).Cone({23, 8, -8}, {23, 54, -8}, 4.6f, 3.2f, kBrick);
    factory.Box({18, 38, -13}, {28, 54, -3}, Over(Stripes(Axis::Y, kSnow, kRed, 4)))
        .Box({21, 52, -10}, {25, 54, -6}, kInk);
    factory.Cylinder({23, 0, 7}, {23, 13, 7}, 5, kSilver)
        .Ball({23, 13, 7}, {5, 3, 5}, kSilver)
        .Box({18, 8, 2}, {28, 10, 12}, Over(kOrange));
    factory.Box({22, 15, 6}, {24, 20, 8}, kYellow).Box({17, 18, 6}, {24, 20, 8}, kYellow);

    const Model window = Window({.size = {7, 8}, .panes = {2, 3}, .frame = kCharcoal});
    Fit(factory, walls, Side::Front, Doorway({.size = {14, 11}, .frame = kYellow, .leaf = kAir}), 1);
    // The checks go only on the yellow frame that Fit has just added. The wall runs from x -24 to
    // 18, so its middle is -3, and this box and the sign have to follow it by hand.
    factory.Box({-12, 0, 13}, {6, 14, 15}, Replacing(kYellow, Checker(kYellow, kInk, 2)));
    factory.Stamp(Signboard("WORKS", kSnow, kNavy), {-3, 14, 15});
    Fit(factory, walls, Side::Front, window, 5, {-14, 15});
    Fit(factory, walls, Side::Back, window, 8, {-13, 0, 13});
    Fit(factory, walls, Side::Left, window, 8, {-6, 6});

    factory.Box({-16, 1, -8}, {8, 4, -4}, kIron).Box({-16, 3, -7}, {8, 4, -5}, kInk);
    // The machine replaces the belt from x 6 to 8, so the belt runs into it.
    factory.Box({6, 1, -11}, {15, 12, -2}, kGreen)
        .Box({8, 7, -3}, {13, 10, -2}, kCyan)
        .Box({9, 10, -8}, {17, 14, -6}, kYellow);
    for (const int x : {-13, -7, -1}) factory.Box({x, 4, -7}, {x + 3, 7, -4}, kPaleWood);
    Furnish(factory, walls, Side::Left, Crates(), 0, -6);
    return factory;
}

const Recipe kFarm([](Output& out) {
    SaveBreakable(out, "buildings/barn.vox", Barn());
    // Built once and saved twice, so both files hold the same model.
    const Model windmill = Windmill();
    SaveBreakable(out, "buildings/windmill.vox", windmill);
    SaveDynamic(out, "demo/windmill.vox", windmill);
});

const Recipe kTowers([](Output& out) {
    SaveBreakable(out, "buildings/lighthouse.vox", Lighthouse());
    SaveBreakable(out, "buildings/water_tower.vox", WaterTower());
});

const Recipe kCastle([](Output& out) {
    const Model castle = Castle();
    SaveBreakable(out, "buildings/castle.vox", castle);
    SaveDynamic(out, "demo/castle.vox", castle);
});
const Recipe kFactory([](Output& out) { SaveBreakable(out, "buildings/factory.vox", Factory()); });

}  // namespace
}  // namespace rubble::forge
