// Weapons that break things, and what they shoot. A cell is a sixteenth of a unit and the grip is on the origin.
#include <cmath>

#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// The slanted grip and the trigger guard both end at y 3, so a gun's body has to start about there
// or they hang loose. The grip's top sits two cells further forward than its foot.
void DrawPistolGrip(Model& gun, Paint paint) {
    gun.Prism(Axis::X, -1, 1, {{-3, -5}, {1, -5}, {3, 3}, {-1, 3}}, paint)
        .Box({-1, 0, 2}, {1, 1, 7}, kInk)
        .Box({-1, 0, 6}, {1, 3, 7}, kInk);
}

Model Hammer() {
    Model hammer;
    hammer.Box({-1, -6, -1}, {1, 14, 1}, kWood)
        .RoundBox({-2, -7, -2}, {2, 5, 2}, 1.5f, Stripes(Axis::Y, kRed, kRed.dark(), 2))
        .Box({-2, 10, -2}, {2, 13, 2}, kIron)
        .RoundBox({-3, 12, -5}, {3, 19, 5}, 1.5f, kAmber)
        .Box({-3, 12, -1}, {3, 19, 1}, Over(kRed))
        .Box({-1, 19, -1}, {1, 20, 1}, kWood.light());
    // Draws both striking ends from the same numbers. At -1 the z values fall instead of rise,
    // from -5 to -6 and then from -6 to -9, so this relies on Box and RoundBox taking corners in
    // either order.
    for (const int end : {-1, 1}) {
        hammer.Box({-2, 13, 5 * end}, {2, 18, 6 * end}, kIron)
            .RoundBox({-4, 11, 6 * end}, {4, 20, 9 * end}, 2, kSteel)
            .Box({-3, 12, 8 * end}, {3, 19, 9 * end}, Over(kSilver));
    }
    return hammer;
}

Figure Rifle() {
    Figure rifle;
    Model& body = rifle.Add("Body", {});
    DrawPistolGrip(body, kCharcoal);
    // Later shapes replace earlier ones: the orange band is as wide as the iron block and takes
    // over its layers 5 and 6. The striped rail on top ends at y 9, the height at which the sights
    // begin, so the two must change together.
    body.Box({-2, 3, -4}, {2, 8, 12}, kIron)
        .Box({-2, 5, -4}, {2, 7, 12}, kOrange)
        .Box({-1, 8, -3}, {1, 9, 11}, Stripes(Axis::Z, kCharcoal, kInk))
        .Prism(Axis::X, -1, 1, {{-12, 0}, {-10, 0}, {-4, 4}, {-4, 7}, {-12, 7}}, kOrange.dark())
        .Box({-2, 0, -13}, {2, 8, -12}, kCharcoal)
        .RoundBox({-3, 3, 12}, {3, 9, 22}, 2, kOrange)
        .Box({-3, 6, 14}, {3, 7, 21}, Stripes(Axis::Z, kInk, kOrange))
        .Box({-1, 5, 22}, {1, 7, 28}, kSteel)
        .RoundBox({-2, 4, 27}, {2, 8, 31}, 1.5f, kCharcoal)
        .Box({-1, 5, 30}, {1, 7, 31}, kInk)
        .Box({-1, 7, 24}, {1, 10, 25}, kIron)
        .Box({-1, 10, 24}, {1, 11, 25}, kYellow);
    // The point given to Add is the middle of the magazine's top edge, z 7 to 11 at y 3, where it
    // meets the body. The cells are still given in the rifle's coordinates, not from that point.
    rifle.Add("Magazine", {0, 3, 9})
        .Prism(Axis::X, -1, 1, {{7, 3}, {11, 3}, {12, -2}, {14, -6}, {10, -7}, {8, -3}}, kSteel)
        .Box({-1, -7, 7}, {1, -5, 15}, Over(kYellow));
    rifle.Add("Bolt", {0, 7, 8}).Box({-4, 7, 7}, {-2, 8, 9}, kSilver);
    // A part without cells that only marks a point: the middle of the barrel, y 5 to 7, one cell
    // beyond its end at z 31.
    rifle.Add("Muzzle", {0, 6, 32});
    return rifle;
}

/// They fit the rifle's rail.
Figure Sights() {
    Figure sights;
    // The second box cuts a notch at x -1 to 1 in layer 10. The yellow bead on the rifle's front
    // post has the same width and layer, so it shows in the notch when seen from behind.
    sights.Add("IronSight", {}).Box({-2, 9, -2}, {2, 11, -1}, kIron).Box({-1, 10, -2}, {1, 11, -1}, kAir);
    sights.Add("DotSight", {})
        .Box({-2, 9, 0}, {2, 10, 5}, kCharcoal)
        .Box({-2, 10, 3}, {2, 14, 4}, kCharcoal)
        .Box({-1, 11, 3}, {1, 13, 4}, kRed.light());
    // The tube's radius of 2 around y 12 brings its underside to y 10, just where the foot ends.
    sights.Add("Scope", {})
        .Box({-1, 9, 2}, {1, 10, 7}, kIron)
        .Cylinder({0, 12, -2}, {0, 12, 11}, 2, kCharcoal)
        .Cylinder({0, 12, 8}, {0, 12, 12}, 2.9f, kIron)
        .Box({-1, 11, -2}, {1, 13, -1}, kLime);
    return sights;
}

Figure Dynamite() {
    Figure dynamite;
    Model& sticks = dynamite.Add("Load", {});
    for (const IVec2 at : {IVec2(-2, 2), IVec2(2, 2), IVec2(0, -1)}) {
        // Half of x gives -1, 1 and 0 for the three sticks, so that touching sticks differ in
        // shade.
        sticks.Cylinder({at.x, -3, at.y}, {at.x, 11, at.y}, 2.1f, kRed.Shaded(at.x / 2));
    }
    // The coat goes on before the fuse is drawn, so the cream lands on the ends of the sticks and
    // not on the fuse.
    sticks.CoatSide(Side::Top, kCream)
        .Box({-5, 0, -4}, {5, 1, 5}, Over(kCharcoal))
        .Box({-5, 6, -4}, {5, 8, 5}, Over(kCharcoal))
        .Line({0, 11, 0}, {0, 13, 0}, kSand)
        .Line({0, 13, 0}, {-2, 14, 1}, kSand)
        .Dot({-2, 15, 1}, kYellow);
    // The middle of the top face of the yellow cell at (-2, 15, 1), which spans x -2 to -1 and z 1
    // to 2 and ends at y 16. Move the fuse's tip and this must follow.
    dynamite.Add("Spark", {-1.5f, 16, 1.5f}, "Load");
    dynamite.Add("Muzzle", {0, 5, 4});
    return dynamite;
}

/// A ball with suckers all round, so that it looks stuck whichever way it lands.
Figure Mine() {
    const Vec3 center{0, 6, 0};
    Figure mine;
    Model& ball = mine.Add("Load", {}).Ball(center, 5, kNavy).Box({-6, 5, -6}, {6, 7, 6}, Over(kYellow));
    // Each stalk starts 4 from the center, a cell inside the ball's radius of 5, so no gap opens
    // on the curved surface. The cups end at 7, which puts the lowest at y -1.
    for (const Vec3 way : {kRight, -kRight, kUp, -kUp}) {
        ball.Cylinder(center + way * 4.0f, center + way * 6.0f, 1.2f, kSteel)
            .Cylinder(center + way * 6.0f, center + way * 7.0f, 2.1f, kPink);
    }
    // Front and back get wide, flat pads that end at 6, a cell short of the cups on the other four
    // sides.
    for (const Vec3 way : {kForward, -kForward}) {
        ball.Cylinder(center + way * 4.0f, center + way * 5.0f, 2.9f, kSilver)
            .Cylinder(center + way * 5.0f, center + way * 6.0f, 2.1f, kRed);
    }
    mine.Add("Muzzle", center + kForward * 4.0f);
    return mine;
}

Figure ShootingHand() {
    Figure hand;
    // The hand is drawn from the palm outwards: the barrel runs forward to z 18, and wrist and
    // forearm run back to -24. The last forearm piece overlaps the one before by a cell, so its
    // rounded edge leaves no gap.
    hand.Add("Palm", {})
        .RoundBox({-3, -3, -3}, {4, 6, 6}, 2, kViolet)
        .RoundBox({-4, -3, 3}, {3, 3, 8}, 1.5f, Stripes(Axis::Y, kSilver, kSteel))
        .RoundBox({-2, 3, 5}, {2, 7, 17}, 1.5f, kSilver)
        .Box({-2, 3, 9}, {2, 7, 10}, Over(kIron))
        .Box({-2, 3, 13}, {2, 7, 14}, Over(kIron))
        .Box({-2, 3, 16}, {2, 7, 17}, Over(kCyan))
        .Box({-1, 4, 17}, {1, 6, 18}, kCyan.lighter())
        .RoundBox({-4, -4, -7}, {5, 6, -3}, 2, kGold)
        .RoundBox({-3, -3, -15}, {4, 5, -7}, 2, kViolet.dark())
        .RoundBox({-2, -2, -24}, {3, 4, -14}, 1.5f, Stripes(Axis::Z, kIron, kCharcoal))
        .Box({-3, 0, -14}, {4, 2, -8}, Stripes(Axis::Z, kCyan, kViolet.darker()))
        .Box({-1, 4, -14}, {2, 5, -8}, kCyan);
    // Its point is at the thumb's foot, on y 5, a cell below the top of the palm, so the joint
    // lies inside the palm.
    hand.Add("Thumb", {0, 5, 0})
        .RoundBox({-2, 5, -2}, {2, 11, 2}, 1.5f, kSilver)
        .Box({-2, 7, -2}, {2, 8, 2}, Over(kIron));
    hand.Add("Muzzle", {0, 5, 19});
    return hand;
}

Figure NaniteGun() {
    Figure gun;
    Model& body = gun.Add("Body", {});
    DrawPistolGrip(body, kSlate);
    // The two slate clamps end at z -1 and start at z 8. The tank is a part of its own that fills
    // exactly the space between them, at the same radius of 2.9, so these numbers belong together.
    body.RoundBox({-3, 3, -5}, {3, 8, 13}, 2, kSnow)
        .Box({-3, 5, -2}, {3, 6, 10}, Over(kGreen))
        .Cylinder({0, 5, 13}, {0, 5, 19}, 1.5f, kIron)
        .Cone({0, 5, 18}, {0, 5, 23}, 2, 4.2f, kSilver)
        .Cylinder({0, 5, 22}, {0, 5, 23}, 2.9f, kLime)
        .Cylinder({0, 5, 15}, {0, 5, 16}, 2.9f, kLime)
        .Cylinder({0, 10, -3}, {0, 10, -1}, 2.9f, kSlate)
        .Cylinder({0, 10, 8}, {0, 10, 10}, 2.9f, kSlate)
        .Box({-1, 9, -4}, {1, 11, -3}, kLime)
        .Line({0, 10, 10}, {0, 7, 14}, kGreen.dark());
    gun.Add("Tank", {0, 10, 4}).Cylinder({0, 10, -1}, {0, 10, 8}, 2.9f, Patches(kGreen, kLime, 2));
    gun.Add("Muzzle", {0, 5, 24});
    return gun;
}

Model Nanites() {
    Model swarm;
    // A solid core of radius 3 inside a loose cloud of radius 7. The hash is taken of the position
    // halved and floored, so cells come and go in blocks of two. Floor matters around zero: -1.5
    // and 1.5 go to blocks -1 and 0, where plain truncation would put both in 0.
    swarm.Fill(
        {IVec3(-7), IVec3(7)},
        [](Vec3 at) { return Length(at) < 3 || (Length(at) < 7 && Hash(IVec3(glm::floor(at / 2.0f))) < 0.2f); },
        Checker(kLime, kGreen, 2));
    return swarm;
}

Figure Drill() {
    const Vec3 axis{0, 7, 0};
    const auto along = [&](float z) { return axis + kForward * z; };
    Figure drill;
    Model& body = drill.Add("Body", {});
    DrawPistolGrip(body, kCharcoal);
    // The body spans y 3 to 11, so its middle is the axis at 7. On top, the air box cuts the
    // opening of a carrying handle through a solid bar, and so must come after it.
    body.RoundBox({-4, 3, -5}, {4, 11, 10}, 2.5f, kYellow)
        .Box({-4, 6, -2}, {4, 9, 5}, Over(Stripes(Axis::Z, kInk, kYellow.dark())))
        .Cylinder(along(-6), along(-5), 2.9f, kCharcoal)
        .Box({-1, 6, -7}, {1, 8, -6}, kRed)
        .Box({-1, 11, -2}, {1, 13, 8}, kCharcoal)
        .Box({-1, 11, 0}, {1, 12, 6}, kAir)
        .Cylinder(along(10), along(12), 4.2f, kIron);
    // Captures `axis` by reference, so the brush must not be used after this function returns.
    const Brush thread([&](IVec3 cell, Paint) {
        // Measures from the middle of the cell, not its corner, which keeps the thread even around
        // the axis.
        const Vec3 at = Vec3(cell) + 0.5f - axis;
        // A full turn adds 2 to the angle term, so two threads wind side by side, and the jump
        // where atan2 goes from pi to -pi is a whole number that Wrap hides. At a fixed angle the
        // pattern repeats after 6 cells: at angle 0, z 12 gives 0 and is orange, z 15 gives 0.5
        // and is silver.
        return Wrap(std::atan2(at.y, at.x) / kPi + at.z / 6, 1) < 0.4f ? kOrange : kSilver;
    });
    // Placed on the axis, so the cone can spin about its point without wobbling. It starts at 12,
    // where the iron collar ends.
    drill.Add("Cone", axis).Cone(along(12), along(31), 6, 0.8f, thread);
    return drill;
}

/// The right one, with its wrist on the origin.
Model BoxingGlove() {
    Model glove;
    glove.RoundBox({-5, -4, 3}, {6, 7, 16}, 4.5f, kRed)
        .RoundBox({-8, -2, 4}, {-3, 3, 12}, 2.5f, kRed.dark())
        .Box({-1, 6, 7}, {2, 7, 12}, Over(kSnow))
        .RoundBox({-3, -3, 0}, {4, 4, 4}, 1.5f, kSnow)
        .Box({-3, -3, 1}, {4, 4, 2}, Over(kGold));
    return glove;
}

/// Unfolded, and reaching back from the origin.
Model LazyTongs() {
    constexpr int kLink = 8;
    Model tongs;
    // Makes six links, from z 0 to -40. In each, a silver bar and a steel one cross in
    // neighbouring layers, and the gold pin goes through both, so they look hinged.
    for (int z = 0; z > -48; z -= kLink) {
        tongs.Line({-3, 0, z - 1}, {2, 0, z - kLink}, kSilver)
            .Line({2, -1, z - 1}, {-3, -1, z - kLink}, kSteel)
            .Box({-1, -1, z - 5}, {1, 1, z - 3}, kGold);
    }
    return tongs;
}

Model GloveFrame() {
    Model frame;
    // Two grips 24 cells apart, the first on the origin and the second to its left.
    for (const int x : {0, -24}) {
        frame.Box({x - 1, -4, -1}, {x + 1, 3, 1}, kCharcoal).RoundBox({x - 2, 2, 1}, {x + 2, 7, 6}, 1.5f, kBlue);
    }
    return frame.Box({-21, 2, 2}, {-3, 4, 4}, Stripes(Axis::X, kYellow, kInk, 3));
}

Model Rocket() {
    Model rocket;
    rocket.Cylinder({0, 0, -10}, {0, 0, 7}, 2.9f, kSnow)
        .Cone({0, 0, 7}, {0, 0, 14}, 3.2f, 0.8f, kRed)
        .Box({-3, -3, 2}, {3, 3, 4}, Over(kTeal))
        .Cylinder({0, 0, -12}, {0, 0, -10}, 2.1f, kCharcoal);
    const std::vector<Vec2> fin{{-13, -7}, {-10, -7}, {-4, -2}, {-4, 2}, {-10, 7}, {-13, 7}, {-10, 0}};
    std::vector<Vec2> flatFin;
    // Along Axis::X a profile point is z, then y, but along Axis::Y it is x, then z. Swapping the
    // pair turns the same outline into the flat fin: (-13, -7) becomes (-7, -13).
    for (const Vec2 point : fin) flatFin.emplace_back(point.y, point.x);
    return rocket.Prism(Axis::X, -1, 1, fin, Behind(kRed)).Prism(Axis::Y, -1, 1, flatFin, Behind(kRed));
}

Model Launcher() {
    const auto along = [](float z) { return Vec3(0, 7, z); };
    Model launcher;
    DrawPistolGrip(launcher, kCharcoal);
    // Everything on the tube is centred on y 7. With a radius of 3.6 its underside comes to y 3.4,
    // just above the top of the grip.
    return launcher.Cylinder(along(-12), along(20), 3.6f, kTeal)
        .Cone(along(-16), along(-11), 4.8f, 3.6f, kCharcoal)
        .Cylinder(along(-16), along(-15), 2.9f, kInk)
        .Cylinder(along(18), along(23), 4.6f, Checker(kYellow, kInk, 3))
        .Cone(along(23), along(30), 3.4f, 0.8f, kRed)
        .Box({-5, 2, 8}, {5, 12, 10}, Over(kSnow))
        .Box({-5, 2, -7}, {5, 12, -5}, Over(kSnow))
        .RoundBox({-9, 7, 3}, {-3, 12, 8}, 1, kCharcoal)
        .Box({-8, 8, 3}, {-4, 11, 4}, kLime)
        .Dot({-7, 9, 3}, kRed)
        .Box({-1, -2, 13}, {1, 4, 15}, kCharcoal);
}

Model Shell() {
    Model shell;
    return shell.Cylinder({0, 0, -8}, {0, 0, 3}, 4, kGold)
        .Cone({0, 0, 3}, {0, 0, 11}, 4, 1, kIron)
        .Box({-4, -4, 1}, {4, 4, 3}, Over(kRed));
}

// These two are drawn in cells of an eighth. The base is what is left of them.

Figure TimeBomb() {
    Figure bomb;
    // A dish with a floor one cell thick and a rim two cells wide. The ball, of radius 10 around y
    // 11, touches the floor at y 1 and is 6 in radius at y 3, so it just fits the hollow. Change
    // one and the other must follow.
    bomb.Add("Base", {}).Cylinder({0, 0, 0}, {0, 3, 0}, 8, kIron).Cylinder({0, 1, 0}, {0, 3, 0}, 6, kAir);
    bomb.Add("Charge", {})
        .Ball({0, 11, 0}, 10, kCharcoal)
        .Box({-10, 9, -10}, {10, 13, 10}, Over(Checker(kYellow, kInk, 4)))
        .Cylinder({0, 20, 0}, {0, 23, 0}, 3, kGold)
        .Line({0, 23, 0}, {0, 26, 0}, kSand)
        .Line({0, 26, 0}, {3, 28, 0}, kSand);
    bomb.Add("Spark", {4, 29, 0}, "Charge");
    return bomb;
}

Figure LandMine() {
    Figure mine;
    // Starts a cell below y 0, so the plate is sunk into the ground it is placed on.
    mine.Add("Base", {}).Cylinder({0, -1, 0}, {0, 2, 0}, 12, Checker(kYellow, kInk, 4));
    mine.Add("Charge", {})
        .Cylinder({0, 2, 0}, {0, 5, 0}, 10, kOlive)
        .Cylinder({0, 5, 0}, {0, 6, 0}, 6, kSteel)
        .Cylinder({0, 6, 0}, {0, 9, 0}, 4, kRed);
    return mine;
}

const Recipe kGuns([](Output& out) {
    Save(out, "weapons/hammer.vox", Hammer());
    Save(out, "weapons/rifle.vox", Rifle());
    Save(out, "weapons/sights.vox", Sights());
    Save(out, "weapons/dynamite.vox", Dynamite());
    Save(out, "weapons/mine.vox", Mine());
    Save(out, "weapons/shooting_hand.vox", ShootingHand());
    Save(out, "weapons/nanite_gun.vox", NaniteGun());
    Save(out, "weapons/nanites.vox", Nanites());
    Save(out, "weapons/drill.vox", Drill());
    Save(out, "weapons/glove_right.vox", BoxingGlove());
    // Made from the right glove, so a change to BoxingGlove reaches both hands.
    Save(out, "weapons/glove_left.vox", BoxingGlove().Flipped());
    Save(out, "weapons/tongs.vox", LazyTongs());
    Save(out, "weapons/glove_frame.vox", GloveFrame());
    Save(out, "weapons/launcher.vox", Launcher());
    Save(out, "weapons/rocket.vox", Rocket());
    Save(out, "weapons/shell.vox", Shell());
    Save(out, "weapons/time_bomb.vox", TimeBomb());
    Save(out, "weapons/land_mine.vox", LandMine());
});

}  // namespace
}  // namespace rubble::forge
