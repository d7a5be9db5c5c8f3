// Where people live, at half a unit a cell.
#include "forge/kit/kit.h"
#include "forge/models/interior.h"

namespace rubble::forge {
namespace {

using namespace interior;

// The recipes below fill this by position, and the three fields share a type, so swapping two
// colors or reordering the fields still compiles and paints the wrong surfaces.
struct HomeColors {
    Paint wall;
    Paint roof;
    Paint accent;
};

void AddChimney(Model& home, IVec3 foot, int top) {
    // `foot` is the lowest corner, and `top` is a height in the model, not a length. The cottage's
    // chimney goes from y 14 to 28, with its cap and pot above that, up to 31.
    const Region stack{foot, {foot.x + 4, top, foot.z + 4}};
    home.Box(stack, Masonry(kBrick, {2, 1})).Box(stack.Grown({1, 0, 1}).Layers(top, top + 1), kStone);
    home.Box(stack.Grown({-1, 0, -1}).Layers(top + 1, top + 3), kTerracotta);
}

Model Porch(Paint roof) {
    const Region posts{{-5, 1, 0}, {5, 14, 5}};
    Model porch;
    // Drawn with z 0 as the wall's face and z growing outwards, so the caller stamps it at the
    // depth of its front wall. One post is drawn and Mirror adds the other.
    porch.Box({-6, 0, 0}, {6, 1, 6}, kStone).Box({4, 1, 4}, {5, 14, 5}, kSnow).Mirror();
    return porch.Stamp(Roof(posts, {.tiles = roof, .gable = kSnow, .ridge = Axis::Z, .overhang = 1}));
}

Model Cottage(HomeColors colors) {
    const Region walls{{-17, 0, -12}, {17, 16, 12}};
    Model home = Storeys(walls, colors.wall, kPaleWood);
    // The order settles the corners: the stone footing and the top beam are drawn after the posts
    // and run across them.
    home.Posts(walls, kDarkWood).Walls(walls.Layers(0, 2), kStone).Walls(walls.Layers(15, 16), kDarkWood);
    home.Stamp(Roof(walls, {.tiles = colors.roof, .gable = colors.wall, .trim = kDarkWood}));
    home.Stamp(Porch(colors.roof), {0, 0, 12});
    // Comes after the roof, so that the stack breaks through the tiles instead of being covered by
    // them.
    AddChimney(home, {9, 14, -11}, 28);

    const Model window = Window({.size = {3, 5}, .panes = {1, 2}, .shutters = colors.accent, .flowers = kPink});
    Fit(home, walls, Side::Front, Doorway({.leaf = colors.accent, .arch = 1}), 1);
    // The offsets leave the middle free for the door and the porch around it.
    Fit(home, walls, Side::Front, window, 6, {-11, 12});
    Fit(home, walls, Side::Back, window, 6, {-10, 1});
    for (const Side side : {Side::Left, Side::Right}) {
        Fit(home, walls, side, Window({.size = {7, 5}, .panes = {2, 2}, .shutters = colors.accent}), 6);
        // At y 19 this is above the walls, which end at 16, so it sits in the gable. The roof must
        // be on before it is fitted.
        Fit(home, walls, side, Window({.size = {3, 3}, .frame = kDarkWood}), 19);
    }

    home.Box({-5, 0, -4}, {5, 1, 3}, kCrimson);
    Furnish(home, walls, Side::Back, Bed(colors.accent), 0, -13);
    Furnish(home, walls, Side::Back, Sofa(kAmber), 0, 0);
    // Offset 11 is the middle of the chimney, which spans x 9 to 13, so hearth and stack line up.
    // The back windows stay clear of it too.
    Furnish(home, walls, Side::Back, Fireplace(), 0, 11);
    Furnish(home, walls, Side::Right, DiningTable(kWood, kDarkWood), 0, 4);
    Furnish(home, walls, Side::Left, Shelves(8), 0, -6);
    return home;
}

Model Townhouse(HomeColors colors) {
    const Region walls{{-14, 0, -14}, {14, 30, 14}};
    Model home = Storeys(walls, colors.wall, kPaleWood);
    home.Walls(walls.Layers(0, 3), kBrick).Posts(walls, kSnow).Walls(walls.Layers(15, 16), kSnow);
    // The ridge runs front to back, which puts the gables over the street and the yard. The small
    // windows at y 33, above walls that end at 30, depend on that.
    home.Stamp(Roof(walls, {.tiles = colors.roof, .gable = colors.wall, .ridge = Axis::Z}));
    AddChimney(home, {-11, 33, -7}, 44);

    const Model window = Window({.size = {5, 7}, .panes = {2, 2}});
    // The door, the awning above it and one upper window share the offset -6. Moving the entrance
    // means changing them together.
    Fit(home, walls, Side::Front, Doorway({.leaf = colors.accent}), 1, {-6});
    Fit(home, walls, Side::Front, Awning(12, colors.accent, kSnow), 17, {-6});
    Fit(home, walls, Side::Front, Window({.size = {8, 7}, .panes = {3, 1}, .flowers = kRed}), 5, {6});
    Fit(home, walls, Side::Front, Window({.size = {4, 7}, .panes = {1, 2}, .shutters = colors.accent}), 20, {-6, 6});
    for (const Side side : {Side::Left, Side::Right, Side::Back}) {
        for (const int y : {5, 19}) Fit(home, walls, side, window, y, {-6, 7});
    }
    for (const Side side : {Side::Front, Side::Back}) Fit(home, walls, side, Window({.size = {4, 4}}), 33);

    Furnish(home, walls, Side::Left, Kitchen(), 0, -5);
    Furnish(home, walls, Side::Right, Sofa(colors.accent), 0, 1);
    Furnish(home, walls, Side::Front, Bed(colors.accent), 1, 8);
    Furnish(home, walls, Side::Front, Desk(), 1, -6);
    Furnish(home, walls, Side::Right, PottedPlant(), 1, 2);
    return home;
}

Model Balcony(Paint rail) {
    Model balcony;
    // The box opens the railing on the side of the house. It comes before the window is stamped,
    // so it cannot bite into that.
    balcony.Stamp(Railing({{-5, 1, -1}, {5, 5, 4}}, rail, 2)).Box({-5, 1, -1}, {5, 5, 0}, kAir);
    balcony.Stamp(Window({.size = {6, 10}, .sill = false}), {0, 1, 0});
    return balcony.Box({-5, 0, 0}, {5, 1, 4}, kConcrete);
}

void AddRoofTop(Model& block, Region walls, HomeColors colors) {
    // Heights count from the top of the walls, so the roof suits any number of storeys. The x and
    // z values are fixed, however, and fit only a block of about this width and depth.
    const int top = walls.max.y;
    block.Stamp(FlatRoof(walls, colors.roof, kCream));
    block.Posts({{6, top + 1, -7}, {12, top + 4, -1}}, kIron)
        .Cylinder({9, top + 4, -4}, {9, top + 10, -4}, 4.2f, kWood);
    block.Cone({9, top + 10, -4}, {9, top + 13, -4}, 5.5f, 1, kCharcoal);
    block.Box({-13, top + 1, 0}, {-6, top + 5, 5}, kSilver).Box({-12, top + 4, 1}, {-9, top + 5, 4}, kIron);
    block.Box({-10, top + 1, -8}, {-9, top + 12, -7}, kIron);
    // The bars are five cells wide with the mast in the middle, and the highest ends level with
    // the mast's tip.
    for (const int y : {7, 9, 11}) block.Box({-12, top + y, -8}, {-7, top + y + 1, -7}, kIron);
}

Model Apartments(HomeColors colors, int storeys) {
    const Region walls{{-20, 0, -13}, {20, storeys * kStorey, 13}};
    Model block = Storeys(walls, colors.wall, kPaleWood);
    block.Walls(walls.Layers(0, kStorey), kConcrete).Posts(walls, Over(kCream), 2);
    block.Walls(walls.Grown({1, 0, 1}).Layers(kStorey, kStorey + 1), kCream);
    AddRoofTop(block, walls, colors);

    const Model window = Window({.size = {4, 7}, .frame = kCream});
    for (int storey = 0; storey < storeys; ++storey) {
        const int sill = FloorOf(storey) + 4;
        Fit(block, walls, Side::Back, window, sill, {-13, 0, 13});
        for (const Side side : {Side::Left, Side::Right}) Fit(block, walls, side, window, sill, {-5, 5});
        // The ground floor has windows at the back and sides only. Its front and its furniture
        // come after the loop, because they differ from the floors above.
        if (storey == 0) continue;
        Fit(block, walls, Side::Front,
            Window({.size = {4, 7}, .frame = kCream, .flowers = storey % 2 ? kYellow : kAir}), sill);
        // Ten cells wide at offsets of 12, the balconies cover 7 to 17 on either side, which
        // leaves the middle free for the window and stays within the wall's 20.
        Fit(block, walls, Side::Front, Balcony(colors.accent), storey * kStorey, {-12, 12});
        // Odd and even storeys take turns with colors: storeys 1 and 3 get blue beds and flowers
        // at the front, storey 2 a pink bed and none.
        Furnish(block, walls, Side::Left, Bed(storey % 2 ? kBlue : kPink), storey, -3);
        Furnish(block, walls, Side::Right, Sofa(storey % 2 ? kOrange : kTeal), storey, 3);
        Furnish(block, walls, Side::Front, Television(), storey, -4);
    }
    Fit(block, walls, Side::Front, Doorway({.size = {8, 10}, .frame = colors.accent, .leaf = kAir}), 1);
    Fit(block, walls, Side::Front, Awning(12, colors.accent, kSnow), 16);
    Fit(block, walls, Side::Front, Window({.size = {8, 7}, .frame = kCream}), 4, {-12, 12});
    Furnish(block, walls, Side::Left, Counter(8, kWood), 0, -4);
    Furnish(block, walls, Side::Right, PottedPlant(), 0, 8);
    return block;
}

const Recipe kCottages([](Output& out) {
    SaveBreakable(out, "buildings/cottage.vox", Cottage({kCream, kRed, kTeal}));
    SaveBreakable(out, "buildings/cottage_blue.vox", Cottage({kSnow, kBlue, kCoral}));
    SaveBreakable(out, "buildings/cottage_thatched.vox", Cottage({kPink.lighter(), kStraw, kPine}));
});

const Recipe kTownhouses([](Output& out) {
    SaveBreakable(out, "buildings/townhouse.vox", Townhouse({kYellow.light(), kSlate, kBlue}));
    SaveBreakable(out, "buildings/townhouse_mint.vox", Townhouse({kMint, kTerracotta, kCrimson}));
    SaveBreakable(out, "buildings/townhouse_lilac.vox", Townhouse({kLilac, kNavy, kAmber}));
});

const Recipe kApartments([](Output& out) {
    // The number is the count of storeys with the ground floor included, so 4 gives three floors
    // with balconies.
    SaveBreakable(out, "buildings/apartments.vox", Apartments({kBrick, kGrey, kPine}, 4));
    SaveBreakable(out, "buildings/apartments_amber.vox", Apartments({kAmber, kSlate, kCrimson}, 3));
    SaveBreakable(out, "buildings/apartments_teal.vox", Apartments({kTeal, kGrey, kOrange}, 5));
});

}  // namespace
}  // namespace rubble::forge
