// Furniture and machines that the player can place, at a quarter of a unit a cell.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// Only the half at x >= 0 of the frame is drawn before Mirror. The pillow and blanket come after
// it, as they already span both sides.
Model Bed() {
    Model bed;
    bed.Box({0, 2, -12}, {8, 4, 12}, kWood).Box({0, 4, -11}, {7, 7, 11}, kSnow);
    bed.Box({6, 0, -13}, {8, 14, -11}, kDarkWood).Box({6, 0, 11}, {8, 10, 13}, kDarkWood);
    bed.Box({0, 4, -12}, {6, 12, -11}, kWood)
        .Box({0, 12, -12}, {4, 13, -11}, kWood)
        .Box({0, 4, 11}, {6, 9, 12}, kWood)
        .Mirror();
    bed.RoundBox({-5, 6, -11}, {5, 10, -5}, 2, kCream).Box({-8, 4, -4}, {8, 8, 11}, Checker(kSky, kBlue, 4));
    return bed.Box({-8, 4, -4}, {8, 8, -2}, kSnow);
}

// One seat makes the armchair and three the sofa. The arms start at half: 3 seats give 3 * 8 / 2 =
// 12, so the cushions fill x -12 to 12 between them.
Model Seating(int seats, Paint cloth) {
    constexpr int kSeatWidth = 8;
    const int half = seats * kSeatWidth / 2;
    Model sofa;
    sofa.Posts({{-half - 2, 0, -4}, {half + 2, 1, 4}}, kDarkWood, 2)
        .Box({-half - 2, 1, -5}, {half + 2, 4, 5}, cloth.dark());
    sofa.Box({-half - 1, 4, -5}, {half + 1, 11, -3}, cloth.dark())
        .RoundBox({half, 2, -5}, {half + 4, 9, 6}, 2, cloth)
        .Mirror();
    // Starts at -12, -4 and 4 for three seats, and only at -4 for one. The loop and the yellow
    // cushion come after Mirror, so that cushion stays on one side.
    for (int x = -half; x < half; x += kSeatWidth) {
        sofa.RoundBox({x, 3, -4}, {x + kSeatWidth, 7, 6}, 2, cloth.light())
            .RoundBox({x, 5, -5}, {x + kSeatWidth, 13, -1}, 2, cloth);
    }
    return sofa.Box({half - 5, 7, -1}, {half - 1, 11, 1}, kYellow);
}

Model Table() {
    Model table;
    table.Posts({{-9, 0, -6}, {9, 8, 6}}, kDarkWood, 2)
        .Box({-9, 7, -6}, {9, 8, 6}, kDarkWood)
        .Box({-10, 8, -7}, {10, 9, 7}, kWood);
    // The runner replaces the middle of the table top and sticks out a cell past z = 7, where the
    // flap hangs from y 8 down to 6. Only the front flap is drawn; Mirror over z supplies the
    // other.
    table.Box({-4, 8, -8}, {4, 9, 8}, Checker(kRed, kSnow, 2))
        .Box({-4, 6, 7}, {4, 8, 8}, Checker(kRed, kSnow, 2))
        .Mirror(Axis::Z);
    table.Box({-1, 9, -1}, {1, 12, 1}, kTeal)
        .Box({0, 12, 0}, {1, 14, 1}, kLeaf)
        .Stamp(Art({".p.", "pyp", ".p."}, {{'p', kPink}, {'y', kYellow}}), {1, 14, 1});
    return table.Cylinder({7, 9, 0}, {7, 10, 0}, 2, kSnow).Cylinder({-7, 9, 0}, {-7, 10, 0}, 2, kSnow);
}

Model Chair() {
    Model chair;
    chair.Posts({{-4, 0, -4}, {4, 5, 4}}, kDarkWood)
        .Box({-4, 5, -4}, {4, 6, 4}, kWood)
        .Box({-3, 6, -3}, {3, 7, 4}, kRed);
    chair.Box({3, 6, -4}, {4, 16, -3}, kDarkWood)
        .Box({1, 6, -4}, {2, 13, -3}, kWood)
        .Box({0, 13, -4}, {3, 15, -3}, kWood);
    return chair.Box({3, 2, -3}, {4, 3, 3}, kWood).Mirror();
}

Model Television() {
    Model set;
    set.Posts({{-6, 0, -3}, {6, 3, 3}}, kDarkWood)
        .RoundBox({-8, 3, -4}, {8, 15, 4}, 2, kWood)
        .Box({-7, 4, 3}, {7, 14, 5}, kCream);
    const Model picture = Art(
        {
            "ssssssyys...",
            "swwsssyys.kk",
            "sssssssss.kk",
            "sssssssss...",
            "ssggsssss.kk",
            "sggggssll...",
            "gggggllll.r.",
            "gggllllll...",
        },
        {{'s', kSky}, {'w', kSnow}, {'y', kYellow}, {'g', kPine}, {'l', kGrass}, {'k', kCharcoal}, {'r', kRed}});
    set.Stamp(picture, {0, 5, 5}).Box({0, 15, -1}, {2, 16, 2}, kCharcoal);
    return set.Line({1, 16, 0}, {4, 21, 0}, kSilver).Dot({4, 22, 0}, kRed).Mirror();
}

Model Fridge() {
    Model fridge;
    // The striped contents lie wholly within the mint shell, so they come into view only once the
    // shell is opened up.
    fridge.Box({-4, 0, -3}, {4, 1, 3}, kCharcoal)
        .RoundBox({-6, 1, -5}, {6, 22, 5}, 2, kMint)
        .Box({-4, 3, -3}, {4, 19, 3}, Stripes(Axis::Y, kSnow, kOrange, 2));
    fridge.Box({-5, 2, 5}, {5, 14, 6}, kMint.light()).Box({-5, 15, 5}, {5, 21, 6}, kMint.light());
    fridge.Box({3, 8, 6}, {4, 13, 7}, kSteel).Box({3, 16, 6}, {4, 19, 7}, kSteel);
    return fridge.Stamp(Art({".r...b", "www...", "wkw..y", "www...", "www..."},
                            {{'r', kRed}, {'b', kBlue}, {'y', kYellow}, {'w', kSnow}, {'k', kGrey}}),
                        {-1, 7, 6});
}

Model Stove() {
    Model stove;
    stove.Box({-6, 0, -5}, {6, 10, 5}, kSnow)
        .Box({-6, 10, -5}, {6, 13, -4}, kSilver)
        .Box({-5, 1, 5}, {5, 7, 6}, kCharcoal);
    stove.Box({-3, 2, 5}, {3, 5, 6}, kOrange)
        .Box({-4, 6, 6}, {4, 7, 7}, kSilver)
        .Box({-4, 8, 5}, {4, 9, 6}, Stripes(Axis::X, kRed, kAir));
    // The rings lie in the body's own top layer, y 9 to 10, so they are flush, and the pot on one
    // of them starts at y 10.
    for (const IVec3& ring : {IVec3(-3, 9, -2), IVec3(3, 9, -2), IVec3(-3, 9, 2), IVec3(3, 9, 2)})
        stove.Cylinder(ring, ring + IVec3(0, 1, 0), 2, kInk);
    return stove.Cylinder({3, 10, 2}, {3, 13, 2}, 2.6f, kRed).Box({2, 13, 1}, {4, 14, 3}, kInk);
}

Model Bathtub() {
    Model tub;
    // The round box is made taller than the tub and cut off at y 8, which keeps the rounded foot
    // but gives a flat rim. The cut has to come before the tap, which stands in the space it
    // clears.
    tub.Posts({{-9, 0, -4}, {9, 2, 4}}, kGold, 2)
        .RoundBox({-11, 1, -6}, {11, 12, 6}, 3, kSnow)
        .Box({-11, 8, -6}, {11, 12, 6}, kAir);
    tub.Box({-9, 3, -4}, {9, 7, 4}, kWater)
        .Box({-9, 7, -4}, {9, 8, 4}, kAir)
        .Box({9, 8, -1}, {10, 12, 1}, kGold)
        .Box({7, 11, -1}, {9, 12, 1}, kGold);
    return tub.Box({-4, 7, -1}, {0, 9, 1}, kYellow)
        .Box({-2, 9, -1}, {0, 11, 1}, kYellow)
        .Box({0, 9, -1}, {1, 10, 1}, kOrange);
}

Model Bookcase() {
    constexpr Paint kBindings[] = {kRed, kTeal, kAmber, kNavy, kCream, kPurple, kGreen};
    Model bookcase;
    bookcase.Box({-8, 0, -3}, {8, 22, 3}, kWood).Box({-9, 22, -3}, {9, 23, 4}, kDarkWood);
    for (int y = 2; y < 20; y += 5) {
        bookcase.Box({-7, y, -2}, {7, y + 4, 3}, kAir);
        // The remainder varies where a row ends. From the bottom up the limits are 5, 4, 7 and 6,
        // so the two lower rows hold six books and leave two cells free, while the two upper rows
        // hold seven.
        for (int x = -7; x < 7 - y % 4; x += 2) {
            const int height = Hash({x, y, 0}) < 0.5f ? 3 : 4;
            // Adding 7 keeps the sum from going below zero at x = -7; std::size is unsigned, so a
            // negative sum would turn into a huge number. The first book gives (-7 + 2 + 7) % 7 =
            // 2, which is kAmber.
            bookcase.Box({x, y, -2}, {x + 2, y + height, 2}, kBindings[(x + y + 7) % std::size(kBindings)]);
        }
    }
    return bookcase;
}

Model Piano() {
    Model piano;
    piano.Box({-11, 0, -4}, {11, 16, 1}, kCrimson.darker()).Box({-12, 16, -4}, {12, 17, 2}, kCrimson.dark());
    piano.Box({-11, 7, 1}, {11, 9, 6}, kCrimson.dark())
        .Box({9, 0, 4}, {11, 7, 6}, kCrimson.darker())
        .Dot({1, 0, 1}, kGold)
        .Mirror();
    piano.Box({-10, 8, 2}, {10, 9, 6}, kSnow).Box({-3, 11, 1}, {3, 15, 2}, kCream);
    // The pattern of the black keys does not read the same backwards, so it is stamped after
    // Mirror. Side::Top lays the art flat above the white keys.
    return piano.Stamp(Art({"k.k..k.k.k..k.k..k", "k.k..k.k.k..k.k..k"}, {{'k', kInk}}), {0, 10, 4}, Side::Top);
}

Model FloorLamp() {
    Model lamp;
    lamp.Cylinder({}, {0, 1, 0}, 3.6f, kDarkWood).Box({-1, 1, -1}, {1, 15, 1}, kGold);
    return lamp.Cylinder({0, 15, 0}, {0, 16, 0}, 5, kCoral)
        .Cylinder({0, 16, 0}, {0, 19, 0}, 4.3f, kGlow)
        .Cylinder({0, 19, 0}, {0, 22, 0}, 3.3f, kGlow);
}

Model SlotMachine() {
    Model machine;
    machine.Box({-7, 0, -5}, {7, 2, 6}, kCharcoal)
        .Box({-7, 2, -5}, {7, 21, 4}, kRed)
        .Box({-7, 9, 4}, {7, 11, 8}, kRed.dark());
    // The order makes the recess for the screen: a gold slab, then air cut into its front layer
    // inside a one-cell rim, then ink on the layer behind.
    machine.Box({-7, 12, 3}, {7, 20, 5}, kGold).Box({-6, 13, 4}, {6, 19, 5}, kAir).Box({-6, 13, 3}, {6, 19, 4}, kInk);
    machine.Box({-4, 3, 4}, {4, 6, 7}, kSilver).Box({-3, 5, 4}, {3, 6, 6}, kGold);
    machine.Box({-7, 21, -5}, {7, 28, 4}, kPurple).Box({-8, 28, -5}, {8, 29, 5}, Stripes(Axis::X, kGlow, kOrange, 2));
    machine.Stamp(Text("777", kYellow), {1, 22, 4}).Box({-1, 29, -1}, {1, 32, 1}, kRed.light());
    machine.Stamp(Art({"gg..yy..bb", "gg..yy..bb"}, {{'g', kLime}, {'y', kYellow}, {'b', kCyan}}), {0, 12, 7},
                  Side::Top);
    return machine.Box({-10, 12, -1}, {-7, 14, 1}, kSteel)
        .Box({-10, 14, 0}, {-9, 21, 1}, kSilver)
        .Box({-11, 21, -1}, {-8, 24, 2}, kRed);
}

/// The reels, in the machine's own space at half its cell size.
Model SlotScreen() {
    const Model reels = Art(
        {
            "wwwwwww.wwwwwwww.wwwwwww",
            "wwwwggw.wwwyywww.wbbbbbw",
            "wwwgwww.wwyyyyww.wbbbbbw",
            "wwgwgww.wwyyyyww.wwwwbbw",
            "wwgwgww.wwyyyyww.wwwbbww",
            "wrrwrrw.wyyyyyyw.wwbbwww",
            "wrrwrrw.wwwoowww.wwbbwww",
            "wwwwwww.wwwwwwww.wwwwwww",
        },
        {{'w', kSnow}, {'g', kGreen}, {'r', kRed}, {'y', kAmber}, {'o', kRust}, {'b', kBlue}});
    // Halved, these numbers are x -6 to 6, y 13 to 19 and z 4 to 4.5 in the machine's cells. The
    // panel thus fills the recess cut in SlotMachine, and the two have to change together.
    Model screen;
    return screen.Box({-12, 26, 8}, {12, 38, 9}, kNavy).Stamp(reels, {0, 28, 9});
}

Figure Door() {
    Figure door;
    door.Add("Frame", {})
        .Box({6, 0, -2}, {8, 24, 2}, kSnow)
        .Box({0, 24, -2}, {8, 26, 2}, kSnow)
        .Box({0, 26, -3}, {9, 27, 3}, kSnow)
        .Mirror();
    // Add returns a reference, so what is drawn on the leaf goes into the figure itself. The cells
    // span x -6 to 6, the gap between the posts, and the point given to Add lies on the edge x =
    // 6, at the far end from the handle.
    Model& leaf = door.Add("Leaf", {6, 0, 0});
    leaf.Box({-6, 0, -1}, {6, 24, 1}, kTeal).Box({-4, 15, -1}, {4, 22, 1}, kGlass).Box({-4, 18, -1}, {4, 19, 1}, kSnow);
    for (const int x : {-4, 1}) leaf.Box({x, 2, -1}, {x + 3, 10, 1}, kTeal.dark());
    leaf.Box({-1, 12, -1}, {3, 13, 1}, kGold).Box({-5, 11, -3}, {-3, 13, 3}, kGold);
    return door;
}

const Recipe kFurniture([](Output& out) {
    SaveBreakable(out, "household/bed.vox", Bed());
    SaveBreakable(out, "household/sofa.vox", Seating(3, kCoral));
    SaveBreakable(out, "household/armchair.vox", Seating(1, kTeal));
    SaveBreakable(out, "household/table.vox", Table());
    SaveBreakable(out, "household/chair.vox", Chair());
    SaveBreakable(out, "household/bookcase.vox", Bookcase());
    SaveBreakable(out, "household/piano.vox", Piano());
    SaveBreakable(out, "household/floor_lamp.vox", FloorLamp());
    SaveBreakable(out, "household/bathtub.vox", Bathtub());
    // One figure gives three files: its parts kept apart, its parts merged into one model, and the
    // leaf alone. The name looked up for the last has to match the one given to Add in Door.
    Figure door = Door();
    Save(out, "household/door_hinged.vox", door);
    SaveBreakable(out, "household/door.vox", door.Merged());
    SaveBreakable(out, "household/door_leaf.vox", door["Leaf"]);
});

const Recipe kMachines([](Output& out) {
    SaveBreakable(out, "household/television.vox", Television());
    SaveBreakable(out, "household/fridge.vox", Fridge());
    SaveBreakable(out, "household/stove.vox", Stove());
    SaveBreakable(out, "household/slot_machine.vox", SlotMachine());
    Save(out, "household/slot_screen.vox", SlotScreen());
});

}  // namespace
}  // namespace rubble::forge
