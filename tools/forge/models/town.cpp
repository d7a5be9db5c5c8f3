// Shops, offices and public buildings, at half a unit a cell.
#include "forge/kit/kit.h"
#include "forge/models/interior.h"

namespace rubble::forge {
namespace {

using namespace interior;

Model Shop(std::string_view name, Paint wall, Paint accent) {
    const Region walls{{-16, 0, -13}, {16, 33, 13}};
    Model shop = Storeys(walls, wall, kPaleWood);
    // The corner posts come after the base course and recolour its corners too, so they run
    // unbroken from the ground to the roof.
    shop.Walls(walls.Layers(0, 3), accent.darker()).Posts(walls, Over(kCream), 2);
    shop.Stamp(FlatRoof(walls, kGrey, kCream));
    shop.Prism(Axis::Z, 12, 14, {{-11, 35}, {-4, 40}, {4, 40}, {11, 35}}, kCream)
        .Box({-2, 35, 13}, {2, 38, 14}, accent);
    shop.Box({5, 34, -8}, {12, 38, -3}, kSilver)
        .Box({6, 37, -7}, {9, 38, -4}, kIron)
        .Box({-10, 34, -6}, {-4, 35, 2}, kGlass);

    Fit(shop, walls, Side::Front, Doorway({.size = {6, 10}, .frame = accent.dark(), .leaf = accent}), 1, {9});
    Fit(shop, walls, Side::Front, Window({.size = {15, 7}, .panes = {2, 1}, .frame = accent.dark()}), 4, {-5});
    // The awning is as long as the front is wide, x -16 to 16, so it has to change with `walls`.
    Fit(shop, walls, Side::Front, Awning(32, accent, kSnow), 16);
    shop.Stamp(Signboard(name, kSnow, accent.dark()), {0, 16, 14});
    Fit(shop, walls, Side::Front, Window({.size = {4, 6}}), 25, {-9, 0, 9});
    for (const Side side : {Side::Left, Side::Right, Side::Back}) {
        for (const int y : {6, 22}) Fit(shop, walls, side, Window({.size = {4, 7}, .panes = {1, 2}}), y, {-5, 5});
    }
    shop.Box({0, 0, 13}, {12, 2, 16}, kWood).Box({0, 2, 13}, {12, 3, 16}, Stripes(Axis::X, kOrange, kLime, 3));

    // The last two arguments of `Furnish` are the storey, counted from 0, and the place along the
    // wall. The crates and the desk are therefore upstairs.
    Furnish(shop, walls, Side::Right, Shelves(12), 0, 4);
    Furnish(shop, walls, Side::Front, Counter(8, accent), 0, -2);
    Furnish(shop, walls, Side::Left, Crates(), 1, -4);
    Furnish(shop, walls, Side::Front, Desk(), 1, -6);
    return shop;
}

Model Burger() {
    Model burger;
    // The ball is cut at y 7 to leave the top half of the bun. This must come before the fillings,
    // because they go into the very space, y 0 to 7, that the air box clears.
    burger.Ball({0, 7, 0}, {7, 5, 7}, kAmber.dark()).Box({-7, 0, -7}, {7, 7, 7}, kAir);
    burger.Cylinder({0, 0, 0}, {0, 2, 0}, 6.5f, kAmber.dark()).Cylinder({0, 2, 0}, {0, 4, 0}, 7.2f, kBrown);
    // The cheese is square: its corners are about 8.5 from the middle and stick out over the meat,
    // whose radius is 7.2.
    burger.Box({-6, 4, -6}, {6, 5, 6}, kYellow).Cylinder({0, 5, 0}, {0, 6, 0}, 6.5f, kRed);
    burger.Cylinder({0, 6, 0}, {0, 7, 0}, 7.6f, kLime);
    const Model seeds =
        Art({"..s....s..", "..........", "s...s....s", "..........", "......s...", ".s........", "....s...s."},
            {{'s', kCream}});
    return burger.Decal(seeds, {0, 13, 4}, Side::Top);
}

Model Diner() {
    const Region walls{{-22, 0, -12}, {22, 15, 12}};
    Model diner = Storeys(walls, kMint, Checker(kSnow, kCharcoal, 3));
    diner.Walls(walls.Layers(0, 2), kSilver).Walls(walls.Layers(2, 4), Checker(kSnow, kInk, 2));
    diner.RoundBox({-24, 14, -14}, {24, 20, 14}, 3, kSilver).Box({-24, 16, -14}, {24, 18, 14}, Over(kRed));
    diner.Box({-10, 20, 8}, {-9, 22, 10}, kIron).Box({9, 20, 8}, {10, 22, 10}, kIron);
    diner.Box({-13, 21, 8}, {13, 30, 10}, kYellow).Stamp(Signboard("DINER", kSnow, kRed), {0, 22, 11});
    diner.Stamp(Burger(), {12, 20, -4});
    diner.Box({-17, 20, -8}, {-13, 26, -4}, kSteel).Box({-18, 26, -9}, {-12, 27, -3}, kIron);

    const Model window = Window({.size = {6, 7}, .frame = kSilver, .sill = false});
    Fit(diner, walls, Side::Front, Doorway({.frame = kRed, .leaf = kAir}), 1);
    Fit(diner, walls, Side::Front, window, 5, {-16, -9, 9, 16});
    for (const Side side : {Side::Left, Side::Right}) Fit(diner, walls, side, window, 5, {-7, 0, 7});
    Fit(diner, walls, Side::Back, Window({.size = {6, 3}, .frame = kSilver}), 9, {-14, -4, 6});
    Fit(diner, walls, Side::Back, Doorway({.frame = kSilver, .leaf = kSteel}), 1, {16});

    for (const int along : {-13, 13}) Furnish(diner, walls, Side::Front, DiningTable(kSnow, kRed), 0, along);
    Furnish(diner, walls, Side::Back, Kitchen(), 0, -14);
    Furnish(diner, walls, Side::Back, Counter(16, kRed), 0, 1);
    // x takes the values -6, -2, 2 and 6, so there are four stools, and the last seat ends at 8.
    for (int x = -6; x < 8; x += 4)
        diner.Box({x, 1, -3}, {x + 1, 3, -2}, kSilver).Box({x, 3, -3}, {x + 2, 4, -1}, kRed);
    return diner;
}

Model FireEngine() {
    Model engine;
    // Half of the engine is drawn, from x 0 outwards, and the last line mirrors it.
    engine.Box({0, 1, -8}, {4, 7, 8}, kRed).Box({0, 4, 4}, {4, 6, 8}, kGlass).Box({0, 1, 8}, {4, 2, 9}, kSilver);
    // The wheels reach x 5, one cell further out than the body. The lamp replaces a cell of the
    // front layer, z 7, just above the bumper.
    engine.Box({3, 0, -6}, {5, 3, -3}, kInk).Box({3, 0, 3}, {5, 3, 6}, kInk).Dot({2, 2, 7}, kGlow);
    return engine.Box({0, 7, 5}, {2, 8, 7}, kBlue).Box({1, 7, -8}, {2, 8, 3}, kSilver).Mirror();
}

Model FireStation() {
    const Region hall{{-24, 0, -15}, {12, 30, 15}};
    // The tower begins at x 11 and the hall ends at 12, so they share a wall one cell thick. The
    // tower is built second, and a passage is cut through that wall further down.
    const Region tower{{11, 0, 1}, {25, 44, 15}};
    const Brush bricks = Masonry(kBrick);
    Model station = Storeys(hall, bricks, kConcrete);
    station.Stamp(FlatRoof(hall, kGrey, kCream)).Walls(hall.Layers(15, 16), kCream).Walls(hall.Layers(0, 2), kStone);
    station.Walls(tower, bricks).Walls(tower.Layers(0, 2), kStone).Box(tower.Layers(0, 1), kStone);
    // The belfry is opened by clearing every layer from 35 to 44. Its posts and the slab above
    // them must come afterwards or they would be cleared as well.
    station.Box(tower.Grown({1, 0, 1}).Layers(34, 35), kCream).Box(tower.Layers(35, 44), kAir);
    station.Posts(tower.Layers(35, 45), kCream, 2).Box(tower.Layers(44, 45), kCream);
    // The slab adds a layer on top of `tower`, so the roof is given a region that ends at 45 and
    // not at 44.
    station.Stamp(Roof(tower.Layers(0, 45), {.tiles = kRed}));
    // The bell hangs at x 18, z 8, the middle of the tower, and the iron block joins it to the
    // slab at 44.
    station.Cone({18, 37, 8}, {18, 42, 8}, 3.4f, 1.6f, kGold).Box({17, 42, 7}, {19, 44, 9}, kIron);

    // Places along a wall count from its middle, which is x -6 here and not 0. The doors at -8 and
    // 8 are therefore centred on x -14 and 2.
    Fit(station, hall, Side::Front, Doorway({.size = {12, 12}, .frame = kSnow, .leaf = kAir, .arch = 2}), 1, {-8, 8});
    // This closes the first door: 12 cells wide around x -14 and 12 high from y 1, the size of its
    // opening. `Replacing` keeps the shutter to the hole, so the arched frame survives, and the
    // doorway has to be fitted first.
    station.Box({-20, 1, 14}, {-8, 13, 15}, Replacing(kHole, Stripes(Axis::Y, kRed, kRed.dark(), 2)));
    station.Box({-18, 7, 14}, {-10, 9, 15}, kGlass).Stamp(Signboard("FIRE", kSnow, kRed), {-6, 19, 16});
    const Model window = Window({.size = {4, 7}, .panes = {1, 2}, .frame = kCream});
    Fit(station, hall, Side::Front, window, 19, {-13, 13});
    for (const int y : {5, 19}) {
        for (const Side side : {Side::Left, Side::Back}) Fit(station, hall, side, window, y, {-9, 0, 9});
        Fit(station, hall, Side::Right, window, y, {-7});
        Fit(station, tower, Side::Right, window, y);
    }
    Fit(station, tower, Side::Front, Doorway({.frame = kCream, .leaf = kRed}), 1);
    Fit(station, tower, Side::Front, window, 19);

    // The passage between the hall and the foot of the tower, through the shared wall.
    station.Box({11, 1, 3}, {12, 12, 9}, kAir);
    // The engine stands behind the closed door, at the same x. The gold pole runs from the ground
    // floor to the top of the hall, past the beds on the storey above.
    station.Stamp(FireEngine(), {-14, 1, 4}).Box({-7, 1, -4}, {-6, 30, -3}, kGold);
    for (const int along : {-13, 4, 13}) Furnish(station, hall, Side::Front, Bed(kRed), 1, along);
    Furnish(station, hall, Side::Left, Shelves(12), 0, -3);
    return station;
}

Model OfficeTower(Paint frame, Paint glass, int storeys) {
    const Region walls{{-15, 0, -15}, {15, storeys * kStorey, 15}};
    const int top = walls.max.y;
    // Panes form diagonal bands seven cells wide, and every third is lighter. At x 0, z 14 on the
    // ground floor, (0 + 14 + 28) / 7 is 6, which 3 divides, so the pane is light; a storey higher
    // the sum is 7 and it is plain. On the walls x + z is at least -30, and adding 28 leaves -2,
    // which the division rounds to 0, so no negative remainder arises.
    const Brush glinting(
        [=](IVec3 cell, Paint) { return (cell.y / kStorey + (cell.x + cell.z + 28) / 7) % 3 ? glass : glass.light(); });
    Model tower = Storeys(walls, glinting, kSlate);
    for (int storey = 0; storey < storeys; ++storey) {
        const int y = storey * kStorey;
        // The frame covers each floor's edge from one layer below to two above. The ground floor
        // has nothing below it, hence the `max`.
        tower.Walls(walls.Layers(std::max(0, y - 1), y + 2), frame.dark());
        // The ground floor is a lobby and is furnished separately at the end.
        if (storey == 0) continue;
        for (const int along : {-7, 7}) Furnish(tower, walls, Side::Front, Desk(), storey, along);
        Furnish(tower, walls, storey % 2 ? Side::Left : Side::Right, PottedPlant(), storey, 0);
    }
    Model fin;
    // Fitted at kStorey - 1, a fin of this height ends exactly at `top`. It needs at least one
    // storey, for which it is a single layer.
    fin.Box({-1, 0, -1}, {1, top - kStorey + 1, 1}, frame);
    for (const Side side : kFourSides) Fit(tower, walls, side, fin, kStorey - 1, {-5, 5});
    tower.Posts(walls.Grown({1, 0, 1}), frame, 3).Stamp(FlatRoof(walls.Grown({1, 0, 1}), kGrey, frame));

    tower.Box({-10, top + 1, -10}, {10, top + 6, 10}, frame.dark())
        .Walls({-10, top + 3, -10}, {10, top + 5, 10}, glass);
    // The yellow ring replaces cells in the disc's own layer, and the letter lies on the layer
    // above, so the disc has to come first.
    tower.Cylinder({0, top + 6, 0}, {0, top + 7, 0}, 10, kCharcoal)
        .Tube({0, top + 6, 0}, {0, top + 7, 0}, 9, 1.2f, kYellow);
    tower.Stamp(Text("H", kSnow).Scaled(2), {1, top + 7, 5}, Side::Top);
    tower.Box({-13, top + 1, -13}, {-12, top + 16, -12}, Stripes(Axis::Y, kRed, kSnow, 3));

    Fit(tower, walls, Side::Front, Doorway({.size = {10, 11}, .frame = frame, .leaf = kAir}), 1);
    tower.Box({-8, 13, 15}, {8, 14, 21}, kOrange).Box({-8, 0, 15}, {8, 1, 21}, kConcrete);
    // The canopy's posts fill y 1 to 13, between the step and the underside, so the three heights
    // belong together.
    for (const int x : {-8, 7}) tower.Box({x, 1, 20}, {x + 1, 13, 21}, kSilver);
    Furnish(tower, walls, Side::Left, Counter(10, kOrange), 0, -4);
    Furnish(tower, walls, Side::Right, Sofa(kOrange), 0, 4);
    return tower;
}

Model Bank() {
    const Region walls{{-19, 0, -15}, {19, 20, 8}};
    // The portico has the same back and sides as the walls but reaches seven cells further
    // forward. The roof is built on this region, so it covers both the hall and the porch.
    const Region portico{{-19, 0, -15}, {19, 27, 15}};
    Model bank = Storeys(walls, kSand, Checker(kCream, kPine, 4));
    bank.Box({-21, 0, 8}, {21, 1, 18}, kConcrete).Walls(walls.Layers(0, 3), kStone);
    // The slab closes the top of the hall and is also the ceiling of the porch; the band above it
    // is hollow.
    bank.Box(portico.Layers(19, 20), kSnow).Walls(portico.Layers(19, 27), kSnow);
    bank.Stamp(Roof(portico, {.tiles = kTeal, .gable = kCream, .ridge = Axis::Z, .run = 2}));
    bank.Stamp(Text("BANK", kNavy), {0, 20, 15}).Cylinder({0, 31, 14}, {0, 31, 16}, 2.9f, kGold);
    for (const int x : {-16, -7, 7, 16}) {
        // The rounded ends of a column are lost in the step and in the band overhead, which begins
        // at y 19. `Behind` leaves those cells as they are and only fills empty ones.
        bank.RoundBox({x - 2, 0, 11}, {x + 2, 21, 15}, 2, Behind(kSnow));
        for (const int y : {1, 17}) bank.Box({x - 2, y, 11}, {x + 2, y + 2, 15}, kConcrete);
    }

    const Model window = Window({.size = {3, 10}, .panes = {1, 3}, .glass = kDarkGlass});
    Fit(bank, walls, Side::Front, Doorway({.size = {8, 13}, .frame = kGold, .leaf = kDarkWood, .arch = 2}), 1);
    // These stand behind the gaps between the outer and inner columns, x -14 to -9 and 9 to 14.
    Fit(bank, walls, Side::Front, window, 5, {-11, 12});
    for (const Side side : {Side::Left, Side::Right}) Fit(bank, walls, side, window, 5, {-6, 0, 6});
    Fit(bank, walls, Side::Back, window, 5, {-13, 13});

    // The vault is a closed shell inside the hall. Its round door passes through the front layer,
    // z -7, and sticks out one cell, with the wheel in front of it. The gold below lies inside.
    bank.Shell({{-8, 0, -14}, {8, 13, -6}}, kSteel).Cylinder({0, 6, -7}, {0, 6, -5}, 4.5f, kSilver);
    bank.Tube({0, 6, -5}, {0, 6, -4}, 2.5f, 1.2f, kGold)
        .Box({-6, 1, -12}, {6, 3, -8}, kGold)
        .Box({-4, 3, -12}, {4, 5, -9}, kGold);
    for (const Side side : {Side::Left, Side::Right}) Furnish(bank, walls, side, Counter(10, kDarkWood), 0, 0);
    return bank;
}

Model ClockFace() {
    Model clock;
    // The white disc has the same depth as the gold one and a radius one smaller, so painting it
    // second leaves a gold rim.
    clock.Cylinder({0, 0, -1}, {0, 0, 1}, 6, kGold).Cylinder({0, 0, -1}, {0, 0, 1}, 5, kSnow);
    // The hands replace cells in the front layer of the disc and show nine o'clock.
    return clock.Box({0, 0, 0}, {1, 4, 1}, kInk).Box({-3, -1, 0}, {1, 0, 1}, kInk);
}

Model TownHall() {
    const Region walls{{-24, 0, -12}, {24, 30, 12}};
    const Region tower{{-8, 0, 2}, {8, 56, 16}};
    Model hall = Storeys(walls, kCoral.light(), kPaleWood);
    hall.Walls(walls.Layers(0, 3), kStone).Walls(walls.Layers(15, 16), kCream).Posts(walls, Over(kCream), 2);
    hall.Stamp(Roof(walls, {.tiles = kSlate}));
    // The tower rises through the hall's roof and stands four cells out from its front, so it is
    // built after the roof.
    hall.Walls(tower, kCream).Walls(tower.Layers(0, 3), kStone).Box(tower.Layers(0, 1), kStone);
    // Both air boxes start at z 2, which takes away the tower's back wall and the hall's front
    // wall inside it, so the tower's two lower storeys open into the hall. Layer 15 is left
    // between them and becomes the tower's floor.
    hall.Box({-7, 1, 2}, {7, 15, 15}, kAir).Box({-7, 16, 2}, {7, 29, 15}, kAir).Box(tower.Layers(15, 16), kCream);
    // These bands are two cells thick on a region one cell larger, so the outer cell sticks out
    // and the inner one replaces the wall.
    for (const int y : {30, 40, 55}) hall.Walls(tower.Grown({1, 0, 1}).Layers(y, y + 1), kSand, 2);
    hall.Stamp(Roof(tower.Layers(0, 58), {.tiles = kTeal, .overhang = 1, .rise = 2}));
    hall.Box({-1, 70, 8}, {1, 75, 10}, kGold);

    const Model window = Window({.size = {4, 8}, .panes = {1, 2}});
    for (const Side side : kFourSides) Fit(hall, tower, side, ClockFace(), 48);
    Fit(hall, walls, Side::Back, Window({.size = {9, 20}, .panes = {2, 4}, .glass = kAmber.light()}), 6);
    Fit(hall, tower, Side::Front, Doorway({.size = {8, 12}, .frame = kStone, .leaf = kAir, .arch = 2}), 1);
    Fit(hall, tower, Side::Front, Window({.size = {6, 8}, .frame = kSand, .flowers = kRed}), 19);
    Fit(hall, tower, Side::Front, Window({.size = {2, 4}, .frame = kSand, .sill = false}), 34, {-3, 3});
    for (const int y : {5, 18}) {
        // One list serves both sides: the windows at 12 begin at 10, clear of the tower in front,
        // which ends at 8, and of the tall amber window at the back.
        for (const Side side : {Side::Front, Side::Back}) Fit(hall, walls, side, window, y, {-19, -12, 12, 19});
        for (const Side side : {Side::Left, Side::Right}) Fit(hall, walls, side, window, y, {-5, 5});
    }
    for (const Side side : {Side::Left, Side::Right}) {
        Furnish(hall, walls, side, Desk(), 0, 0);
        Furnish(hall, walls, side, Shelves(10), 1, 0);
    }
    return hall;
}

const Recipe kShops([](Output& out) {
    SaveBreakable(out, "buildings/shop.vox", Shop("MARKET", kSand, kGreen));
    SaveBreakable(out, "buildings/shop_toys.vox", Shop("TOYS", kSky, kRed));
    SaveBreakable(out, "buildings/shop_cafe.vox", Shop("CAFE", kPink, kViolet));
    SaveBreakable(out, "buildings/diner.vox", Diner());
});

const Recipe kOffices([](Output& out) {
    // The last argument is the number of storeys, and the height of everything on the roof follows
    // from it.
    SaveBreakable(out, "buildings/office_tower.vox", OfficeTower(kSnow, kBlue, 6));
    SaveBreakable(out, "buildings/office_tower_dark.vox", OfficeTower(kCharcoal, kTeal, 7));
    SaveBreakable(out, "buildings/office_tower_low.vox", OfficeTower(kSand, kDarkGlass, 4));
});

const Recipe kPublicBuildings([](Output& out) {
    SaveBreakable(out, "buildings/fire_station.vox", FireStation());
    SaveBreakable(out, "buildings/bank.vox", Bank());
    SaveBreakable(out, "buildings/town_hall.vox", TownHall());
});

}  // namespace
}  // namespace rubble::forge
