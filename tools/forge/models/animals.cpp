// The animals, the parasite, and the hybrids that it makes of them, at a quarter of a unit a cell.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// The letters of the pictures in this file. A '.' in a picture has no entry here and stands for a
// cell that the picture leaves alone.
const std::map<char, Paint> kFace{{'w', kSnow}, {'k', kInk}, {'m', kCrimson.dark()}, {'l', kLime}, {'c', kCoral}};

/// A pair of bright eyes, `width` across, on the front of a head.
void DrawEyes(Model& head, int width, int height, int front) {
    // A picture is centred on the x it is given, so the two-cell eyes of width 10 sit at x = 4 and
    // x = -4 and reach from -5 to 5. The width should be even, since the division drops the half:
    // 7 draws the same as 6.
    const Model eye = Art({"wk", "kk", "kk"}, kFace);
    for (const int x : {width / 2 - 1, 1 - width / 2}) head.Decal(eye, {x, height, front});
}

// Legs of 5 and a torso of 14 put the back at y = 19, the height that Tuskmaw gives its thorns.
// The details in Pig and Tuskmaw are placed by fixed coordinates, so they have to be moved by hand
// when a size here changes.
const Quadruped kPig{.legSize = {4, 5, 4},
                     .torsoSize = {16, 14, 22},
                     .headSize = {14, 12, 9},
                     .tailSize = {2, 2, 2},
                     .headLift = -3,
                     .rounding = 4,
                     .coat = kPink,
                     .feet = kBrown};

Figure Pig() {
    Figure figure = kPig.Build();
    // These balls reach outside the torso. Over repaints the cells that are there and adds none,
    // so they become flat spots and not lumps.
    figure["Torso"].Ball({6, 17, -4}, 5, Over(kPink.darker())).Ball({-8, 12, 2}, 4, Over(kPink.darker()));
    DrawEyes(figure["Head"], 10, 15, 18);
    figure["Head"]
        .RoundBox({-3, 11, 16}, {3, 15, 21}, 1, kPink.dark())
        .Box({1, 12, 20}, {2, 14, 21}, kCrimson)
        .Box({-2, 12, 20}, {-1, 14, 21}, kCrimson)
        .Box({3, 20, 12}, {8, 24, 14}, kPink.dark())
        .Box({4, 22, 14}, {8, 24, 16}, kPink.dark())
        .Mirror();
    figure["Tail"].Tube({-1, 18, -15}, {1, 18, -15}, 3, 1.4f, kPink.dark());
    return figure;
}

const Quadruped kZebra{.legSize = {3, 11, 4},
                       .torsoSize = {12, 11, 22},
                       .headSize = {8, 9, 9},
                       .tailSize = {2, 2, 2},
                       .headLift = 8,
                       .rounding = 2,
                       .coat = kSnow,
                       .feet = kCharcoal};

Figure Zebra() {
    Figure figure = kZebra.Build();
    // Replaces the white cells and no others, so the legs get bands while the charcoal feet keep
    // their paint.
    const Brush bands = Replacing(kSnow, Stripes(Axis::Y, kSnow, kInk, 2));
    for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"}) figure[leg].Coat(bands);
    figure["Torso"].Box({-6, 13, -11}, {6, 22, 11}, Over(Stripes(Axis::Z, kSnow, kInk, 2)));
    // Order matters in the neck: Behind fills the empty cells with white, and the bands then find
    // that white and stripe it. The mane goes in by Behind as well, so it doesn't cover the
    // stripes already drawn.
    figure["Head"]
        .Box({-3, 19, 6}, {3, 26, 13}, Behind(kSnow))
        .Box({-4, 19, 6}, {4, 24, 14}, bands)
        .Box({-4, 24, 9}, {4, 33, 15}, Over(Stripes(Axis::Z, kSnow, kInk, 2)))
        .RoundBox({-3, 23, 16}, {3, 28, 23}, 1.5f, kCharcoal)
        .Box({-2, 24, 22}, {2, 25, 23}, kSnow)
        .Box({-1, 33, 8}, {1, 36, 16}, Stripes(Axis::Z, kInk, kSnow, 2))
        .Box({-1, 22, 5}, {1, 35, 9}, Behind(kInk))
        .Box({2, 33, 11}, {4, 37, 13}, kSnow)
        .Mirror();
    DrawEyes(figure["Head"], 6, 29, 18);
    figure["Tail"].Box({-1, 13, -14}, {1, 20, -12}, kSnow).RoundBox({-2, 8, -15}, {2, 14, -11}, 1.5f, kInk);
    return figure;
}

const Quadruped kGiraffe{.legSize = {3, 15, 3},
                         .torsoSize = {12, 10, 18},
                         .headSize = {10, 8, 8},
                         .tailSize = {2, 2, 2},
                         .headLift = 21,
                         .coat = kYellow,
                         .feet = kDarkWood};

Figure Giraffe() {
    Figure figure = kGiraffe.Build();
    // The torso and the neck share one brush, so the patches have the same size and paints on
    // both.
    const Brush spots = Over(Patches(kYellow, kRust, 2.6f, 0.35f));
    figure["Torso"].Coat(spots);
    figure["Head"]
        .Box({-3, 22, 4}, {3, 41, 11}, spots)
        .Box({-1, 25, 4}, {1, 44, 5}, kRust)
        .RoundBox({-4, 40, 13}, {4, 45, 20}, 2, kCream)
        .Box({1, 43, 19}, {2, 44, 20}, kBrown)
        .Box({-2, 43, 19}, {-1, 44, 20}, kBrown)
        .Box({-1, 39, 19}, {1, 42, 21}, kPink)
        .Box({2, 49, 9}, {3, 52, 11}, kYellow)
        .Box({1, 52, 9}, {4, 54, 12}, kBrown)
        .Box({5, 46, 9}, {9, 48, 11}, kYellow.dark())
        .Mirror();
    DrawEyes(figure["Head"], 8, 45, 15);
    figure["Tail"].Box({-1, 15, -12}, {1, 23, -10}, kYellow).RoundBox({-2, 11, -13}, {2, 16, -9}, 1.5f, kBrown);
    return figure;
}

const Biped kKangaroo{.legSize = {4, 7, 4},
                      .torsoSize = {12, 15, 10},
                      .armSize = {3, 8, 4},
                      .headSize = {10, 9, 10},
                      .stance = 6,
                      .rounding = 3,
                      .skin = kCopper,
                      .shirt = kCopper,
                      .trousers = kCopper,
                      .shoes = kCopper.dark()};

Figure Kangaroo() {
    Figure figure = kKangaroo.Build();
    // The small head above the pouch ends at z = 8, which is where the decal puts its two eyes.
    figure["Torso"]
        .Box({-3, 9, 3}, {3, 21, 5}, Over(kCream))
        .RoundBox({-4, 7, 3}, {4, 13, 8}, 2, kCream.dark())
        .Box({-2, 13, 5}, {2, 16, 8}, kCopper.light())
        .Box({1, 16, 6}, {2, 18, 7}, kCopper)
        .Mirror()
        .Decal(Art({"k..k"}, kFace), {0, 14, 8});
    figure["Head"]
        .RoundBox({-3, 22, 3}, {3, 26, 10}, 1.5f, kCream)
        .Box({-1, 25, 8}, {1, 27, 11}, kInk)
        .Box({2, 30, -2}, {6, 39, 0}, kCopper)
        .Box({3, 32, -1}, {5, 38, 0}, kPink)
        .Mirror();
    DrawEyes(figure["Head"], 8, 26, 5);
    // The gloves and feet are drawn on the right limbs alone. Each Mirror call then makes the left
    // limb from the finished right one, so it has to come last.
    figure["ArmR"].RoundBox({5, 10, -2}, {12, 17, 6}, 2.5f, kRed).Box({6, 16, -2}, {10, 18, 3}, kSnow);
    figure.Mirror("ArmR", "ArmL");
    figure["LegR"].RoundBox({3, 4, -5}, {9, 11, 4}, 2, kCopper).Box({3, 0, -2}, {7, 2, 9}, kCopper.dark());
    figure.Mirror("LegR", "LegL");
    // For Axis::X the outline's points are (z, y) pairs, so this tail runs from z = -4 at the body
    // back to z = -20 near the ground. For Axis::Y they are (x, z), and for Axis::Z they are (x,
    // y).
    figure.Add("Tail", {0, 9, -4}, "Torso")
        .Prism(Axis::X, -2, 2, {{-4, 13}, {-4, 7}, {-11, 1}, {-20, 1}, {-20, 3}, {-12, 5}}, kCopper);
    return figure;
}

// Built part by part, without a Quadruped or Biped. The head, tail and wings hang from "Torso", so
// the torso is added first, while the legs name no parent. The wings use the names "ArmR" and
// "ArmL".
Figure Hen() {
    Figure figure;
    figure.Add("Torso", {0, 5, 0}).RoundBox({-6, 5, -7}, {6, 16, 7}, 4, kSnow);
    // The top of the comb is striped with kAir, which leaves gaps two cells long between its
    // teeth.
    figure.Add("Head", {0, 14, 3}, "Torso")
        .RoundBox({-4, 14, 1}, {4, 24, 9}, 2, kSnow)
        .Box({-2, 18, 9}, {2, 20, 12}, kAmber)
        .Box({-1, 15, 9}, {1, 18, 11}, kRed)
        .Box({-1, 24, 2}, {1, 26, 9}, kRed)
        .Box({-1, 26, 2}, {1, 28, 9}, Stripes(Axis::Z, kAir, kRed, 2));
    DrawEyes(figure["Head"], 6, 20, 9);
    figure.Add("Tail", {0, 13, -6}, "Torso")
        .Prism(Axis::X, -2, 2, {{-6, 10}, {-6, 16}, {-9, 22}, {-13, 20}, {-11, 13}},
               Stripes(Axis::Y, kCopper, kCream, 2));
    figure.Add("ArmR", {6, 14, 0}, "Torso")
        .Prism(Axis::X, 6, 8, {{4, 15}, {4, 10}, {0, 7}, {-7, 9}, {-4, 15}}, kCream.dark());
    figure.Mirror("ArmR", "ArmL");
    figure.Add("LegR", {3, 6, 0}).Box({2, 0, -1}, {4, 6, 1}, kAmber).Box({1, 0, -1}, {5, 1, 4}, kAmber);
    figure.Mirror("LegR", "LegL");
    return figure;
}

/// A bee, drawn at the height at which it hovers.
Figure Bumble() {
    Figure figure;
    // The stripes stop at z = 2 so that the front stays plain yellow for the face. Below, stripes
    // of ink and air turn one bar into separate legs. The lowest cells are at y = 6, which leaves
    // the gap under the bee.
    figure.Add("Torso", {0, 14, 0})
        .RoundBox({-6, 8, -8}, {6, 20, 8}, 4, kYellow)
        .Box({-6, 8, -8}, {6, 20, 2}, Over(Stripes(Axis::Z, kYellow, kCharcoal, 2)))
        .Box({-1, 13, -11}, {1, 15, -8}, kCream)
        .Box({2, 20, 4}, {3, 24, 5}, kInk)
        .Box({2, 23, 4}, {4, 25, 7}, kCoral)
        .Box({2, 6, -3}, {4, 8, 3}, Stripes(Axis::Z, kInk, kAir, 2))
        .Mirror()
        .Decal(Art({".wk....wk.", ".kk....kk.", ".kk....kk.", "cc.m..m.cc", "....mm...."}, kFace), {0, 11, 8});
    figure.Add("WingR", {2, 20, -1}, "Torso").Ball({8, 20.5f, -2}, {6, 0.6f, 4}, kGlass.light());
    figure.Mirror("WingR", "WingL");
    return figure;
}

/// The parasite's eye on its stalk, which every hybrid sprouts.
void DrawEyeStalk(Model& model, IVec3 root) {
    // The stalk starts one cell below the root, so it is anchored in the head even when the root
    // lies on its surface. It also runs one cell into the ball, which spans 4 to 10 above the
    // root. The pupil goes on the ball's front, 3 cells ahead of the root.
    model.Box(root + IVec3(-1, -1, -1), root + IVec3(1, 5, 1), kMagenta)
        .RoundBox(root + IVec3(-3, 4, -3), root + IVec3(3, 10, 3), 2, kSnow)
        .Decal(Art({"lkkl", "lkkl"}, kFace), root + IVec3(0, 6, 3));
}

/// A row of thorns along a back.
void DrawThorns(Model& model, int height, int from, int to) {
    // A thorn is 4 cells long with a gap of 1, and one that would pass `to` is left out: from -9
    // to 7 there are thorns at -9, -4 and 1, but none at 6. Each base starts a cell below `height`
    // to root it in the back, and the tip is near the rear end, so the thorns lean backwards.
    for (int z = from; z + 4 <= to; z += 5) {
        model.Prism(Axis::X, -1, 1, {{z, height - 1}, {z + 4, height - 1}, {z + 0.5f, height + 7}}, kLime);
    }
}

void DrawFangs(Model& head, IVec3 rightRoot) {
    // A cell at x fills x to x + 1, so its mirror image starts at -x - 1: a right fang at 2 has
    // its twin at -3.
    for (const int x : {rightRoot.x, -rightRoot.x - 1}) {
        head.Box({x, rightRoot.y - 3, rightRoot.z}, {x + 1, rightRoot.y + 1, rightRoot.z + 1}, kSnow);
    }
}

Figure Parasite() {
    const Quadruped body{.legSize = {2, 4, 2},
                         .torsoSize = {14, 10, 14},
                         .headSize = {12, 11, 8},
                         .tailSize = {2, 2, 4},
                         .headLift = -5,
                         .rounding = 4,
                         .coat = kMagenta,
                         .feet = kLime};
    Figure figure = body.Build();
    // The torso is striped before the thorns are added, as Over would otherwise paint stripes
    // across them too.
    DrawThorns(figure["Torso"].Coat(Over(Stripes(Axis::Z, kMagenta, kPurple.dark(), 2))), 13, -6, 4);
    figure["Head"].Decal(
        Art({"..wwww..", ".wwllww.", ".wlkklw.", ".wlkklw.", "..wwww..", "........", "mmmmmmmm"}, kFace), {0, 6, 13});
    DrawFangs(figure["Head"], {2, 5, 13});
    figure["Head"].Line({2, 14, 9}, {5, 19, 11}, kPurple.dark()).Box({5, 19, 10}, {7, 21, 12}, kLime).Mirror();
    // The straight legs that Build made are emptied and drawn again as a bent pair, a thigh
    // reaching outwards and a shin going down to y = 0. Mirror then does the same for the left
    // legs. The front pair fills z from 3 to 5 and the back pair from -5 to -3.
    for (const auto& [right, left, z] : {std::tuple("LegFR", "LegFL", 3), std::tuple("LegBR", "LegBL", -5)}) {
        (figure[right] = {})
            .Box({5, 7, z}, {11, 9, z + 2}, kPurple.dark())
            .Box({10, 0, z}, {12, 8, z + 2}, kPurple.dark());
        // Comes after the shin because it paints over the lowest two cells of it.
        figure[right].Box({10, 0, z}, {12, 2, z + 2}, kLime);
        figure.Mirror(right, left);
    }
    return figure;
}

/// The pig, with tusks.
Figure Tuskmaw() {
    // The coat is recoloured before the tusks, thorns and eye are added, so these keep the paints
    // they are given.
    Figure figure = Pig().Recolor(kPink, kPurple);
    DrawThorns(figure["Torso"], 19, -9, 7);
    figure["Head"]
        .Box({4, 10, 16}, {7, 13, 23}, kCream)
        .Box({6, 11, 21}, {9, 19, 24}, kCream)
        .Box({7, 19, 21}, {9, 23, 23}, kSnow)
        .Mirror();
    DrawEyeStalk(figure["Head"], {0, 21, 14});
    return figure;
}

/// The zebra, with the wings of a bat.
Figure Nightstripe() {
    // Recolouring has to come before the eye stalk and the fangs. Both contain kSnow, which would
    // turn to kMagenta with the rest of the white.
    Figure figure = Zebra().Recolor(kInk, kNavy.darker()).Recolor(kSnow, kMagenta);
    DrawEyeStalk(figure["Head"], {0, 35, 15});
    DrawFangs(figure["Head"], {1, 22, 21});
    DrawThorns(figure["Torso"], 22, -11, 0);
    figure.Add("WingR", {5, 21, 2}, "Torso")
        .Prism(Axis::Z, 1, 3, {{5, 23}, {13, 34}, {25, 30}, {23, 21}, {19, 25}, {15, 19}, {12, 23}, {6, 18}}, kViolet)
        .Line({6, 23, 3}, {13, 33, 3}, kLime)
        .Line({13, 33, 3}, {24, 29, 3}, kLime);
    figure.Mirror("WingR", "WingL");
    return figure;
}

/// The giraffe, with three heads.
Figure Triplet() {
    Figure figure = Giraffe().Recolor(kYellow, kViolet).Recolor(kRust, kLime);
    // The fangs are drawn before the head is copied and the eye stalk after it, so all three heads
    // have fangs but the middle one alone carries the stalk.
    DrawFangs(figure["Head"], {2, 39, 18});
    Model& extra = figure.Add("NeckR", {5, 22, 6}, "Torso");
    figure["Head"].ForEach([&](IVec3 cell, Paint paint) {
        constexpr int kShortening = 7;
        const int height = cell.y - kShortening;
        // Copies the neck and head 7 cells lower and drops what falls below y = 21. The sideways
        // shift grows with height: 3 at y = 21, 9 at y = 29 and 12 from y = 33 up. The neck
        // therefore slants outwards, while the upper head moves as one block and keeps its shape.
        if (height >= 21) extra.Dot({cell.x + std::min(3 + (height - 21) * 3 / 4, 12), height, cell.z - 1}, paint);
    });
    figure.Mirror("NeckR", "NeckL");
    DrawEyeStalk(figure["Head"], {0, 50, 13});
    DrawThorns(figure["Torso"], 25, -9, 3);
    return figure;
}

/// The kangaroo, with a second pair of gloves.
Figure Walloper() {
    // The red gloves turn lime here, which matches the lime fists added below.
    Figure figure = Kangaroo().Recolor(kCopper, kPurple.dark()).Recolor(kRed, kLime);
    DrawEyeStalk(figure["Head"], {0, 31, 2});
    DrawFangs(figure["Head"], {1, 21, 8});
    DrawThorns(figure["Tail"], 4, -20, -9);
    // The arm goes outwards from the shoulder, then up, and ends in the glove. Neighbouring boxes
    // overlap by a cell or more so that the three stay joined.
    figure.Add("FistR", {5, 21, -2}, "Torso")
        .Box({4, 20, -5}, {14, 23, -2}, kMagenta)
        .Box({12, 22, -5}, {15, 28, -2}, kMagenta)
        .RoundBox({10, 27, -7}, {18, 35, 1}, 2.5f, kLime);
    figure.Mirror("FistR", "FistL");
    return figure;
}

// The lambda builds the figures when the recipe runs, not when this constant is made. Save writes
// the parts in the order they were added, so reordering the Add calls in a figure also reorders
// the models in its file.
const Recipe kAnimals([](Output& out) {
    Save(out, "creatures/pig.vox", Pig());
    Save(out, "creatures/zebra.vox", Zebra());
    Save(out, "creatures/giraffe.vox", Giraffe());
    Save(out, "creatures/kangaroo.vox", Kangaroo());
    Save(out, "creatures/hen.vox", Hen());
    Save(out, "creatures/bumble.vox", Bumble());
    Save(out, "creatures/parasite.vox", Parasite());
    Save(out, "creatures/tuskmaw.vox", Tuskmaw());
    Save(out, "creatures/nightstripe.vox", Nightstripe());
    Save(out, "creatures/triplet.vox", Triplet());
    Save(out, "creatures/walloper.vox", Walloper());
});

}  // namespace
}  // namespace rubble::forge
