// The heroes of tower defence, the vegetables that they fight, and what stands at the two ends of the road.
#include <cmath>

#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// Heroes. The head spans y 14 to 25, and the right hand is at `kHand`.

const IVec3 kHand{6, 7, 0};

Figure Hero(Paint skin, Paint hair, Paint shirt, Paint trousers) {
    const Biped body{
        .legSize{3, 6, 4}, .torsoSize{8, 8, 6}, .armSize{3, 8, 4}, .skin = skin, .shirt = shirt, .trousers = trousers};
    Figure figure = body.Build();
    const auto [min, max] = body.head();
    const Model face = Art({".hh....hh.", ".wk....kw.", ".kk....kk.", "..........", "...mmmm..."},
                           {{'h', hair}, {'w', kSnow}, {'k', kInk}, {'m', kCrimson}});
    // Hair takes the top two layers of the head, and the second box adds its whole back half,
    // where z is below 0. The front below the top is left as skin for the face.
    figure["Head"].Box({min.x, max.y - 2, min.z}, max, Over(hair)).Box(min, {max.x, max.y, 0}, Over(hair));
    figure["Head"].Decal(face, {0, min.y + 2, max.z});
    figure["Torso"].Box({-4, 7, -3}, {4, 8, 3}, Over(kDarkWood)).Box({-1, 7, 3}, {1, 9, 4}, kGold);
    return figure;
}

Figure Archer() {
    Figure archer = Hero(kTanSkin, kCopper, kBlue, kBrown);
    archer["Head"].RoundBox({-8, 23, -7}, {7, 27, 6}, 2, kNavy).Box({-6, 23, 6}, {6, 24, 8}, kBlue);
    archer["Head"]
        .Prism(Axis::X, 5, 7, {{3, 25}, {-1, 32}, {-7, 33}, {-2, 26}}, kYellow)
        .Box({-2, 10, -7}, {2, 20, -5}, kCopper);
    // The arrows start where the quiver ends, at {-5, 16, -5}, so the two must be moved together.
    archer["Torso"].Cylinder({-2, 7, -5}, {-5, 16, -5}, 2, kDarkWood).Cylinder({-5, 16, -5}, {-6, 19, -5}, 1.8f, kSnow);
    Model bow;
    bow.Box({-1, -3, 0}, {1, -1, 5}, kWood).Box({-1, -2, 4}, {1, 0, 8}, kWood).Box({-1, -1, 7}, {1, 3, 10}, kDarkWood);
    // Only the half of the bow along +z is drawn, around its own origin, and `Mirror` across Z
    // completes it before it is stamped at the hand.
    archer["ArmR"].Stamp(bow.Box({0, 2, 0}, {1, 3, 8}, kCream).Mirror(Axis::Z), kHand);
    return archer;
}

Figure Bomber() {
    Figure bomber = Hero(kFairSkin, kOrange, kRed, kCharcoal);
    bomber["Head"].RoundBox({-7, 22, -6}, {7, 28, 6}, 2.5f, kIron).Box({-1, 22, -6}, {1, 29, 6}, kYellow);
    bomber["Head"].RoundBox({-5, 11, 2}, {5, 16, 6}, 1.5f, kOrange);
    bomber["Torso"].Cylinder({0, 6, -7}, {0, 17, -7}, 4.5f, Stripes(Axis::Y, kWood, kDarkWood, 3));
    // The ball's surface is at z 3 + 4 = 7, where the fuse begins, and the spark follows on from
    // the fuse at z 9.
    bomber["ArmR"]
        .Ball({7, 5, 3}, 4, kInk.light())
        .Box({6, 4, 7}, {8, 6, 9}, kCream)
        .Box({6, 4, 9}, {8, 7, 11}, kYellow);
    return bomber;
}

Figure Tinker() {
    Figure tinker = Hero(kDeepSkin, kSnow, kTeal, kNavy);
    tinker["Head"].RoundBox({0, 23, -6}, {8, 29, 3}, 2.5f, kSnow).Box({0, 22, -5}, {6, 23, 5}, Over(kBrown));
    // `Mirror` works on the whole part, including the face and hair from `Hero`, which are
    // symmetric. Anything that belongs on one side only has to be added after it. The same holds
    // for the torso below.
    tinker["Head"].Box({1, 21, 4}, {5, 25, 6}, kGold).Box({2, 22, 5}, {4, 24, 7}, kCyan).Mirror();
    tinker["Torso"]
        .Box({0, 7, -7}, {5, 14, -3}, kSteel)
        .Box({4, 14, -8}, {8, 24, -6}, Stripes(Axis::Y, kCopper, kIron));
    tinker["Torso"].Ball({7, 25, -8}, 2.4f, kCyan.light()).Mirror();
    tinker["ArmR"]
        .Cylinder({6, 8, 1}, {6, 2, 1}, 3, Stripes(Axis::Y, kCopper, kIron))
        .Ball({6, 2, 1}, 2.2f, kCyan.light());
    return tinker;
}

Figure Harpooner() {
    Figure sailor = Hero(kTanSkin, kInk, kSnow, kNavy);
    sailor["Torso"].Box({-4, 9, -3}, {4, 14, 3}, Over(Stripes(Axis::Y, kSnow, kBlue)));
    sailor["Torso"].Tube({0, 11, -3}, {0, 11, -6}, 6, 3, Checker(kRed, kSnow, 6));
    sailor["Head"].RoundBox({-7, 22, -8}, {7, 24, 7}, 1, kYellow).RoundBox({-5, 23, -5}, {5, 28, 4}, 2, kYellow);
    sailor["Head"].Box({-7, 18, -8}, {7, 23, -5}, kYellow.dark()).Box({-4, 16, 5}, {4, 18, 6}, kInk);
    sailor["ArmR"].Box({7, 0, 2}, {9, 26, 4}, kDarkWood).Box({6, 6, 1}, {10, 12, 5}, kIron);
    // The point comes after the shaft, because they overlap in y 24 to 26 and the last paint wins.
    sailor["ArmR"].Prism(Axis::Z, 2, 4, {{4, 24}, {8, 33}, {12, 24}, {8, 26}}, kSilver);
    return sailor;
}

Figure SnowWitch() {
    Figure witch = Hero(kFairSkin, kInk, kViolet, kViolet);
    // The skirt belongs to the torso, so it hides the tops of the legs but does not swing with
    // them. The box is wider than the cone, and `Over` keeps the snow to the cells of the skirt,
    // which gives it a hem two layers high.
    witch["Torso"].Cone({0, 2, 0}, {0, 9, 0}, 7, 4, kViolet).Box({-8, 2, -8}, {8, 4, 8}, Over(kSnow));
    witch["Torso"].RoundBox({-6, 12, -5}, {6, 15, 5}, 1.5f, kCoral);
    witch["Head"]
        .Cylinder({0, 23, 0}, {0, 25, 0}, 9, kSnow)
        .Cone({0, 25, 0}, {0, 34, -3}, 6, 1, Stripes(Axis::Y, kViolet, kLilac, 2));
    witch["Head"].Ball({0, 34, -3}, 2.4f, kSnow);
    witch["ArmR"].Box({7, 0, 2}, {9, 22, 4}, kPaleWood).Box({4, 23, 2}, {12, 25, 4}, kCyan.light());
    witch["ArmR"].Box({7, 20, 2}, {9, 29, 4}, kCyan.light()).Ball({8, 24, 3}, 2.4f, kSnow);
    return witch;
}

// Vegetables. The upper half of the body is the head, so that a dead one falls into slices.

struct Build {
    // The vegetables fill this struct by position, so the order of the fields matters.
    Model body;
    /// Where the head begins, and how far the arms are from the middle.
    int neck;
    int shoulder;
    Paint limbs;
    // The height of the hips, where the torso and legs turn. The legs are drawn from the ground up
    // to two cells above it.
    int legHeight = 5;
};

Figure Vegetable(const Build& build) {
    Figure figure;
    // `torso` is still used after the head is added, so this relies on `Add` leaving earlier parts
    // where they are.
    Model& torso = figure.Add("Torso", {0, build.legHeight, 0});
    Model& head = figure.Add("Head", {0, build.neck, 0}, "Torso");
    // Cells keep their places in the body and only change owner. With the radish's neck at 8,
    // layers 4 to 7 go to the torso and layer 8 and up to the head. Leaves, crowns and capes in
    // the body are divided in the same way.
    build.body.ForEach([&](IVec3 cell, Paint paint) { (cell.y < build.neck ? torso : head).Dot(cell, paint); });

    // The arm's inner side is at x - 1, so `shoulder` has to be one more than half the width of
    // the body to make them touch. The radish is 7 to each side and passes 8; the pumpkin is 12
    // and passes 13.
    const int x = build.shoulder, y = build.neck + 1;
    figure.Add("ArmR", {x, y, 0}, "Torso")
        .Box({x - 1, y - 5, -1}, {x + 1, y + 1, 1}, build.limbs)
        .Box({x - 1, y - 7, -2}, {x + 3, y - 4, 2}, build.limbs.light());
    // This copies what the right arm holds now, so it must follow the boxes above. Later additions
    // to one arm stay on that arm.
    figure.Mirror("ArmR", "ArmL");
    // The top two layers of the leg are sunk into the body, so that no gap opens at the hip when
    // it swings.
    figure.Add("LegR", {3, build.legHeight, 0})
        .Box({2, 0, -1}, {4, build.legHeight + 2, 1}, build.limbs)
        .Box({1, 0, -2}, {5, 2, 4}, kDarkWood);
    figure.Mirror("LegR", "LegL");
    return figure;
}

Model Scowl(Paint eyes = kSnow) {
    // The letters w and e get the same paint, and w is also used for the teeth in the bottom row,
    // so the chilli's yellow eyes come with yellow teeth.
    return Art({"kk......kk", ".kkk..kkk.", ".ewk..kwe.", ".ewk..kwe.", "..........", "..kkkkkk..", "..kwkkwk.."},
               {{'k', kInk}, {'w', eyes}, {'e', eyes}});
}

Figure Radish() {
    Model body;
    body.RoundBox({-7, 4, -7}, {7, 18, 7}, 5, kMagenta).Box({-7, 4, -7}, {7, 7, 7}, Over(kSnow));
    body.Prism(Axis::Z, -1, 1, {{0, 17}, {3, 25}, {8, 26}, {7, 21}}, kLeaf).Mirror();
    body.Prism(Axis::X, -1, 1, {{0, 17}, {-3, 23}, {0, 28}, {3, 23}}, kLime).Decal(Scowl(), {0, 8, 8});
    return Vegetable({body, 8, 8, kCream});
}

Figure Chilli() {
    Model body;
    // The tail hangs down to about y 5, below the body's lowest layer at 9, which is why this one
    // stands on legs of 9 and not the usual 5.
    body.Cone({0, 6, -7}, {0, 11, -1}, 1, 4, kRed).RoundBox({-5, 9, -4}, {5, 25, 5}, 3, kRed);
    body.RoundBox({-5, 24, -4}, {5, 27, 5}, 1.5f, kGreen)
        .Box({-1, 27, -1}, {1, 31, 1}, kGreen)
        .Box({-1, 30, -4}, {1, 32, 1}, kGreen);
    body.Decal(Scowl(kYellow), {0, 15, 6});
    return Vegetable({body, 14, 6, kCrimson, 9});
}

Figure Pumpkin() {
    Model body;
    body.RoundBox({-12, 4, -10}, {12, 24, 10}, 6, Stripes(Axis::X, kOrange, kOrange.dark(), 3));
    body.Walls({-5, 24, -5}, {5, 27, 5}, kGold)
        .Posts({{-5, 27, -5}, {5, 30, 5}}, kGold, 2)
        .Box({-2, 24, -2}, {2, 31, 2}, kPine);
    // The cape lies behind the body and crosses the neck at y 10, so its lower part goes with the
    // torso and the rest with the head.
    body.Box({-1, 24, 5}, {1, 27, 6}, kCyan)
        .Prism(Axis::Z, -12, -10, {{-4, 20}, {4, 20}, {8, 4}, {-8, 4}}, kCrimson)
        .Box({-6, 19, -12}, {6, 21, -8}, kSnow);
    body.Decal(Art({"kkk..........kkk", "kyykk......kkyyk", ".kyyyk....kyyyk.", "..kkkk....kkkk..", "................",
                    "k......kk......k", "kkk..........kkk", ".kkkkyykkyykkkk.", "..kkkkkkkkkkkk..", "....kkyykkyk...."},
                   {{'k', kInk}, {'y', kGlow}}),
               {0, 10, 11});
    return Vegetable({body, 10, 13, kPine});
}

Figure Spud() {
    Model body;
    body.RoundBox({-8, 4, -6}, {8, 22, 6}, 4, Patches(kPaleWood.dark(), kWood, 3, 0.25f)).Decal(Scowl(), {0, 10, 7});
    body.Cylinder({0, 18, 0}, {0, 24, 0}, 8.5f, kSteel)
        .Cylinder({0, 18, 0}, {0, 19, 0}, 10, kIron)
        .Box({9, 19, -1}, {16, 21, 1}, kInk);
    Figure spud = Vegetable({body, 10, 9, kWood});
    // The lid is added once `Vegetable` has mirrored the arms, so only the left one carries it. It
    // is centred on the hand at x -10 and starts at z 2, just in front of it.
    spud["ArmL"].Cylinder({-10, 7, 2}, {-10, 7, 4}, 5.5f, kSilver).Box({-11, 6, 4}, {-9, 8, 6}, kRed);
    return spud;
}

Figure Cob() {
    Model body;
    body.RoundBox({-6, 6, -5}, {6, 31, 5}, 4, Checker(kYellow, kAmber, 2)).Decal(Scowl(), {0, 18, 6});
    // The husk is one cell larger than the cob all round and ends at y 14, which is also the neck,
    // so the cut between torso and head runs along its rim. The face is already there when
    // `Mirror` runs, which is harmless because it is symmetric.
    body.RoundBox({-7, 6, -6}, {7, 14, 6}, 3, kLeaf)
        .Prism(Axis::Z, -4, 2, {{5, 12}, {6, 22}, {11, 27}, {8, 12}}, kLime)
        .Mirror();
    body.Box({-2, 31, -2}, {2, 34, 1}, kCream);
    return Vegetable({body, 14, 8, kLeaf, 7});
}

// The ends of the road

Model Burrow() {
    Model mound;
    // The ball is centred on the ground, and the air box removes the half below it.
    mound.Ball({0, 0, -5}, {19, 24, 13}, Patches(kSoil, kSoil.dark(), 6)).Box({-20, -25, -20}, {20, 0, 10}, kAir);
    mound.Box({-20, 19, -20}, {20, 25, 10}, Over(kLeaf));
    // The dark box colours the soil and the smaller air box then hollows it out, leaving a lining
    // one cell thick at the sides and top and three at the back. Both start at y -6, so their
    // rounded lower corners are out of sight below the ground.
    mound.RoundBox({-10, -6, -8}, {10, 19, 12}, 4, Over(kInk)).RoundBox({-9, -6, -5}, {9, 18, 12}, 4, kAir);
    mound.Box({9, 0, 4}, {12, 19, 8}, kDarkWood).Box({0, 18, 3}, {14, 21, 9}, kWood);
    for (const IVec3 at : {IVec3(5, 22, -6), IVec3(15, 12, -4)}) {
        mound.Box(at, at + IVec3(4, 4, 4), kOrange).Box(at + IVec3(1, 4, 1), at + IVec3(3, 9, 3), kLime);
    }
    // One post, half of the lintel and two carrots become a full frame and four carrots.
    return mound.Mirror();
}

Model Gatehouse() {
    Model gate;
    gate.Box({0, 0, -10}, {12, 24, 2}, Masonry(kConcrete, {4, 2}));
    for (const int x : {1, 6}) gate.Box({x, 24, 0}, {x + 3, 26, 2}, kStone).Box({x, 24, -10}, {x + 3, 26, -8}, kStone);
    gate.Box({10, 0, -11}, {19, 26, 5}, Masonry(kStone, {3, 2})).Box({9, 26, -12}, {20, 28, 6}, kConcrete);
    gate.Prism(Axis::Z, -12, 6, {{9, 28}, {14.5f, 36}, {20, 28}}, kBlue)
        .Box({14, 35, 2}, {15, 44, 3}, kDarkWood)
        .Box({15, 40, 2}, {21, 44, 3}, kYellow);
    gate.Box({13, 17, 4}, {16, 22, 5}, kGlow).Box({18, 17, -5}, {19, 22, -1}, kGlow).Mirror();
    // The opening crosses the middle, so it is cut in one piece after `Mirror`. It goes back to z
    // -4 in a wall that reaches -10, which makes it a recess and not a passage. The doors then
    // fill its back, and z -1 to 2 stays open in front of them.
    gate.RoundBox({-8, -6, -4}, {8, 16, 8}, 4, kAir)
        .Box({-8, 0, -5}, {8, 15, -1}, Stripes(Axis::X, kWood, kWood.dark(), 2));
    return gate.Stamp(Art({".rr..rr.", "rrrrrrrr", "rrrrrrrr", ".rrrrrr.", "..rrrr..", "...rr..."}, {{'r', kRed}}),
                      {0, 17, 3});
}

const Recipe kHeroes([](Output& out) {
    Save(out, "defence/Hero1.vox", Archer());
    Save(out, "defence/Hero2.vox", Bomber());
    Save(out, "defence/Hero3.vox", Tinker());
    Save(out, "defence/Hero4.vox", Harpooner());
    Save(out, "defence/Hero5.vox", SnowWitch());
});

// The figures have file names with a capital, and the two plain models at the end do not.
const Recipe kVegetables([](Output& out) {
    Save(out, "defence/Radish.vox", Radish());
    Save(out, "defence/Chilli.vox", Chilli());
    Save(out, "defence/Pumpkin.vox", Pumpkin());
    Save(out, "defence/Spud.vox", Spud());
    Save(out, "defence/Cob.vox", Cob());
    Save(out, "defence/burrow.vox", Burrow());
    Save(out, "defence/gatehouse.vox", Gatehouse());
});

}  // namespace

}  // namespace rubble::forge
