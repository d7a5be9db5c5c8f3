// The builders' blocks and tools. A block is drawn from its least corner and reaches all six sides of its cube.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

constexpr int kGridCells = 8;
constexpr int kCarCells = 6;
// The upper corner is not part of a region: this cube has the cells 0 to 7 on each axis.
const Region kGridCube{{}, IVec3(kGridCells)};
const Region kCarCube{{}, IVec3(kCarCells)};

Model Cube(const Region& cube, const Brush& brush) { return Model().Box(cube, brush); }

/// Sets a picture as large as a face into the four upright ones, or into all six.
Model Faced(Model block, const Model& picture, bool allSix = false) {
    // For a block of 8 the front picture goes to (4, 0, 8): centred in x, standing on the floor,
    // at the front face. Facing turns that offset for the other sides. This relies on a block that
    // starts at the origin and has an even size.
    const IVec3 half = block.bounds().size() / 2;
    const auto stamp = [&](Side side) { block.Stamp(picture, half + Facing(side, {0, -half.y, half.z}), side); };
    // Top and bottom go first, so along an edge that two faces share the upright picture has the
    // last word.
    if (allSix) std::ranges::for_each(std::array{Side::Top, Side::Bottom}, stamp);
    std::ranges::for_each(kFourSides, stamp);
    return block;
}

Model Brick() {
    // Each course has its joint row underneath and none on top. Stacked blocks therefore show one
    // row of mortar between them, not two.
    const Model bond = Art({"aa-bbbbb", "aa-bbbbb", "aa-bbbbb", "--------",  //
                            "ccccc-aa", "ccccc-aa", "ccccc-aa", "--------"},
                           {{'a', kBrick}, {'b', kTerracotta}, {'c', kBrick.light()}, {'-', kRust.dark()}});
    return Faced(Cube(kGridCube, kBrick), bond, true);
}

Model Stone() {
    const Model slabs = Art({"aaaa-bbb", "aaaa-bbb", "aaaa----", "-----ccc",  //
                             "bb-ddccc", "bb-ddccc", "bb-dd---", "---ddaaa"},
                            {{'a', kStone}, {'b', kStone.light()}, {'c', kGrey}, {'d', kConcrete}, {'-', kSlate}});
    return Faced(Cube(kGridCube, kStone), slabs, true);
}

Model Planks() {
    // Stripes along y give a whole layer one colour, which would leave the top plain. The top
    // layer is therefore laid again with boards striped along x. The posts come last and cover the
    // board ends at the corners.
    return Cube(kGridCube, Stripes(Axis::Y, kPaleWood, kWood.light(), 2))
        .Box({0, 7, 0}, {8, 8, 8}, Stripes(Axis::X, kPaleWood, kWood.light(), 2))
        .Posts(kGridCube, kWood);
}

Model Timber() {
    const Model brace = Art({"wwwwwwww", "www....w", "w.ww...w", "w..ww..w",  //
                             "w...ww.w", "w....www", "w.....ww", "wwwwwwww"},
                            {{'w', kDarkWood}});
    // Without allSix the brace stays off the top and bottom, which remain plain cream.
    return Faced(Cube(kGridCube, kCream), brace);
}

Model Window() {
    const Model bars = Art({"........", ".gg.w...", ".g..w...", "....w...",  //
                            "wwwwwwww", "....w...", "....w...", "........"},
                           {{'w', kSnow}, {'g', kGlass.lighter()}});
    // The frame is drawn after the picture so that it covers the ends of the glazing bars.
    return Faced(Cube(kGridCube, kGlass), bars).Edges(kGridCube, kSnow);
}

Model Shingles() {
    const Model rows = Art({"aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "-aa--aa-",  //
                            "bbbbbbbb", "bbbbbbbb", "bbbbbbbb", "b--bb--b"},
                           {{'a', kTeal}, {'b', kTeal.light()}, {'-', kTeal.darker()}});
    return Faced(Cube(kGridCube, kTeal), rows, true);
}

Model Hedge() {
    const Model blossom = Art({"........", ".p....l.", "......l.", "...ll...",  //
                               "......w.", ".ll.....", "....p...", "........"},
                              {{'p', kPink}, {'w', kYellow}, {'l', kLeaf.lighter()}});
    return Faced(Cube(kGridCube, kLeaf), blossom, true).Edges(kGridCube, kPine);
}

Model Riveted(const Region& cube, Paint plate) {
    Model block = Cube(cube, plate).Edges(cube, plate.dark());
    // The second-last cell: 6 in a cube of 8 and 4 in a cube of 6.
    const int far = cube.max.x - 2;
    cube.ForEach([&](IVec3 cell) {
        const auto inset = [&](int axis) { return cell[axis] == 1 || cell[axis] == far; };
        // A rivet is one cell in from the edge on two axes and on the outer layer on the third.
        // Cell (1, 6, 7) of the big cube is one, on its front. Cell (1, 1, 3) is inset twice too,
        // but lies inside and is skipped. That gives four rivets to a face.
        if (inset(0) + inset(1) + inset(2) == 2 && !cube.Grown(IVec3(-1)).Contains(cell))
            block.Dot(cell, plate.lighter());
    });
    return block;
}

// The shaft alone is narrower than the cube. The two full layers at the ends bring the bounds to 8
// cells each way, and those bounds become the saved grid.
Model Pillar() {
    return Model()
        .Cylinder({4, 0, 4}, {4, 8, 4}, 3.2f, kSnow)
        .Box({3, 0, 0}, {5, 8, 8}, Over(kConcrete))
        .Box({0, 0, 3}, {8, 8, 5}, Over(kConcrete))
        .Box(kGridCube.Layers(0, 1), kCream)
        .Box(kGridCube.Layers(7, 8), kCream);
}

/// They rise towards +z.
Model Stairs() {
    Model stairs;
    // Step 0 is one cell high at z = 0 and step 7 is eight high at z = 7. The pale tread replaces
    // the top of each wooden column, and the carpet then replaces the middle of the tread.
    for (int step = 0; step < kGridCells; ++step) {
        stairs.Box({0, 0, step}, {8, step + 1, step + 1}, kWood)
            .Box({0, step, step}, {8, step + 1, step + 1}, kPaleWood);
        stairs.Box({2, step, step}, {6, step + 1, step + 1}, step % 2 ? kCrimson : kRed);
    }
    return stairs;
}

Model Dynamite(const Region& cube) {
    const int size = cube.max.x;
    const int middle = size / 2;
    // Colours change every 2 cells in x and z but not in y, so they read as upright sticks: cell
    // (0, 2) in x and z gives 0 + 1 and is crimson.
    Model sticks = Cube(cube, Brush([](IVec3 cell, Paint) { return (cell.x / 2 + cell.z / 2) % 2 ? kCrimson : kRed; }));
    // The band takes the two middle layers, 3 and 4 in a cube of 8 and 2 and 3 in a cube of 6. The
    // fuse is painted into the top layer, not set on it, so the block keeps its size.
    sticks.Walls(cube.Layers(middle - 1, middle + 1), Checker(kYellow, kInk, 1));
    return sticks.Box({middle - 1, size - 1, middle - 1}, {middle + 1, size, middle + 1}, kInk);
}

Model Cheese() {
    Model cheese = Cube(kGridCube, kYellow);
    for (const Vec3 bubble : {Vec3(2, 5, 0), Vec3(6, 2, 0), Vec3(8, 6, 3), Vec3(8, 2, 6), Vec3(3, 3, 8), Vec3(6, 6, 8),
                              Vec3(0, 6, 6), Vec3(0, 2, 3), Vec3(3, 8, 3), Vec3(5, 0, 4)}) {
        // The wider ball darkens the cheese and the narrower one then cuts the hole, which leaves
        // a dark rim. Each centre lies on a face of the cube, so each hole is open to the outside.
        // Holes must not cut off a piece, as SaveBreakable would throw.
        cheese.Ball(bubble, 1.7f, Over(kAmber.dark())).Ball(bubble, 1.1f, kAir);
    }
    return cheese;
}

Model Hazard() {
    // The pattern repeats after 6 cells, the width of this cube, so the diagonal bands run on
    // across neighbouring blocks.
    return Cube(kCarCube, Brush([](IVec3 cell, Paint) { return (cell.x + cell.y + cell.z) % 6 < 3 ? kYellow : kInk; }));
}

Model Lamp() {
    const Model lens = Art({"......", "..aa..", ".agga.", ".agga.", "..aa..", "......"}, {{'a', kAmber}, {'g', kGlow}});
    return Faced(Cube(kCarCube, kSilver).Edges(kCarCube, kSteel), lens);
}

Model Windscreen() {
    const Model glint = Art({"......", ".gg...", ".g....", "......", "......", "......"}, {{'g', kGlass.lighter()}});
    return Faced(Cube(kCarCube, kGlass), glint, true).Edges(kCarCube, kCharcoal);
}

Model Grille() { return Cube(kCarCube, Stripes(Axis::Y, kSilver, kCharcoal)).Edges(kCarCube, kBlue); }

/// A handle along +z under a tray, whose top is at y = 8 and whose middle is at z = 12.
Model Carrier(Paint handle, const std::vector<Vec2>& trayOutline, Paint tray) {
    // The parts form a chain: handle, rod, upright, tray. The upright meets the tray at x from -1
    // to 1 and z from 8 to 10, so an outline, whose points are (x, z), has to cover that spot or
    // the tray floats.
    return Model()
        .RoundBox({-2, -2, -6}, {2, 2, 6}, 1.2f, handle)
        .Box({-2, -2, 4}, {2, 2, 6}, Over(kCharcoal))
        .Box({-1, -1, 6}, {1, 1, 9}, kSteel)
        .Box({-1, -1, 8}, {1, 7, 10}, kSteel)
        .Prism(Axis::Y, 7, 8, trayOutline, tray);
}

Model Trowel() { return Carrier(kOrange, {{-8, 4}, {8, 4}, {8, 15}, {0, 28}, {-8, 15}}, kSilver); }

Model Spanner() {
    // The body is solid up to z = 17, which covers the upright. Beyond that the gap between the
    // jaws is 8 cells wide.
    const std::vector<Vec2> jaws{{-4, 3}, {4, 3},   {9, 9},   {9, 21},  {5, 27},  {4, 27},
                                 {4, 17}, {-4, 17}, {-4, 27}, {-5, 27}, {-9, 21}, {-9, 9}};
    return Carrier(kBlue, jaws, kSilver);
}

const Recipe kBlocks([](Output& out) {
    // Blocks go through SaveBreakable, which writes them for both engines and refuses loose cells.
    // The two tools below use the plain Save.
    const auto save = [&](const std::string& name, const Model& block) {
        SaveBreakable(out, "blocks/" + name + ".vox", block);
    };
    save("brick", Brick());
    save("stone", Stone());
    save("planks", Planks());
    save("timber", Timber());
    save("window", Window());
    save("shingles", Shingles());
    save("hedge", Hedge());
    save("steel", Riveted(kGridCube, kSteel));
    save("pillar", Pillar());
    save("stairs", Stairs());
    save("dynamite", Dynamite(kGridCube));
    save("cheese", Cheese());

    save("car_plate", Riveted(kCarCube, kRed));
    save("car_armour", Riveted(kCarCube, kSteel));
    save("car_glass", Windscreen());
    save("car_grille", Grille());
    save("car_lamp", Lamp());
    save("car_hazard", Hazard());
    save("car_dynamite", Dynamite(kCarCube));

    Save(out, "weapons/trowel.vox", Trowel());
    Save(out, "weapons/spanner.vox", Spanner());
});

}  // namespace
}  // namespace rubble::forge
