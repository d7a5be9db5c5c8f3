// The creatures that fight on two legs, and the toad, at a quarter of a unit a cell.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// The letters of the pictures in this file. A dot has no entry and stands for a cell without
// paint.
const std::map<char, Paint> kFace{{'w', kSnow},   {'k', kInk},  {'m', kCrimson.dark()}, {'r', kRed},  {'y', kYellow},
                                  {'o', kOrange}, {'c', kCyan}, {'p', kPink},           {'b', kBrown}};

/// A horned troll with a belly and a club.
Figure Bruiser() {
    const Paint hide = kOrange;
    // The details below are placed at fixed cells that follow from these sizes: legs of 8 and a
    // torso of 15 put the neck at y = 23, and a head of 12 ends at 35. Whoever changes a size has
    // to move the details as well. The other bipeds are built in the same way.
    const Biped body{.legSize = {6, 8, 6},
                     .torsoSize = {18, 15, 12},
                     .armSize = {6, 16, 6},
                     .headSize = {16, 12, 12},
                     .stance = 4,
                     .rounding = 3,
                     .skin = hide,
                     .shirt = hide,
                     .trousers = kBrown,
                     .shoes = hide.dark()};
    Figure figure = body.Build();
    // The belly comes before the belt. Over paints just the cells that are already solid, so the
    // belt follows the bulge out to z = 8 instead of forming a box around it.
    figure["Torso"]
        .RoundBox({-7, 10, 0}, {7, 20, 8}, 3, kCream)
        .Box({-1, 13, 7}, {1, 14, 8}, kCream.darker())
        .Box({-9, 9, -6}, {9, 11, 8}, Over(kDarkWood))
        .Box({-2, 8, 6}, {2, 11, 8}, kGold);
    // Tusk, horn and ear-side details are drawn at positive x only, and the closing Mirror gives
    // them a twin. Anything that should stay single has to be added after that.
    figure["Head"]
        .Decal(Art({"kkk......kkk", ".kkkk..kkkk.", ".wwk....kww.", ".wwk....kww."}, kFace), {0, 29, 6})
        .RoundBox({-7, 22, 2}, {7, 27, 8}, 2, hide.dark())
        .Box({-5, 25, 6}, {5, 26, 8}, kCrimson.dark())
        .Box({-2, 27, 6}, {2, 30, 8}, kRed)
        .Box({4, 25, 7}, {6, 29, 9}, kSnow)
        .Box({7, 30, -2}, {11, 33, 1}, kCream)
        .Box({10, 31, -2}, {13, 36, 1}, kCream)
        .Box({11, 36, -1}, {13, 39, 1}, kCream.light())
        .Box({-2, 35, -5}, {2, 38, 3}, kCrimson)
        .Mirror();
    figure["ArmR"].RoundBox({8, 5, -4}, {16, 11, 4}, 2, hide.dark()).Box({8, 11, -4}, {16, 13, 4}, kIron);
    // The left arm is copied here, after the fist and cuff but before the club, so that just the
    // right hand holds one. Moving this line down would arm both hands.
    figure.Mirror("ArmR", "ArmL");
    figure["ArmR"]
        .Box({11, 7, -6}, {13, 9, 9}, kDarkWood)
        .RoundBox({9, 5, 8}, {15, 11, 19}, 2, kWood)
        .Box({8, 7, 14}, {16, 9, 16}, kSilver)
        .Box({11, 4, 11}, {13, 12, 13}, kSilver);
    figure["LegR"].Box({2, 0, 3}, {8, 1, 5}, Stripes(Axis::X, kCream, hide.dark()));
    figure.Mirror("LegR", "LegL");
    return figure;
}

/// A moustached knight who wears a kettle.
Figure Knight() {
    const Biped body{.legSize = {4, 9, 4},
                     .torsoSize = {12, 11, 8},
                     .armSize = {4, 11, 4},
                     .headSize = {12, 10, 10},
                     .shirt = kSilver,
                     .trousers = kSteel,
                     .shoes = kIron};
    Figure figure = body.Build();
    // The tabard is narrower than the torso and leaves silver at the sides. The belt has to follow
    // it, or the blue would cover the belt's middle.
    figure["Torso"]
        .Box({-4, 9, -4}, {4, 20, 4}, Over(kBlue))
        .Box({-6, 11, -4}, {6, 12, 4}, Over(kDarkWood))
        .Decal(Art({"yy..yy", "yyyyyy", "yyyyyy", ".yyyy.", "..yy.."}, kFace), {0, 13, 4});
    // Behind fills empty cells and leaves solid ones alone, so the moustache does not cut into the
    // nose drawn before it.
    figure["Head"]
        .Decal(Art({".wk....kw.", ".wk....kw."}, kFace), {0, 25, 5})
        .Box({-1, 23, 5}, {1, 26, 7}, kCoral.light())
        .Box({0, 22, 5}, {6, 24, 6}, Behind(kSnow))
        .Box({5, 23, 5}, {7, 25, 6}, kSnow)
        .Box({-6, 21, -5}, {6, 30, -2}, Over(kSnow))
        .Mirror();
    // The air takes away the three lowest layers with their rounding, which leaves a flat edge at
    // y = 28 for the gold rim. The handle is a block of ink with a smaller block of air inside,
    // open towards the kettle. There is no Mirror, as the spout is on one side and the handle on
    // the other.
    figure.Add("Kettle", {0, 28, 0}, "Head")
        .RoundBox({-7, 25, -6}, {7, 35, 6}, 3, kCopper)
        .Box({-7, 25, -6}, {7, 28, 6}, kAir)
        .Box({-7, 28, -6}, {7, 29, 6}, Over(kGold))
        .Box({-3, 35, -3}, {3, 36, 3}, kGold)
        .Box({7, 30, -1}, {10, 32, 1}, kCopper)
        .Box({9, 31, -1}, {11, 36, 1}, kCopper.light())
        .Box({-11, 29, -1}, {-7, 35, 1}, kInk)
        .Box({-10, 30, -1}, {-7, 34, 1}, kAir)
        .RoundBox({-2, 36, -4}, {2, 40, 2}, 1.5f, kBlue);
    figure["ArmR"].RoundBox({5, 17, -3}, {11, 22, 3}, 2, kSteel);
    // Only the shoulder plates are shared. The sword and the shield come after the copy, one for
    // each arm.
    figure.Mirror("ArmR", "ArmL");
    // The grip uses Behind so that the fist still closes around it. The blade is one cell thick,
    // with its outline in {z, y} and its point at z = 18.
    figure["ArmR"]
        .Box({7, 9, -4}, {9, 11, 3}, Behind(kDarkWood))
        .Box({7, 6, 3}, {9, 14, 4}, kGold)
        .Prism(Axis::X, 7, 8, {{4, 8}, {15, 8}, {18, 10}, {15, 12}, {4, 12}}, kSilver.light());
    // The outline is in {x, y} and comes to a point at y = 5. The yellow cross recolours just the
    // front one of the shield's two layers.
    figure["ArmL"]
        .Prism(Axis::Z, 2, 4, {{-13, 18}, {-3, 18}, {-3, 10}, {-8, 5}, {-13, 10}}, kBlue)
        .Box({-9, 5, 3}, {-7, 18, 4}, Over(kYellow))
        .Box({-13, 13, 3}, {-3, 15, 4}, Over(kYellow));
    return figure;
}

/// A mole in overalls, with a drill for an arm.
Figure Digger() {
    const Paint fur = kBrown;
    const Biped body{.legSize = {6, 6, 6},
                     .torsoSize = {16, 15, 12},
                     .armSize = {4, 10, 6},
                     .headSize = {14, 11, 12},
                     .rounding = 3,
                     .skin = fur,
                     .shirt = fur,
                     .trousers = kRed,
                     .shoes = kPink};
    Figure figure = body.Build();
    // Overalls painted onto the fur from the bottom up: trousers to y = 13, a bib to 17, then two
    // straps to 21. The boxes span the torso's full depth, so the back is dressed as well. The
    // pocket is a decal in front of it.
    figure["Torso"]
        .Box({-8, 6, -6}, {8, 13, 6}, Over(kRed))
        .Box({-5, 13, -6}, {5, 17, 6}, Over(kRed))
        .Box({3, 17, -6}, {5, 21, 6}, Over(kRed))
        .Box({-5, 17, -6}, {-3, 21, 6}, Over(kRed))
        .Decal(Art({"yy......yy", "yy......yy", "..........", "...mmmm...", "...mmmm..."}, kFace), {0, 12, 6});
    // The strap runs round the head first, and the steel rim, the glass and the pupil then go over
    // it in that order. The pupil takes the inner of the three columns of glass, which gives a
    // squint once it is mirrored.
    figure["Head"]
        .Box({-7, 27, -6}, {7, 29, 6}, Over(kInk))
        .Box({1, 26, 5}, {6, 30, 7}, kSteel)
        .RoundBox({-4, 22, 4}, {4, 26, 10}, 1.5f, kTanSkin)
        .RoundBox({-2, 24, 9}, {2, 28, 13}, 1.5f, kPink)
        .Box({-2, 19, 8}, {2, 22, 9}, kSnow)
        .Box({4, 24, 8}, {9, 25, 9}, kCream)
        .Box({2, 27, 6}, {5, 29, 7}, kGlass)
        .Box({2, 27, 6}, {3, 29, 7}, kInk)
        .Mirror();
    // The air removes what lies below y = 31, so the shell sits on the head and the brim closes it
    // there. As a part of its own, it has its own pivot on the head.
    figure.Add("Helmet", {0, 31, 0}, "Head")
        .RoundBox({-8, 26, -7}, {8, 37, 7}, 4, kYellow)
        .Box({-8, 26, -7}, {8, 31, 7}, kAir)
        .Box({-8, 31, -7}, {8, 32, 9}, kYellow.dark())
        .Box({-1, 32, -7}, {1, 38, 6}, kYellow.light())
        .Box({-3, 32, 6}, {3, 37, 8}, kIron)
        .Box({-2, 33, 8}, {2, 36, 9}, kGlow);
    // The cone narrows from 4.2 to 0.8 as it goes down to the ground, and bands two cells high
    // suggest the thread. This arm replaces nothing on the left one, which gets a paw instead;
    // neither is mirrored.
    figure["ArmR"]
        .Cylinder({12, 11, 0}, {12, 15, 0}, 4.2f, kYellow)
        .Cone({12, 11, 0}, {12, 0, 0}, 4.2f, 0.8f, Stripes(Axis::Y, kSilver, kIron, 2));
    // Stripes that alternate air with cream split one box into separate claws.
    figure["ArmL"]
        .RoundBox({-14, 8, -4}, {-8, 13, 4}, 1.5f, kPink)
        .Box({-12, 4, -3}, {-10, 8, 4}, Stripes(Axis::Z, kAir, kCream));
    return figure;
}

/// A fat toad with a rocket tube strapped to its back.
Figure Boomtoad() {
    const Quadruped body{.legSize = {4, 5, 4},
                         .torsoSize = {20, 14, 20},
                         .headSize = {20, 11, 12},
                         .tailSize = {2, 2, 1},
                         .headLift = -3,
                         .rounding = 4,
                         .coat = kGreen,
                         .feet = kLime};
    Figure figure = body.Build();
    // The patches cover the whole coat, so they go first; the belly and the strap are painted over
    // them. The iron block on top is the mount on which the launcher stands at y = 24.
    figure["Torso"]
        .Coat(Over(Patches(kGreen, kGreen.darker(), 4, 0.25f)))
        .Box({-10, 5, -10}, {10, 9, 10}, Over(kCream))
        .Box({-10, 5, -2}, {10, 19, 1}, Over(kDarkWood))
        .Box({-3, 19, -4}, {3, 24, 3}, kIron);
    // The eye is a full yellow dome whose two top layers are then recoloured as a lid. The pupil
    // comes last and sits in the dome's foremost layer.
    figure["Head"]
        .Box({-10, 9, 8}, {10, 13, 20}, Over(kCream))
        .Box({-10, 13, 14}, {10, 14, 20}, Over(kCrimson.dark()))
        .Box({1, 16, 19}, {2, 17, 20}, kInk)
        .Box({-2, 16, 19}, {-1, 17, 20}, kInk)
        .RoundBox({3, 18, 12}, {10, 25, 19}, 2, kYellow)
        .Box({3, 23, 12}, {10, 25, 19}, Over(kGreen.dark()))
        .Box({5, 20, 18}, {8, 22, 19}, kInk)
        .Mirror();
    // The tube runs along z at y = 28. With a radius of 4.2 its underside just meets the mount,
    // and the red cone that starts at the muzzle is the rocket's tip.
    figure.Add("Launcher", {0, 24, 0}, "Torso")
        .Cylinder({0, 28, -12}, {0, 28, 10}, 4.2f, kOlive)
        .Cylinder({0, 28, 8}, {0, 28, 12}, 5, Stripes(Axis::Y, kYellow, kInk, 2))
        .Cylinder({0, 28, -13}, {0, 28, -10}, 5, kIron)
        .Cone({0, 28, 12}, {0, 28, 16}, 3, 0.8f, kRed);
    // Haunch and foot are added to the right leg and then copied, for the hind pair as for the
    // front pair.
    figure["LegBR"].RoundBox({7, 2, -11}, {14, 12, -1}, 3, kGreen.dark()).Box({8, 0, -8}, {14, 2, 2}, kLime);
    figure.Mirror("LegBR", "LegBL");
    figure["LegFR"].Box({4, 0, 5}, {11, 1, 12}, kLime);
    figure.Mirror("LegFR", "LegFL");
    return figure;
}

/// A giant of cooling lava.
Figure Cinder() {
    // Skin, shirt and trousers are the same charcoal on purpose: the cracks replace that one
    // paint, so a part in another colour would stay without them.
    const Biped body{.legSize = {7, 11, 8},
                     .torsoSize = {20, 18, 12},
                     .armSize = {6, 20, 6},
                     .headSize = {14, 11, 12},
                     .stance = 4,
                     .rounding = 3,
                     .skin = kCharcoal,
                     .shirt = kCharcoal,
                     .trousers = kCharcoal,
                     .shoes = kInk};
    Figure figure = body.Build();
    // Shoulder and fist are added before the cracks are painted, so that the veins run on across
    // them.
    figure["ArmR"].RoundBox({8, 23, -5}, {19, 32, 5}, 3, kCharcoal).RoundBox({9, 4, -5}, {19, 14, 5}, 3, kCharcoal);
    const Brush cracks([](IVec3 cell, Paint) {
        // Noise close to 0.5 forms thin winding lines. Here that means from 0.465 to 0.535; a
        // wider band makes thicker veins, and dividing by more than 7 sets them further apart.
        const float offVein = std::abs(Noise(Vec3(cell) / 7.0f) - 0.5f);
        return offVein < 0.035f ? kOrange : kCharcoal;
    });
    // The right limbs alone are painted, and the copies below carry the same veins to the left.
    // Copying first would leave the left side plain. The shoes are ink and are not touched.
    for (const char* part : {"Torso", "ArmR", "LegR"}) figure[part].Coat(Replacing(kCharcoal, cracks));
    figure.Mirror("ArmR", "ArmL");
    figure.Mirror("LegR", "LegL");
    figure["Torso"].Decal(
        Art({"..rrrr..", ".roooor.", "rooyyoor", "royyyyor", "rooyyoor", ".roooor.", "..rrrr.."}, kFace), {0, 18, 6});
    // Stripes of ink and air, two cells each, break the crest into separate spikes. The amber
    // between them is the glow inside the open crown.
    figure["Head"]
        .Decal(Art({"yy......yy", "yyyy..yyyy", ".oyy..yyo.", "..........", "o.o.oo.o.o", "oooooooooo", ".o.o..o.o."},
                   kFace),
               {0, 30, 6})
        .Box({-7, 37, 4}, {7, 39, 7}, kInk)
        .Box({4, 39, -4}, {7, 44, 4}, Stripes(Axis::Z, kInk, kAir, 2))
        .Box({-4, 39, -4}, {4, 41, 4}, kAmber)
        .Mirror();
    return figure;
}

/// A wind-up robot made of tins.
Figure Clanker() {
    const Biped body{.legSize = {4, 9, 4},
                     .torsoSize = {14, 13, 10},
                     .armSize = {3, 12, 4},
                     .headSize = {12, 10, 10},
                     .stance = 4,
                     .rounding = 1,
                     .skin = kSilver,
                     .shirt = kTeal,
                     .trousers = kIron,
                     .shoes = kRed};
    Figure figure = body.Build();
    figure["Torso"].Decal(
        Art({"wwwwwwwwww", "wkkkkwrwyw", "wkckkwwwww", "wckcckwwww", "wkkkkwkkkw", "wwwwwwwwww"}, kFace), {0, 13, 5});
    // The gold bar passes right through the head, which is 12 wide, but Behind keeps it out of
    // solid cells. What shows is a bolt of two cells at each side.
    figure["Head"]
        .Decal(Art({"kkkk..kkkk", "krrk..krrk", "kryk..kyrk", "kkkk..kkkk", "..........", ".kwkwwkwk.", ".kkkkkkkk."},
                   kFace),
               {0, 23, 5})
        .Box({-8, 25, -2}, {8, 29, 2}, Behind(kGold))
        .Box({-1, 32, -1}, {1, 36, 1}, kIron)
        .RoundBox({-2, 36, -2}, {2, 40, 2}, 1.5f, kRed);
    // The bands cover the whole arm, so the claw follows them. The air cuts a gap up to y = 9, and
    // the two cells above it hold the fingers together.
    figure["ArmR"]
        .Coat(Stripes(Axis::Y, kSilver, kIron, 2))
        .Box({7, 6, -3}, {11, 11, 3}, kRed)
        .Box({7, 6, -1}, {11, 9, 1}, kAir);
    figure.Mirror("ArmR", "ArmL");
    figure["LegR"].Box({1, 0, -3}, {7, 3, 5}, kRed);
    figure.Mirror("LegR", "LegL");
    // One ring is drawn to the side of the shaft, and Mirror makes it the two wings of a key. The
    // pivot lies on the shaft, at the torso's back, so the key can turn about its own axis.
    figure.Add("Key", {0, 16, -5}, "Torso")
        .Box({-1, 15, -9}, {1, 17, -5}, kGold)
        .Tube({4, 16, -10}, {4, 16, -8}, 4, 2, kGold)
        .Mirror();
    return figure;
}

/// A stitched scarecrow with straw at every seam.
Figure Scarecrow() {
    const Biped body{.legSize = {4, 11, 4},
                     .torsoSize = {10, 11, 6},
                     .armSize = {3, 14, 4},
                     .skin = kSand,
                     .shirt = kGreen,
                     .trousers = kBlue,
                     .shoes = kStraw};
    Figure figure = body.Build();
    // Replaces the shirt's green and nothing else, so the hands keep their sand colour. The straw
    // and the scarf are added after it.
    const Brush plaid = Replacing(kGreen, Checker(kGreen, kPine, 2));
    figure["Torso"].Coat(plaid).Box({-5, 13, -3}, {5, 14, 3}, Over(kStraw)).Box({-4, 20, -4}, {4, 22, 4}, kRed);
    // The hair is striped with air to make separate strands, and it stays out of the head. The
    // hat's cone ends at {1, 42, -2}, off the middle, which makes it lean; its band recolours the
    // foot of the cone.
    figure["Head"]
        .Decal(Art({".kk....kk.", ".kw....kw.", "p........p", "b........b", ".b.b..b.b.", "..bbbbbb.."}, kFace),
               {0, 23, 5})
        .Box({-1, 26, 5}, {1, 28, 9}, kOrange)
        .Box({-8, 27, -4}, {8, 31, 3}, Behind(Stripes(Axis::Z, kStraw, kAir)))
        .Cylinder({0, 31, 0}, {0, 32, 0}, 11, kDarkWood)
        .Cone({0, 32, 0}, {1, 42, -2}, 7, 1, kDarkWood)
        .Box({-7, 32, -7}, {7, 34, 7}, Over(kYellow));
    figure["ArmR"].Coat(plaid).Box({5, 6, -3}, {9, 10, 3}, Stripes(Axis::Z, kStraw, kStraw.light()));
    figure.Mirror("ArmR", "ArmL");
    // The leg is not copied after this, so only the right knee is patched.
    figure["LegR"].Box({1, 5, 1}, {4, 8, 2}, kAmber);
    return figure;
}

/// Thin legs in big shoes, for things that should not walk.
void AddCartoonLegs(Figure& figure, int hip, Paint shoes) {
    // `hip` is the height of the body's underside, or just above it. The leg goes on for two cells
    // beyond it, so its top stays hidden in the body while it swings. The white sole is drawn
    // after the shoe, whose lowest layer it replaces.
    figure.Add("LegR", {5, hip, 0})
        .Box({4, 3, -1}, {6, hip + 2, 1}, kInk)
        .RoundBox({2, 0, -3}, {9, 4, 8}, 2, shoes)
        .Box({2, 0, -3}, {9, 1, 8}, kSnow);
    figure.Mirror("LegR", "LegL");
}

/// An alarm clock that has had enough.
Figure TickTock() {
    Figure figure;
    // There is no Biped here: the body is a disc that faces forward, and the parts are named by
    // hand like those of the other fighters. The cream dial replaces the front layer of the red
    // case, and the ring and the face lie one cell before it.
    figure.Add("Torso", {0, 10, 0})
        .Cylinder({0, 22, -5}, {0, 22, 5}, 14, kRed)
        .Cylinder({0, 22, 4}, {0, 22, 5}, 11.5f, kCream)
        .Tube({0, 22, 5}, {0, 22, 6}, 13, 1.6f, kGold)
        .Box({-1, 35, -1}, {1, 41, 1}, kSteel)
        .Decal(Art({"kk..........kk", ".kkk......kkk.", "..kkkk..kkkk..", ".wwwk....kwww.", ".wwkk....kkww.",
                    ".wwww.rr.wwww.", "......rr......", "....kk..kk....", "..kk......kk..", "..............",
                    "..kkkkkkkkkk..", ".kwwkwwwwkwwk.", ".kmmmmmmmmmmk.", "..kwwkwwkwwk..", "...kkkkkkkk..."},
                   kFace),
               {0, 14, 5});
    // A ball loses its lower half to the air below y = 36 and becomes a dome. The steel is added
    // afterwards with Behind, so it shows under the dome as a stem and above it as a tip, but not
    // through the gold.
    figure.Add("BellR", {8, 34, 0}, "Torso")
        .Ball({9, 36, 0}, 6, kGold)
        .Box({2, 29, -7}, {16, 36, 7}, kAir)
        .Box({8, 33, -1}, {10, 43, 1}, Behind(kSteel));
    figure.Mirror("BellR", "BellL");
    figure.Add("ArmR", {14, 22, 0}, "Torso")
        .Box({14, 13, -1}, {16, 23, 1}, kInk)
        .RoundBox({12, 8, -3}, {18, 14, 3}, 2, kSnow);
    figure.Mirror("ArmR", "ArmL");
    AddCartoonLegs(figure, 9, kBlue);
    return figure;
}

/// Joke teeth. The head is the upper jaw, hinged at the back.
Figure Chatterbox() {
    // Sets teeth around one side of a jaw and mirrors the whole jaw, so that whatever the caller
    // drew at positive x is doubled too. The front row curves back: its teeth at x = 0, 4 and 8
    // end at z = 14, 13 and 12. Their shades alternate 0, -1, 0 and go on along the side, so that
    // neighbours stand apart.
    const auto teeth = [](Model& jaw, int bottom) {
        for (int x = 0; x < 9; x += 4)
            jaw.Box({x, bottom, 11 - x / 3}, {x + 4, bottom + 4, 14 - x / 3}, kSnow.Shaded(-x / 4 % 2));
        for (int z = -4; z < 8; z += 4)
            jaw.Box({9, bottom, z}, {12, bottom + 4, z + 4}, kSnow.Shaded(-std::abs(z) / 4 % 2));
        jaw.Mirror();
    };
    Figure figure;
    // The lower teeth reach from y = 14 to 18 and the upper ones start at 20, which leaves a gap
    // of two when the mouth is at rest.
    teeth(figure.Add("Torso", {0, 9, 0})
              .RoundBox({-13, 8, -11}, {13, 14, 15}, 3, kPink.dark())
              .RoundBox({-6, 12, -8}, {6, 16, 9}, 2, kRed)
              .Box({-8, 14, -11}, {8, 23, -8}, kCrimson.dark()),
          14);
    // The pivot is at z = -9, behind the teeth, so turning this part opens the mouth at the front.
    // One eye is enough here, since the teeth's Mirror makes the other.
    teeth(figure.Add("Head", {0, 21, -9}, "Torso")
              .RoundBox({-13, 24, -11}, {13, 30, 15}, 3, kPink.dark())
              .RoundBox({1, 29, 3}, {11, 39, 13}, 3, kSnow)
              .Box({1, 36, 3}, {11, 39, 13}, Over(kViolet))
              .Box({3, 31, 12}, {7, 35, 13}, kInk)
              .Box({5, 33, 12}, {6, 34, 13}, kSnow),
          20);
    AddCartoonLegs(figure, 8, kYellow);
    return figure;
}

/// A toaster with a grudge, and two slices ready to fly.
Figure Crumbs() {
    Figure figure;
    figure.Add("Torso", {0, 9, 0})
        .RoundBox({-14, 8, -8}, {14, 29, 8}, 4, kMint)
        .Box({-14, 8, -8}, {14, 11, 8}, Over(kSilver))
        .Box({-10, 28, -5}, {10, 29, 5}, Stripes(Axis::Z, kInk, kSilver, 4))
        .Box({14, 20, -2}, {18, 22, 2}, kRed)
        .Decal(Art({"kkk..........kkk", "..kkkk....kkkk..", ".wwwwk....kwwww.", ".wwkkw....wkkww.", ".wwkkw....wkkww.",
                    "................", "..kkkkkkkkkkkk..", ".kwwowwoowwowwk.", ".kooyooyyooyook.", "..kkkkkkkkkkkk.."},
                   kFace),
               {0, 13, 8});
    // Each slice is a part of its own that starts two cells below the toaster's top, so its lower
    // edge is hidden in the slot.
    for (const auto& [name, z] : {std::pair("SliceF", 1), std::pair("SliceB", -4)}) {
        // The crust begins as a rounded box seven deep, and the air shaves two cells off its front
        // and back. That leaves a flat slice, three deep, with rounded corners. The crumb then
        // replaces the inside and leaves a border of crust. The air cuts into this part alone, not
        // into the toaster.
        figure.Add(name, {0, 29, z}, "Torso")
            .Box({-7, 27, z}, {7, 36, z + 3}, kWood)
            .RoundBox({-9, 34, z - 2}, {9, 40, z + 5}, 2, kWood)
            .Box({-9, 34, z - 2}, {9, 40, z}, kAir)
            .Box({-9, 34, z + 3}, {9, 40, z + 5}, kAir)
            .Box({-6, 27, z}, {6, 39, z + 3}, kSand);
    }
    AddCartoonLegs(figure, 8, kOrange);
    return figure;
}

/// A cactus that only wants a hug.
Figure Prickles() {
    const Brush ribs = Stripes(Axis::X, kLeaf, kLeaf.dark(), 2);
    Figure figure;
    // The pot is drawn after the plant and replaces its foot, which therefore seems to stand in
    // soil.
    figure.Add("Torso", {0, 8, 0})
        .RoundBox({-8, 14, -6}, {8, 40, 6}, 4, ribs)
        .RoundBox({-8, 7, -7}, {8, 17, 7}, 2, kTerracotta)
        .Box({-10, 15, -8}, {10, 18, 8}, kTerracotta.light())
        .Decal(Art({".www....www.", "wwkkw..wkkww", "wwkkw..wkkww", ".www....www.", "p..........p", ".kkkkkkkkkk.",
                    ".kwwwwwwwwk.", "..kmmrrmmk..", "...kkkkkk..."},
                   kFace),
               {0, 24, 6});
    figure.Add("Flower", {0, 40, 0}, "Torso")
        .Box({-5, 40, -2}, {5, 42, 2}, kMagenta)
        .Box({-2, 40, -5}, {2, 42, 5}, kMagenta)
        .Box({-2, 41, -2}, {2, 43, 2}, kYellow);
    // A level and an upright box overlap at the elbow. The spines come from a brush that paints
    // the layers y = 24, 28 and 32 and leaves the rest empty. Their box is two cells deeper than
    // the arm at front and back, and Behind keeps them out of the flesh, so only the tips show.
    figure.Add("ArmR", {8, 24, 0}, "Torso")
        .RoundBox({6, 21, -3}, {17, 27, 3}, 2, ribs)
        .RoundBox({11, 21, -3}, {17, 36, 3}, 2, ribs)
        .Box({13, 24, -5}, {14, 35, 5},
             Behind(Brush([](IVec3 cell, Paint) { return cell.y % 4 == 0 ? kCream : kAir; })));
    figure.Mirror("ArmR", "ArmL");
    AddCartoonLegs(figure, 7, kRed);
    return figure;
}

// The builders share no state but the constant legend, so the figures can be added, dropped or
// reordered without affecting one another.
const Recipe kFighters([](Output& out) {
    Save(out, "creatures/bruiser.vox", Bruiser());
    Save(out, "creatures/knight.vox", Knight());
    Save(out, "creatures/digger.vox", Digger());
    Save(out, "creatures/boomtoad.vox", Boomtoad());
    Save(out, "creatures/cinder.vox", Cinder());
    Save(out, "creatures/clanker.vox", Clanker());
    Save(out, "creatures/scarecrow.vox", Scarecrow());
    Save(out, "creatures/tick_tock.vox", TickTock());
    Save(out, "creatures/crumbs.vox", Crumbs());
    Save(out, "creatures/prickles.vox", Prickles());
    Save(out, "creatures/chatterbox.vox", Chatterbox());
});

}  // namespace
}  // namespace rubble::forge
