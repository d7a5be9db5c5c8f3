// What stands in streets, parks and yards, at a quarter of a unit a cell.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// Builds props for streets, parks and yards, and three recipes save them, one for each setting.
// Pole is the foot of the lamp, the traffic light and the stop sign, and needs a height above 5,
// where its shaft begins. Drum is the body of three barrels that differ in paint and label.
// Several builders draw only the half from x = 0 up and then mirror it, so lettering, badges and
// slanted stripes must come after that call. Parts that repeat on four sides are drawn once and
// stamped for each side.
Model Pole(int height, Paint paint) {
    Model pole;
    pole.Box({-3, 0, -3}, {3, 1, 3}, paint.dark()).Box({-2, 1, -2}, {2, 5, 2}, paint);
    return pole.Box({-1, 5, -1}, {1, height, 1}, paint);
}

Model StreetLamp() {
    constexpr Paint kPaint = kPine.darker();
    // The glass, its frame and the roof all take their place from this box. It starts at 36, the
    // height given to Pole.
    const Region lantern{{-3, 36, -3}, {3, 43, 3}};
    Model lamp = Pole(36, kPaint);
    lamp.Box({-2, 12, -2}, {2, 13, 2}, kGold)
        .Box({-5, 31, -1}, {5, 32, 1}, kPaint)
        .Box({-2, 35, -2}, {2, 36, 2}, kPaint);
    // The glow fills the whole box first, and the edges then replace its outermost lines with the
    // frame.
    lamp.Box(lantern, kGlow)
        .Edges(lantern, kPaint)
        .Stamp(Roof(lantern.Layers(0, 44), {.tiles = kPaint, .overhang = 1}));
    return lamp.Box({-1, 46, -1}, {1, 48, 1}, kGold);
}

Model TrafficLight() {
    Model light = Pole(24, kCharcoal);
    // The housing starts at 23 and the pole ends at 24, so they interlock. The dark panel is one
    // cell smaller on each side, which leaves an amber border.
    light.Box({-4, 23, -2}, {4, 41, 2}, kAmber).Box({-3, 24, 1}, {3, 40, 2}, kInk).Box({-2, 12, 1}, {2, 16, 3}, kAmber);
    // A bulb takes four rows and its hood a fifth, so the lights start at 25, 30 and 35. The last
    // hood ends at 40, level with the dark panel.
    int y = 25;
    for (const Paint bulb : {kLime, kYellow, kRed}) {
        light.Stamp(Art({".bb.", "bbwb", "bbbb", ".bb."}, {{'b', bulb}, {'w', bulb.lighter()}}), {0, y, 2});
        light.Box({-2, y + 4, 2}, {2, y + 5, 4}, kCharcoal);
        y += 5;
    }
    return light;
}

Model StopSign() {
    Model sign = Pole(30, kSteel);
    // The white octagon starts at z = 1, the front of the pole. The red one lies a layer before it
    // and is one cell smaller at the flat sides, which leaves a white rim.
    sign.Prism(Axis::Z, 1, 2,
               {{-4.5f, 20}, {4.5f, 20}, {10, 25.5f}, {10, 33.5f}, {4.5f, 39}, {-4.5f, 39}, {-10, 33.5f}, {-10, 25.5f}},
               kSnow);
    sign.Prism(Axis::Z, 2, 3,
               {{-4.5f, 21}, {4.5f, 21}, {9, 25.5f}, {9, 33.5f}, {4.5f, 38}, {-4.5f, 38}, {-9, 33.5f}, {-9, 25.5f}},
               kRed);
    return sign.Stamp(Text("STOP", kSnow), {0, 27, 3});
}

Model Signpost() {
    Model post;
    post.Box({-1, 0, -1}, {1, 28, 1}, kDarkWood).Box({-2, 0, -2}, {2, 2, 2}, kStone);
    Model arrow;
    // Drawn once, pointing right. At 19 and 11 the two boards, each 7 high, leave one row between
    // them.
    arrow.Prism(Axis::Z, 1, 3, {{-10, 0}, {9, 0}, {13, 3.5f}, {9, 7}, {-10, 7}}, kPaleWood);
    post.Stamp(arrow, {0, 19, 0}).Stamp(Text("TOWN", kDarkWood), {0, 20, 3});
    // The board is flipped but its text is stamped separately, as a flip would reverse the
    // letters.
    return post.Stamp(arrow.Flipped(), {0, 11, 0}).Stamp(Text("PARK", kPine), {0, 12, 3});
}

Model Bench() {
    Model bench;
    bench.Box({8, 0, -4}, {10, 13, -3}, kCharcoal).Box({8, 0, 3}, {10, 8, 4}, kCharcoal);
    bench.Box({8, 4, -4}, {10, 5, 4}, kCharcoal).Box({8, 8, -4}, {10, 9, 5}, kCharcoal);
    bench.Box({0, 5, -3}, {11, 6, 3}, Stripes(Axis::Z, kWood, kWood.light(), 2));
    // The slats fill 8 to 10 and 11 to 13, with a gap of one row. Behind lets the dark armrests
    // show where they cross.
    for (const int y : {8, 11}) bench.Box({0, y, -3}, {11, y + 2, -2}, Behind(kWood.light()));
    return bench.Mirror();
}

Model Hydrant() {
    Model hydrant;
    hydrant.Cylinder({}, {0, 1, 0}, 3.6f, kRed.dark())
        .Cylinder({}, {0, 10, 0}, 2.6f, kRed)
        .Cylinder({0, 8, 0}, {0, 9, 0}, 3.6f, kSnow);
    hydrant.Box({-2, 10, -2}, {2, 11, 2}, kRed).Box({-1, 11, -1}, {1, 13, 1}, kGold);
    // The gold bar runs right through the barrel. Behind leaves the red cells alone, so only the
    // ends stick out as side outlets.
    return hydrant.Box({-5, 5, -1}, {5, 7, 1}, Behind(kGold))
        .Cylinder({0, 5, 2}, {0, 5, 4}, 2, kRed.light())
        .Box({-1, 4, 4}, {1, 6, 5}, kGold);
}

Model Bin() {
    Model bin;
    bin.Box({-4, 1, -3}, {4, 11, 4}, kGreen.dark())
        .Box({-5, 11, -4}, {5, 12, 5}, kGreen)
        .Box({-3, 12, -2}, {3, 13, 3}, kGreen);
    bin.Box({-3, 10, -5}, {3, 11, -3}, kCharcoal)
        .Box({-3, 0, 2}, {3, 1, 4}, kCharcoal)
        .Cylinder({4, 2, -2}, {5, 2, -2}, 2, kInk)
        .Mirror();
    // The badge comes after the mirroring, on the front face at z = 4.
    return bin.Stamp(Art({".ww.", "w..w", "w..w", ".ww."}, {{'w', kSnow}}), {0, 5, 4});
}

Model Dumpster() {
    Model skip;
    // The points are pairs of z and y: the front is 11 high and the back 14. The lid below follows
    // the same slope, so change both together.
    skip.Prism(Axis::X, 0, 10, {{-6, 2}, {5, 2}, {6, 11}, {-6, 14}}, kBlue.dark()).Box({0, 9, -7}, {11, 10, 7}, kBlue);
    skip.Prism(Axis::X, 1, 10, {{-6, 13}, {7, 10}, {7, 12}, {-6, 15}}, kCharcoal);
    for (const int z : {-5, 2}) skip.Box({7, 0, z}, {9, 2, z + 2}, kInk);
    return skip.Mirror().Decal(Art({"ykykykyk", "kykykyky"}, {{'y', kYellow}, {'k', kInk}}), {0, 5, 8});
}

Model Mailbox() {
    Model box;
    // The cylinder lies along x at the top of the box. Its radius of 3.2 is close to the half
    // depth of 3, so it forms the rounded top.
    box.Posts({{-4, 0, -3}, {4, 3, 3}}, kNavy)
        .Box({-4, 3, -3}, {4, 11, 3}, kBlue)
        .Cylinder({-4, 11, 0}, {4, 11, 0}, 3.2f, kBlue);
    return box.Stamp(
        Art({"kkkkkk", "......", "wwwwww", "wswwsw", "wwssww", "wwwwww"}, {{'k', kInk}, {'w', kSnow}, {'s', kRed}}),
        {0, 5, 3});
}

Model PicketFence() {
    Model fence;
    for (const int y : {2, 7}) fence.Box({-12, y, -1}, {12, y + 2, 0}, kSnow.dark());
    // Six pickets, each three wide, with one cell between. The first starts at -11 and the last
    // ends at 12, so the gap also holds where two lengths of 24 meet.
    for (int x = -10; x < 12; x += 4)
        fence.Stamp(Art({".w.", "www"}, {{'w', kSnow}}), {x + 1, 10, 1}).Box({x - 1, 0, 0}, {x + 2, 10, 1}, kSnow);
    return fence;
}

Model FarmFence() {
    Model fence;
    for (const int y : {3, 8}) fence.Box({0, y, 0}, {12, y + 2, 1}, kWood.light());
    // Once mirrored, the posts stand 12 apart in a length of 24, so the spacing carries on from
    // one length to the next.
    return fence.Box({5, 0, -2}, {7, 12, 0}, kDarkWood).Box({5, 11, -2}, {7, 12, 0}, kWood).Mirror();
}

Model Fountain() {
    Model fountain;
    fountain.Cylinder({}, {0, 1, 0}, 20, kStone)
        .Tube({}, {0, 5, 0}, 18, 2, kConcrete)
        .Tube({0, 5, 0}, {0, 6, 0}, 19, 3.5f, kSnow);
    // The water's radius of 16 is the wall's 18 less its thickness of 2, so it meets the wall. The
    // column comes later, as it has to replace the water in the middle.
    fountain.Cylinder({0, 1, 0}, {0, 4, 0}, 16, kWater)
        .Cylinder({}, {0, 7, 0}, 4, kStone)
        .Cylinder({}, {0, 22, 0}, 2.2f, kConcrete);
    // The upper water replaces only the top layer of the white bowl, which keeps a floor below it
    // and a rim 1.5 wide.
    fountain.Cylinder({0, 12, 0}, {0, 14, 0}, 6, kConcrete)
        .Cylinder({0, 14, 0}, {0, 16, 0}, 9, kSnow)
        .Cylinder({0, 15, 0}, {0, 16, 0}, 7.5f, kWater);
    fountain.Cylinder({0, 21, 0}, {0, 23, 0}, 4.5f, kSnow)
        .Box({-1, 23, -1}, {1, 30, 1}, kGlass)
        .RoundBox({-3, 28, -3}, {3, 32, 3}, 2, kGlass.light());
    Model jet;
    // The jet leaves the upper bowl, clears its rim at 9 and falls at z = 10 to y = 4, the surface
    // of the pool. The foam is set into the pool's top layer.
    jet.Box({-1, 15, 6}, {1, 16, 11}, kGlass).Box({-1, 4, 10}, {1, 16, 11}, kGlass).Box({-2, 3, 9}, {2, 4, 13}, kSnow);
    for (const Side side : kFourSides) fountain.Stamp(jet, {}, side);
    return fountain;
}

Model BusStop() {
    Model stop;
    stop.Box({-16, 0, -6}, {16, 1, 7}, kConcrete).Box({-15, 1, -6}, {15, 24, -5}, kGlass);
    // The posts replace strips of the glass drawn before them. The four values are lower edges, so
    // -16 and 15 mirror each other, as do -6 and 5.
    for (const int x : {-16, -6, 5, 15}) stop.Box({x, 1, -6}, {x + 1, 24, -5}, kNavy);
    stop.Box({15, 1, -6}, {16, 24, 5}, kNavy).Box({-16, 1, 4}, {-15, 24, 5}, kNavy);
    // The poster fills the side panel. The ball is squashed to 0.6 in x to stay about as thin as
    // the panel, and the cone is drawn after it to cover its lower part.
    stop.Box({15, 4, -5}, {16, 22, 4}, kPink)
        .Ball({15.5f, 15, -0.5f}, {0.6f, 3.2f, 3.2f}, kCream)
        .Prism(Axis::X, 15, 16, {{-3.5f, 13}, {2.5f, 13}, {-0.5f, 5}}, kWood);
    stop.Box({-18, 24, -7}, {18, 25, 9}, kRed).Box({-17, 25, -6}, {17, 26, 7}, kRed.light());
    stop.Box({-11, 6, -5}, {11, 7, 0}, kWood).Posts({{-10, 1, -4}, {10, 6, -1}}, kCharcoal);
    return stop.Stamp(Signboard("BUS", kNavy, kYellow), {0, 26, 6});
}

Model Crate() {
    const Region box{{-6, 0, -6}, {6, 12, 6}};
    Model crate;
    // The planks are one cell smaller all round than the frame, which therefore stands out and
    // leaves a recess.
    crate.Box(box.Grown(IVec3(-1)), Stripes(Axis::Y, kPaleWood, kPaleWood.dark(), 2)).Edges(box, kWood.dark());
    Model brace;
    // The brace lies in that recess, between the planks at 5 and the frame's face at 6, and spans
    // it from corner to corner.
    brace.Prism(Axis::Z, 5, 6, {{-5, 1}, {-3.5f, 1}, {5, 9.5f}, {5, 11}, {3.5f, 11}, {-5, 2.5f}}, kWood.dark());
    for (const Side side : kFourSides) crate.Stamp(brace, {}, side);
    // The steel only recolours what is there, so it must follow the frame and the braces.
    crate.Posts(box.Layers(0, 2), Over(kSteel), 2).Posts(box.Layers(10, 12), Over(kSteel), 2);
    return crate;
}

Model HayBale() {
    Model bale;
    // Over makes the straps follow the rounded bale. The loose straws below lie outside it and
    // need a solid paint.
    bale.RoundBox({-8, 0, -5}, {8, 9, 5}, 2, Masonry(kStraw, {5, 1})).Box({3, 0, -5}, {4, 9, 5}, Over(kRust));
    return bale.Box({-4, 0, -5}, {-3, 9, 5}, Over(kRust))
        .Box({5, 9, 1}, {6, 11, 2}, kStraw.light())
        .Box({8, 4, -1}, {9, 5, 0}, kStraw);
}

Model TrafficCone() {
    Model cone;
    cone.Box({-4, 0, -4}, {4, 1, 4}, kOrange.dark()).Cylinder({0, 1, 0}, {0, 4, 0}, 3, kOrange);
    cone.Box({-2, 4, -2}, {2, 6, 2}, kSnow).Cylinder({0, 6, 0}, {0, 8, 0}, 2, kOrange);
    return cone.Box({-1, 8, -1}, {1, 11, 1}, kOrange);
}

Model RoadBarrier() {
    // The 24 keeps the sum positive, since integer division rounds towards zero and would make the
    // stripe around 0 five cells wide. At y = 8, x = -12 gives 20 / 3 = 6, white, and x = -11 to
    // -9 give 7, red.
    const Brush warning([](IVec3 cell, Paint) { return (cell.x + cell.y + 24) / 3 % 2 ? kRed : kSnow; });
    Model barrier;
    barrier.Box({8, 0, -3}, {10, 1, 4}, kCharcoal)
        .Box({8, 1, -1}, {10, 13, 1}, kSteel)
        .Box({7, 13, -1}, {11, 16, 1}, kAmber)
        .Mirror();
    // The boards are added after the mirroring, so the stripes slant one way across the whole
    // width.
    return barrier.Box({-12, 8, 1}, {12, 12, 2}, warning).Box({-12, 3, 1}, {12, 6, 2}, warning);
}

Model Barrel() {
    Model barrel;
    // The wider cylinder covers only rows 3 to 11, which gives the barrel its belly.
    barrel.Cylinder({}, {0, 14, 0}, 4.7f, kWood).Cylinder({0, 3, 0}, {0, 11, 0}, 5.8f, kWood);
    // Square boxes make round hoops here because Over paints only the wood, whichever of the two
    // widths it has.
    for (const int y : {1, 4, 9, 12}) barrel.Box({-6, y, -6}, {6, y + 1, 6}, Over(kIron));
    // Row 13 is emptied to sink the lid. The hoop at 12 has painted its row right through, so the
    // pale wood must come after it.
    return barrel.Cylinder({0, 13, 0}, {0, 14, 0}, 3.6f, kAir).Cylinder({0, 12, 0}, {0, 13, 0}, 3.6f, kPaleWood);
}

Model Drum(Paint paint, const Model& label) {
    Model drum;
    drum.Cylinder({}, {0, 14, 0}, 5, paint);
    // The hoops reach from radius 4 to 5.7, so they bite into the body of 5 and stand out a
    // little. The one at 14 lies above the body as a raised rim.
    for (const int y : {0, 3, 11, 14}) drum.Tube({0, y, 0}, {0, y + 1, 0}, 5.7f, 1.7f, paint.dark());
    drum.Box({1, 14, 0}, {3, 15, 2}, kSilver);
    // The label starts at 4, just above the second hoop, and the third begins at 11. That leaves
    // room for seven rows, which the flame and the warning both fill.
    for (const Side side : {Side::Front, Side::Back}) drum.Decal(label, Facing(side, {0, 4, 7}), side);
    return drum;
}

Model PicnicTable() {
    Model table;
    // Only a quarter is drawn, for x and z from 0 up. The two mirrorings below complete it, and
    // the parasol follows them because it is already whole.
    table.Box({0, 8, 0}, {11, 9, 5}, Stripes(Axis::Z, kWood.light(), kWood, 2))
        .Box({0, 4, 7}, {11, 5, 10}, kWood.light());
    table.Box({8, 3, 0}, {9, 4, 10}, kDarkWood).Line({8, 0, 6}, {8, 7, 3}, kDarkWood).Mirror().Mirror(Axis::Z);
    table.Box({-1, 9, -1}, {1, 27, 1}, kSnow);
    // Cells whose x and z have the same sign are red and the others white, which gives four
    // alternating quarters.
    const Brush cloth([](IVec3 cell, Paint) { return (cell.x < 0) == (cell.z < 0) ? kRed : kSnow; });
    // The tiers have radii of 13, 10, 7 and 4 and fill rows 22 to 26. The pole ends at 27, so one
    // cell of it shows on top.
    for (int tier = 0; tier < 4; ++tier) table.Cylinder({0, 22 + tier, 0}, {0, 23 + tier, 0}, 13 - 3 * tier, cloth);
    return table;
}

Model Statue() {
    const Biped body{.legSize = {2, 6, 2}, .torsoSize = {6, 7, 4}, .armSize = {2, 7, 2}, .headSize = {6, 6, 6}};
    Figure hero = body.Build();
    // Replaces the built arm with a raised one, which fills the column beside the torso from 11 to
    // 21.
    hero["ArmR"] = Model().Box({3, 11, -1}, {5, 21, 1}, kTeal);
    Model statue;
    statue.Box({-8, 0, -8}, {8, 2, 8}, kStone)
        .Box({-6, 2, -6}, {6, 10, 6}, kConcrete)
        .Box({-7, 10, -7}, {7, 12, 7}, kSnow);
    // The figure is coated in one colour before it is stamped, so the colours of its parts don't
    // matter. The cape, face and hammer come later to keep their own paint.
    statue.Box({-3, 4, 5}, {3, 8, 6}, kGold).Stamp(hero.Merged().Coat(kTeal.light()), {0, 12, 0});
    statue.Box({-3, 15, -3}, {3, 25, -2}, kTeal)
        .Decal(Art({"e..e", "....", ".ee."}, {{'e', kTeal.darker()}}), {0, 26, 4});
    // The handle continues the raised arm: that ends at 21, and the stamp lifts it by 12 to 33. A
    // change to the arm or the plinth must move the hammer as well.
    return statue.Box({3, 33, -1}, {5, 35, 1}, kDarkWood).Box({2, 35, -4}, {6, 39, 4}, kGold);
}

const Recipe kStreet([](Output& out) {
    SaveBreakable(out, "street/lamp.vox", StreetLamp());
    SaveBreakable(out, "street/traffic_light.vox", TrafficLight());
    SaveBreakable(out, "street/stop_sign.vox", StopSign());
    SaveBreakable(out, "street/hydrant.vox", Hydrant());
    SaveBreakable(out, "street/bin.vox", Bin());
    SaveBreakable(out, "street/dumpster.vox", Dumpster());
    SaveBreakable(out, "street/mailbox.vox", Mailbox());
    SaveBreakable(out, "street/bus_stop.vox", BusStop());
    SaveBreakable(out, "street/cone.vox", TrafficCone());
    SaveBreakable(out, "street/barrier.vox", RoadBarrier());
});

const Recipe kPark([](Output& out) {
    SaveBreakable(out, "street/signpost.vox", Signpost());
    SaveBreakable(out, "street/bench.vox", Bench());
    SaveBreakable(out, "street/picket_fence.vox", PicketFence());
    SaveBreakable(out, "street/fountain.vox", Fountain());
    SaveBreakable(out, "street/picnic_table.vox", PicnicTable());
    SaveBreakable(out, "street/statue.vox", Statue());
    // Takes a newly built statue from the same builder, so the list and the model above follow the
    // same code.
    SaveFragmentList(out, "street/statue_0.txt", Statue(), 5);
});

const Recipe kYard([](Output& out) {
    // Both labels are seven rows high, the space that Drum has between its hoops.
    const Model flame =
        Art({"..y...", "..yy..", ".yyy.y", "yyyyyy", "yywwyy", "yywwyy", ".yyyy."}, {{'y', kYellow}, {'w', kSnow}});
    const Model warning =
        Art({"wwwwww", "wwkkww", "wwkkww", "wwkkww", "wwwwww", "wwkkww", "wwwwww"}, {{'w', kYellow}, {'k', kInk}});
    SaveBreakable(out, "street/farm_fence.vox", FarmFence());
    SaveBreakable(out, "street/crate.vox", Crate());
    SaveFragmentList(out, "street/crate_0.txt", Crate(), 4);
    SaveBreakable(out, "street/hay_bale.vox", HayBale());
    SaveFragmentList(out, "street/hay_bale_0.txt", HayBale(), 4);
    SaveBreakable(out, "street/barrel.vox", Barrel());
    SaveBreakable(out, "street/barrel_explosive.vox", Drum(kRed, flame));
    SaveBreakable(out, "street/barrel_toxic.vox", Drum(kGreen, warning));
    // A label can be any model. Drum lifts this patch by 4, so its rows 2 to 5 land at 6 to 9,
    // clear of the hoops.
    SaveBreakable(out, "street/barrel_oil.vox", Drum(kBlue, Model().Box({-3, 2, -1}, {3, 5, 0}, kSnow)));
});

}  // namespace
}  // namespace rubble::forge
