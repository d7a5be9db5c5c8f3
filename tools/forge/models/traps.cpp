// The machines of the trap fair, at half a unit a cell. Each does its work about the origin and is watched from +z.
// "Frame" is what stands still, and the empty parts mark where things strike, steam or spark.
#include <cmath>

#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

Brush Hazard(Axis axis) { return Stripes(axis, kYellow, kInk.light(), 2); }

// Step 0 lies at +z and the rest follow around the y axis, which leaves the height as it is. Step
// 1 of 8 is turned by 360 * 1 / 8 = 45 degrees, and the float constant keeps that division from
// truncating. The count must not be zero.
Vec3 OnCircle(int step, int steps, float radius, float height) {
    return Euler(0, 360.0f * step / steps, 0) * Vec3(0, height, radius);
}

Figure Guillotine() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    // Only the half at positive x is drawn before Mirror. The beam starts at x = 0 so that the two
    // halves meet without a gap.
    frame.Box({11, 0, -2}, {15, 44, 2}, Stripes(Axis::Y, kRed, kSnow, 4)).Box({10, 0, -8}, {16, 3, 8}, kNavy);
    frame.Prism(Axis::X, 12, 14, {{-8, 3}, {-2, 14}, {2, 14}, {8, 3}}, kBlue);
    frame.Box({0, 44, -3}, {17, 49, 3}, kNavy).Box({0, 46, -3}, {17, 47, 3}, Stripes(Axis::X, kGlow, kNavy, 2));
    frame.Prism(Axis::Z, -2, 2, {{0, 49}, {14, 49}, {0, 56}}, kRed).Ball({15, 51, 0}, 2.2f, kGold).Mirror();
    // This disc sits on the centre line, so it can follow Mirror.
    frame.Cylinder({0, 52, 2}, {0, 52, 3}, 2.2f, kGold);

    // Cells are given in the machine's coordinates, not relative to the part's own point. The
    // blade spans x from -11 to 11, which just fills the space between the posts.
    Model& blade = machine.Add("Blade", {0, 28, 0});
    blade.Prism(Axis::Z, -1, 1, {{-11, 27}, {11, 33}, {11, 39}, {-11, 39}}, kSnow);
    // The same slanted outline, begun 2 cells higher, leaves a strip of kSnow along the cutting
    // edge: 27 to 29 on the left, 33 to 35 on the right. The slant is also why the blade is not
    // mirrored.
    blade.Prism(Axis::Z, -1, 1, {{-11, 29}, {11, 35}, {11, 39}, {-11, 39}}, kSteel.light());
    blade.Box({-11, 39, -2}, {11, 43, 2}, Hazard(Axis::X));
    return machine;
}

Figure Catapult() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    frame.Box({7, 2, -38}, {10, 6, -2}, kWood).Box({0, 2, -38}, {7, 5, -34}, kDarkWood);
    frame.Box({7, 6, -25}, {10, 22, -22}, kWood).Cylinder({8.5f, 20, -24}, {8.5f, 5, -36}, 1.5f, kDarkWood);
    frame.Cylinder({0, 20, -24}, {7, 20, -24}, 2.9f, Stripes(Axis::X, kRed, kSnow, 2));
    frame.Box({8, 22, -24}, {9, 33, -23}, kIron).Prism(Axis::X, 8, 9, {{-24, 33}, {-32, 30}, {-24, 27}}, kYellow);
    // The wheels have their centres at y = 5 and a radius of 5, so they just touch the ground.
    // Change both numbers together.
    for (const int z : {-32, -8}) {
        frame.Cylinder({10, 5, z}, {12, 5, z}, 5, kRed).Cylinder({11, 5, z}, {12, 5, z}, 3.3f, kCream);
        frame.Box({12, 4, z - 1}, {13, 6, z + 1}, kIron);
    }
    frame.Mirror();

    // The part's point is the middle of the axle drawn next, so the arm turns about it. The axle
    // ends at x = -7 and 7, where the side rails begin.
    Model& arm = machine.Add("Arm", {0, 4, -18});
    arm.Cylinder({-7, 4, -18}, {7, 4, -18}, 3.3f, Stripes(Axis::X, kStraw, kStraw.darker()));
    arm.Box({-2, 1, -18}, {2, 5, 2}, Stripes(Axis::Z, kPaleWood, kIron, 4));
    arm.Box({-10, 0, 2}, {10, 2, 22}, kTeal).Cylinder({0, 1, 12}, {0, 2, 12}, 6, kCream);
    arm.Cylinder({0, 1, 12}, {0, 2, 12}, 3, kRed).Walls({-11, 1, 1}, {11, 5, 23}, kTeal.dark());
    // Cutting the top two layers off the wall at +z leaves a lip 2 cells high on that side,
    // against 4 on the others.
    arm.Box({-10, 3, 22}, {10, 5, 23}, kAir);
    // The mark belongs to the arm and so goes with it. It lies on top of the plate, at the centre
    // of the painted rings.
    machine.Add("Spoon", {0, 2, 12}, "Arm");
    return machine;
}

Figure Mixer() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    // The base is rounded 3 cells deeper than needed and then cut off at y = 0, which leaves round
    // upper edges and a flat underside.
    frame.RoundBox({-11, -3, -32}, {11, 5, -17}, 2, kMint.dark()).Box({-11, -3, -32}, {11, 0, -17}, kAir);
    frame.RoundBox({-6, 3, -30}, {6, 32, -19}, 3, kMint).RoundBox({-8, 28, -32}, {8, 43, 10}, 5, kMint);
    frame.Box({-8, 33, -32}, {8, 35, 10}, Over(kSilver)).Cylinder({0, 25, 0}, {0, 29, 0}, 4, kSteel);
    frame.Cylinder({-9, 38, -22}, {9, 38, -22}, 2.9f, kRed).Cylinder({0, 36, 9}, {0, 36, 11}, 2.9f, kRed);
    // The frame's rings and the glass bowl are separate parts, so the same doorway is cut from
    // both to keep the openings in line.
    const Region doorway{{-6, 0, 8}, {6, 16, 18}};
    frame.Tube({0, 0, 0}, {0, 2, 0}, 17, 2, kSilver).Tube({0, 14, 0}, {0, 15, 0}, 17, 2, kPink).Box(doorway, kAir);
    machine.Add("Bowl", {}).Tube({0, 2, 0}, {0, 14, 0}, 17, 2, kGlass).Box(doorway, kAir);

    Model& blades = machine.Add("Blades", {0, 14, 0});
    Model blade;
    blade.Prism(Axis::Y, 0, 1, {{0, -2}, {10, -3}, {14, 1}, {0, 2}}, kSilver.light())
        .Box({0, 0, 1}, {14, 1, 2}, Over(kRed));
    blades.Box({-1, 14, -1}, {1, 38, 1}, kSteel).Cylinder({0, 13, 0}, {0, 19, 0}, 2.2f, kIron);
    // The front and back blades sit at 14 and the other two at 17, so the pairs pass over each
    // other instead of merging. The hub spans 13 to 19 to hold both.
    for (const Side side : kFourSides)
        blades.Stamp(blade, {0, side == Side::Front || side == Side::Back ? 14 : 17, 0}, side);
    return machine;
}

/// A ring of icicles that point upwards, sunk out of sight.
void AddSpikes(Figure& machine, std::string name, int count, float radius, float height) {
    // Drawing starts this far down, so a spike's height is what shows once the part is raised by
    // 21. A height of 12 puts the even tips at 12 - 21 = -9 and the odd ones 3 lower, at -12.
    // Heights have to stay below 21 for the tips to start out of sight.
    constexpr float kDepth = 21;
    Model& spikes = machine.Add(std::move(name), {0, -kDepth, 0});
    for (int i = 0; i < count; ++i) {
        // The tip's circle is a fifth wider than the base's, so the spikes lean outwards.
        const Vec3 tip = OnCircle(i, count, radius * 1.2f, height - kDepth - i % 2 * 3);
        spikes.Cone(OnCircle(i, count, radius, -kDepth), tip, 3, 0.6f, i % 2 ? kGlass.light() : kCyan.light());
    }
}

Figure Freezer() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    frame.RoundBox({-11, 0, -42}, {11, 18, -22}, 5, kSnow).RoundBox({-9, 16, -40}, {9, 31, -24}, 4, kSnow);
    frame.RoundBox({-8, 29, -39}, {8, 33, -24}, 2, kRed)
        .Box({3, 20, -24}, {7, 30, -23}, Stripes(Axis::Y, kRed, kCream, 2));
    for (const int y : {7, 12}) frame.Box({-1, y, -22}, {1, y + 2, -21}, kInk);
    frame.Box({-1, 22, -24}, {1, 24, -23}, kInk);
    // The scarf end above hangs on one side only, so the frame cannot be mirrored, and the arms
    // are placed by sign instead.
    for (const int side : {-1, 1}) {
        frame.Cylinder({8 * side, 25, -32}, {20 * side, 33, -28}, 1.2f, kDarkWood)
            .Ball({21 * side, 34, -28}, 2.9f, kBlue);
    }

    Model& head = machine.Add("Snowhead", {0, 33, -32});
    head.RoundBox({-7, 33, -39}, {7, 46, -25}, 3, kSnow).Box({2, 41, -26}, {4, 44, -24}, kInk);
    head.Box({-2, 35, -26}, {2, 38, -25}, kNavy).Cone({0, 40, -25}, {0, 40, -17}, 1.6f, 0.7f, kOrange);
    head.Box({-8, 46, -40}, {8, 47, -24}, kNavy).Box({-5, 47, -37}, {5, 55, -27}, kNavy);
    head.Box({-5, 47, -37}, {5, 49, -27}, kCyan).Mirror();
    // The mark floats a cell in front of the mouth and belongs to the head, so it follows when the
    // head turns.
    machine.Add("Breath", {0, 36, -24}, "Snowhead");
    // The rings grow lower towards the outside: 20, 16 and 12 cells at radii 3, 9 and 15.
    AddSpikes(machine, "InnerSpikes", 3, 3, 20);
    AddSpikes(machine, "MiddleSpikes", 8, 9, 16);
    AddSpikes(machine, "OuterSpikes", 12, 15, 12);
    return machine;
}

Figure Coil() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    frame.Box({-8, 0, -32}, {8, 7, -16}, kViolet).Box({-9, 0, -33}, {9, 2, -15}, Hazard(Axis::X));
    frame.Cylinder({0, 7, -24}, {0, 38, -24}, 4, Stripes(Axis::Y, kCopper, kCopper.darker()));
    // Integer division makes the discs shrink on the way up: y = 11, 19 and 27 give radii of 8, 7
    // and 6.
    for (const int y : {11, 19, 27}) frame.Cylinder({0, y, -24}, {0, y + 2, -24}, 9 - y / 8, kSnow);
    frame.RoundBox({-10, 37, -34}, {10, 43, -14}, 3, kSilver).Ball({0, 47, -24}, 4.5f, kCyan.light());
    frame.Stamp(Art({"..yy", ".yy.", "yyyy", ".yy.", "yy.."}, {{'y', kYellow}}), {0, 2, -16});
    for (const int x : {-17, 17}) {
        frame.Cylinder({x, 0, -18}, {x, 14, -18}, 2.2f, Stripes(Axis::Y, kSnow, kViolet, 2))
            .Ball({x, 16, -18}, 2.9f, kGold);
    }
    machine.Add("Terminal", {0, 46, -21});
    machine.Add("ArcEnd", {0, 3, 0});
    return machine;
}

/// It stands in a pit, whose floor is 3 cells below the origin and whose rim is 3 above.
Figure Press() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    frame.RoundBox({20, 3, -11}, {36, 17, 11}, 2, kOrange).Box({20, 3, -11}, {36, 6, 11}, Over(Hazard(Axis::X)));
    frame.Cylinder({30, 17, -5}, {30, 28, -5}, 2.2f, kIron).Cylinder({28, 11, 11}, {28, 11, 12}, 3.3f, kSnow);
    frame.Box({27, 10, 12}, {29, 14, 13}, kRed).Box({21, 17, -11}, {25, 30, -8}, kOrange.dark());
    frame.Box({0, 27, -11}, {25, 31, -8}, Hazard(Axis::X)).Mirror();

    // The part's point lies on the pressing face at x = 14, so a move of 14 cells brings that face
    // to the middle, where the two jaws meet.
    Model& jaw = machine.Add("RightJaw", {14, 0, 0});
    jaw.Box({15, -3, -12}, {19, 14, 12}, kSlate).Box({15, 12, -12}, {19, 14, 12}, Hazard(Axis::Z));
    jaw.Box({14, -3, -12}, {15, 12, 12}, Checker(kSilver, kSteel, 3));
    // The rods reach 16 cells back into the housing, which starts at x = 20. After a move of 14
    // they end at x = 21 and are still inside it by a cell.
    for (const int z : {-5, 5}) jaw.Cylinder({19, 10, z}, {35, 10, z}, 2.2f, kSilver);
    machine.Mirror("RightJaw", "LeftJaw");
    // The marks sit on the chimney tops at y = 28. Mirror names one part at a time, so each side
    // is added by hand.
    machine.Add("RightStack", {30, 28, -5});
    machine.Add("LeftStack", {-30, 28, -5});
    return machine;
}

/// Its front is at the origin, and it faces +z.
Model Locomotive() {
    Model engine;
    engine.Box({0, 4, -38}, {7, 7, -4}, kCharcoal).Cylinder({0, 13, -26}, {0, 13, -6}, 6, kGreen);
    for (const int z : {-21, -13}) engine.Box({-6, 7, z}, {6, 20, z + 1}, Over(kGold));
    engine.Cylinder({0, 13, -6}, {0, 13, -5}, 5, kCharcoal).Cylinder({0, 13, -5}, {0, 13, -3}, 2.2f, kGlow);
    engine.Cone({0, 18, -10}, {0, 27, -10}, 2, 4, kInk.light()).Ball({0, 19, -18}, 2.9f, kGold);
    engine.Box({0, 7, -38}, {7, 23, -26}, kRed).Box({0, 23, -39}, {8, 25, -24}, kCharcoal);
    engine.Box({6, 15, -35}, {7, 21, -29}, kGlass).Box({2, 19, -27}, {6, 22, -26}, kGlass);
    engine.Prism(Axis::X, 0, 8, {{-5, 1}, {2, 1}, {-4, 8}, {-5, 8}}, Stripes(Axis::X, kRed, kYellow, 2));
    // The wheels lie at x = 6 to 8. Once the engine is turned along the line, that puts them over
    // the rails at z = 6 to 7.
    for (const int z : {-32, -21, -10}) {
        engine.Cylinder({6, 5, z}, {8, 5, z}, 4.5f, kRed.dark()).Cylinder({7, 5, z}, {8, 5, z}, 2.2f, kCream);
    }
    return engine.Box({8, 4, -33}, {9, 5, -9}, kSilver).Mirror();
}

/// The line runs along x, from a shed at +x over a level crossing to the buffers.
Figure Railway() {
    Figure machine;
    Model& track = machine.Add("Track", {});
    for (int x = -124; x < 116; x += 6) {
        // x + 1 is about the middle of a sleeper 3 cells wide. The last one before the crossing
        // starts at -16 and the next at 14, as both give 15, while -10 to 8 are left out for the
        // road.
        if (std::abs(x + 1) > 14) track.Box({x, 0, -9}, {x + 3, 1, 9}, kDarkWood);
    }
    track.Box({-124, 0, 6}, {116, 1, 7}, kSilver).Mirror(Axis::Z);

    Model& frame = machine.Add("Frame", {});
    const Region shed{{82, 0, -14}, {118, 30, 14}};
    // The walls close the shed on four sides, so the end towards the crossing is cut open again
    // for the engine.
    frame.Walls(shed, Masonry(kBrick))
        .Box({82, 0, -11}, {83, 28, 11}, kAir)
        .Stamp(Roof(shed, {.tiles = kTeal, .gable = kCream}));
    Fit(frame, shed, Side::Front, Window({.size = {6, 10}, .panes = {2, 2}}), 12, {-9, 9});
    frame.Box({-128, 0, -9}, {-124, 8, 9}, kIron).Box({-125, 5, -9}, {-122, 10, 9}, Stripes(Axis::Z, kRed, kSnow, 3));
    for (const int x : {-17, 17}) {
        frame.Box({x - 1, 0, -14}, {x + 1, 20, -12}, Stripes(Axis::Y, kSnow, kRed, 3));
        frame.Stamp(Art({"ww...ww", ".ww.ww.", "..www..", ".ww.ww.", "ww...ww"}, {{'w', kYellow}}), {x, 16, -11});
    }

    // The engine is drawn facing +z and stamped turned towards -x, with its front at x = 60. Its
    // chimney, 10 cells behind the front and 27 high, lands at x = 70, which is where Funnel has
    // to be.
    machine.Add("Engine", {60, 0, 0}).Stamp(Locomotive(), {60, 0, 0}, Side::Left);
    machine.Add("Funnel", {70, 27, 0}, "Engine");
    return machine;
}

Figure Mace() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    frame.Cone({0, 0, 0}, {0, 6, 0}, 8, 5, kPurple)
        .Cylinder({0, 6, 0}, {0, 41, 0}, 2.9f, Stripes(Axis::Y, kYellow, kPurple, 4));

    Model& jib = machine.Add("Jib", {0, 42, 0});
    jib.Box({-14, 41, -2}, {26, 44, 2}, kYellow).RoundBox({-19, 37, -4}, {-11, 47, 4}, 2, kPurple);
    jib.Cone({0, 44, 0}, {0, 53, 0}, 8, 0.8f, Stripes(Axis::Y, kMagenta, kSnow, 2));

    const Vec3 middle{24, 8, 0};
    Model& chain = machine.Add("Chain", {24, 42, 0}, "Jib");
    // Seven pairs of links, each 4 cells high, fill y = 13 to 41, from the top of the ball to the
    // underside of the jib. Flat and deep links alternate to look interlocked.
    for (int y = 13; y < 41; y += 4)
        chain.Box({22, y, -1}, {26, y + 2, 1}, kSteel).Box({23, y + 2, -2}, {25, y + 4, 2}, kIron);
    Model& ball = machine.Add("Ball", middle, "Chain").Ball(middle, 5.5f, kCharcoal);
    for (int i = 0; i < 8; ++i) {
        for (const float rise : {-0.8f, 0.0f, 0.8f}) {
            // Each of the 8 directions gets a level spike, and only the odd ones get a raised and
            // a lowered one as well: 8 + 4 * 2 = 16 in all. Comparing with zero is exact here,
            // since the values come straight from the list.
            if (rise != 0 && i % 2 == 0) continue;
            const Vec3 outwards = Normalized(OnCircle(i, 8, 1, rise));
            ball.Cone(middle + outwards * 5.0f, middle + outwards * 9.5f, 1.8f, 0.6f, kSilver);
        }
    }
    return machine;
}

/// A test of strength that swings its own mallet, drawn as the blow lands.
Figure Hammer() {
    Figure machine;
    Model& frame = machine.Add("Frame", {});
    int y = 0;
    // Six bands of 9 cells bring the column to y = 54, just inside the lower rim of the gold disc,
    // which reaches down to 53.
    for (const Paint band : {kBlue, kTeal, kGreen, kYellow, kOrange, kRed}) {
        frame.Box({-4, y, -14}, {4, y + 9, -12}, band).Box({-5, y + 8, -14}, {5, y + 9, -11}, kSnow);
        y += 9;
    }
    frame.Box({-7, 0, -16}, {7, 3, -11}, kNavy).Cylinder({0, 58, -14}, {0, 58, -10}, 5, kGold);
    // The stands leave z = -3 to 3 free between them, and the handle, from -2 to 2, swings through
    // that gap.
    for (const int z : {-6, 3}) frame.Prism(Axis::Z, z, z + 3, {{20, 0}, {36, 0}, {31, 14}, {25, 14}}, kNavy);
    frame.Cylinder({28, 10, -7}, {28, 10, 7}, 2.2f, kGold);

    machine.Add("Puck", {0, 4, -10}).Box({-2, 3, -11}, {2, 6, -9}, kMagenta);
    machine.Add("Handle", {28, 10, 0}).Box({6, 8, -2}, {33, 12, 2}, Stripes(Axis::X, kCream, kRed, 3));
    // The mallet belongs to the handle, which turns about the axle at x = 28. Its head stands from
    // y = 1 to 19, so its middle is level with that axle at 10.
    Model& head = machine.Add("Mallet", {0, 10, 0}, "Handle");
    head.Cylinder({0, 1, 0}, {0, 19, 0}, 7, kRed).Box({-7, 1, -7}, {7, 4, 7}, Over(kYellow));
    head.Box({-7, 16, -7}, {7, 19, 7}, Over(kYellow));
    machine.Add("Bell", {0, 58, -9});
    return machine;
}

const Recipe kTraps([](Output& out) {
    Save(out, "traps/guillotine.vox", Guillotine());
    Save(out, "traps/catapult.vox", Catapult());
    Save(out, "traps/mixer.vox", Mixer());
    Save(out, "traps/freezer.vox", Freezer());
    Save(out, "traps/zapper.vox", Coil());
    Save(out, "traps/crusher.vox", Press());
    Save(out, "traps/express.vox", Railway());
    Save(out, "traps/mace.vox", Mace());
    Save(out, "traps/hammer.vox", Hammer());
});

}  // namespace
}  // namespace rubble::forge
