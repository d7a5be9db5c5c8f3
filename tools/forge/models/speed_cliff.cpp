// The boats of the speed cliff, at 0.3 of a unit a cell, and what stands in and along its slide.
#include <string>

#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

/// Every boat fills this outline, and its rider stands on a floor three cells up.
const Region kHull{{-8, 0, -14}, {8, 7, 14}};
// The height that feet stand on. Hull lays the floor in the layer just below it and clears the
// space from here up, and the fittings of several boats start from it.
constexpr int kFloor = 3;

/// An open hull that flares upwards and narrows from `shoulder` to the bow.
Model Hull(const Brush& sides, Paint rail, const Brush& floor, float shoulder = 2) {
    // Tells whether a point is in the hull, or in the hull shrunk by `inset`. With 0 it gives the
    // outer shape and with 2 the hollow, so one formula keeps the walls even.
    const auto inside = [=](Vec3 at, float inset) {
        // Below y = 3 the sides draw in: by 1.75 at y = 0.5, and not at all from 3 up.
        const float tuck = std::max(3 - at.y, 0.0f) * 0.7f;
        // Runs from 0 at the shoulder to 1 just past the bow. With a shoulder of 2 and no tuck it
        // is 0.5 at z = 8.4, where the half width is 8 * (1 - 0.25) = 6.
        const float taper = InverseLerp(shoulder, kHull.max.z + 0.8f - tuck - inset, at.z);
        return std::abs(at.x) < (kHull.max.x - tuck - inset) * (1 - taper * taper) && at.z > kHull.min.z + inset;
    };
    Model hull;
    // The hull starts as a solid block with its whole top layer in the rail's paint. The clearing
    // at the end leaves that paint on the walls only.
    hull.Fill(
            kHull, [&](Vec3 at) { return inside(at, 0); }, sides)
        .Box(kHull.Layers(6, 7), Over(rail));
    hull.Fill(
        kHull.Layers(kFloor - 1, kFloor), [&](Vec3 at) { return inside(at, 2); }, floor);
    // Clears from the floor up, so it must follow the rail and must not reach the floor's own
    // layer.
    return hull.Fill(
        kHull.Layers(kFloor, 7), [&](Vec3 at) { return inside(at, 2); }, kAir);
}

Model Dinghy() {
    Model boat = Hull(Stripes(Axis::Y, kRed, kRed.dark(), 2), kSnow, Stripes(Axis::X, kPaleWood, kWood, 2));
    boat.Box({-7, 5, 2}, {7, 6, 5}, kPaleWood).Box({-7, 5, -12}, {7, 6, -9}, kPaleWood);
    boat.Box({-2, 5, -14}, {2, 11, -11}, kCharcoal).Box({-2, 9, -14}, {2, 10, -11}, kYellow);
    // The mast starts at 2, in the floor's layer, so it stands in the planks. The flag flies to
    // one side, which is why this boat is not mirrored.
    return boat.Box({0, 2, 9}, {1, 16, 10}, kWood).Box({1, 12, 9}, {6, 16, 10}, Checker(kSnow, kBlue, 2));
}

Model Speedboat() {
    Model boat = Hull(Stripes(Axis::Y, kSnow, kMagenta, 2), kSnow, kCharcoal, -2);
    // The foredeck narrows in steps of 6, 4 and 2 to stay inside the tapering hull, whose half
    // width at z = 9 is about 4.6 with this shoulder. Behind keeps the deck from painting over the
    // hull's stripes.
    boat.Box({-6, kFloor, 1}, {6, 7, 5}, Behind(kSnow)).Box({-4, kFloor, 5}, {4, 7, 9}, Behind(kSnow));
    boat.Box({-2, kFloor, 9}, {2, 7, 12}, Behind(kSnow)).Box({-1, 6, 1}, {1, 7, 14}, Over(kMagenta));
    boat.Box({0, 7, 2}, {6, 10, 3}, kGlass).Box({5, 7, -1}, {7, 9, 3}, kGlass);
    boat.Box({1, 3, -14}, {5, 8, -10}, kIron).Box({2, 4, -14}, {4, 6, -13}, kOrange);
    // Drawn for one side and mirrored last: one engine becomes two, and the wing from 0 to 8 spans
    // 16.
    return boat.Box({6, 7, -13}, {7, 10, -11}, kCharcoal).Box({0, 10, -14}, {8, 11, -10}, kMagenta).Mirror();
}

Model Duck() {
    Model boat = Hull(kYellow, kSnow, kSky, 6);
    // The neck is given as a half, but the head as a whole: half a RoundBox would be rounded at x
    // = 0 too and leave a groove after mirroring.
    boat.Box({0, 3, 6}, {3, 11, 11}, kYellow).RoundBox({-4, 10, 4}, {4, 17, 12}, 2, kYellow);
    boat.Box({0, 11, 11}, {3, 13, 14}, kOrange).Box({3, 14, 8}, {4, 16, 10}, kInk).Box({0, 17, 7}, {1, 19, 9}, kAmber);
    boat.Prism(Axis::X, 6, 8, {{3, 4}, {1, 8}, {-11, 10}, {-7, 4}}, kOrange.light());
    return boat.Prism(Axis::X, 0, 3, {{-10, 5}, {-13, 11}, {-14, 11}, {-14, 5}}, kOrange.light()).Mirror();
}

Model Longship() {
    Model boat = Hull(Stripes(Axis::Y, kWood, kDarkWood), kGold, Stripes(Axis::Z, kPaleWood, kWood, 3));
    for (int shield = 0; shield < 3; ++shield) {
        // Gives -11, -6 and -1. The shields are 4 long, which leaves one cell between them, and
        // the last ends at 3, about where the hull begins to narrow.
        const int z = -11 + 5 * shield;
        boat.RoundBox({5, 5, z}, {8, 9, z + 4}, 1, shield % 2 ? kSnow : kRed).Box({7, 6, z + 1}, {8, 8, z + 3}, kGold);
    }
    boat.Box({0, 4, 8}, {2, 15, 11}, Stripes(Axis::Y, kGreen, kGreen.dark(), 2)).Box({0, 14, 7}, {2, 18, 14}, kGreen);
    boat.Box({0, 15, 11}, {2, 16, 14}, kCrimson)
        .Box({1, 16, 9}, {2, 17, 11}, kYellow)
        .Box({1, 18, 7}, {2, 21, 8}, kCream);
    return boat.Box({0, 6, -14}, {1, 11, -12}, kGreen).Box({0, 10, -14}, {3, 12, -13}, kLime).Mirror();
}

Model Bathtub() {
    Model tub;
    // Built to 12 and cut down to 8, which takes off the rounded top and leaves a square rim to
    // paint white.
    tub.RoundBox(kHull.Layers(0, 12), 4, kPink).Box(kHull.Layers(8, 12), kAir).Box(kHull.Layers(6, 8), Over(kSnow));
    // The hollow also rises to 12, so its rounded top falls in the empty space above the rim and
    // the opening keeps straight sides.
    tub.RoundBox({-6, kFloor, -12}, {6, 12, 12}, 2, kAir).Box({-6, kFloor, -12}, {6, kFloor + 1, 12}, kSky);
    tub.Ball({3, 7, 9}, 3.5f, kSnow).Ball({-3, 6, 8}, 3, kSnow).Ball({-4, 7, -11}, 2.5f, kSnow);
    return tub.Box({-1, 7, 12}, {1, 22, 14}, kGold)
        .Box({-1, 20, 8}, {1, 22, 12}, kGold)
        .Box({-3, 19, 4}, {3, 21, 9}, kSilver);
}

Model Raft() {
    Model raft;
    for (const float x : {2.0f, 6.0f}) {
        // The logs lie 4 apart and are 4.6 thick, so they overlap slightly and the raft has no
        // slits. The inner pair is longer than the outer one.
        raft.Cylinder({x, 2, -14}, {x, 2, x < 4 ? 14 : 12}, 2.3f, x < 4 ? kWood : kWood.dark());
    }
    raft.Box({0, 0, -14}, {8, 4, -13}, Over(kPaleWood));
    for (const int z : {-11, 8}) raft.Box({0, 0, z}, {8, 4, z + 1}, kStraw);
    // The mirroring comes before the chest, which would otherwise appear on both sides.
    raft.Mirror().Box({3, 4, -12}, {8, 9, -7}, kTeal).Edges({{3, 4, -12}, {8, 9, -7}}, kTeal.dark());
    raft.Box({-1, 4, 6}, {1, 25, 7}, kDarkWood);
    return raft.Box({-7, 13, 7}, {7, 23, 8}, Stripes(Axis::X, kOrange, kCream, 2));
}

// Half a unit a cell.

Model SeaMine() {
    Model mine;
    mine.RoundBox({-5, -1, -5}, {5, 9, 5}, 4, kCharcoal).Box({-5, 3, -5}, {5, 5, 5}, Over(kRed));
    for (const Side side : kFourSides) {
        // One pair of horns is drawn for the front and turned to the four sides. The lower starts
        // at the face of the body, and the upper sits in its rounded shoulder.
        mine.Stamp(Model().Box({-1, 3, 5}, {1, 5, 7}, kSilver).Box({-1, 7, 3}, {1, 10, 5}, kSilver), {}, side);
    }
    return mine.Box({-1, 9, -1}, {1, 12, 1}, kRed.light());
}

Model SpikedBarrier() {
    Model barrier;
    barrier.Box({5, -4, -1}, {7, 11, 1}, kIron).Box({5, 11, -1}, {7, 13, 1}, kRed);
    for (const int y : {2, 7}) {
        barrier.Box({0, y, -2}, {8, y + 3, -1}, Stripes(Axis::X, kYellow, kInk, 2));
        // Two spikes a rail become four after mirroring. They start at the front of the rail, z =
        // -2, and sit in the middle one of its three rows.
        for (const int x : {2, 6}) barrier.Box({x, y + 1, -5}, {x + 1, y + 2, -2}, kSilver);
    }
    return barrier.Mirror();
}

Model PalmIslet() {
    Model islet;
    islet.RoundBox({-6, -4, -6}, {6, 2, 6}, 3, kSand).RoundBox({-4, 0, -4}, {4, 3, 4}, 2, kGrass);
    islet.Box({-1, 3, -1}, {1, 17, 1}, Stripes(Axis::Y, kWood, kWood.dark(), 2)).Box({-2, 14, -2}, {2, 16, 2}, kBrown);
    Model frond;
    // The pieces step down as they go outwards, from 17 to 16 to 14, and overlap by one cell in z
    // so that the frond hangs together.
    frond.Box({-2, 17, 0}, {2, 18, 6}, kLeaf).Box({-2, 16, 5}, {2, 17, 9}, kLeaf.light());
    frond.Box({-1, 14, 8}, {1, 16, 10}, kLime);
    for (const Side side : kFourSides) islet.Stamp(frond, {}, side);
    return islet;
}

Model Buoy() {
    Model buoy;
    buoy.RoundBox({-4, 0, -4}, {4, 3, 4}, 2, kRed).Box({-2, 3, -2}, {2, 11, 2}, Stripes(Axis::Y, kSnow, kRed, 2));
    return buoy.Box({-1, 11, -1}, {1, 13, 1}, kGlow);
}

/// It turns about y.
Model SawBlade() {
    Model blade;
    blade.Cylinder({0, 0, 0}, {0, 1, 0}, 6, kSilver).Box({-2, 0, -2}, {2, 2, 2}, kRed);
    Model teeth;
    // One tooth on the axis and one on the diagonal, turned four times, make eight. The inner
    // corner of the second is about 5.7 from the centre, within the disc's radius of 6, so it is
    // attached.
    teeth.Box({-1, 0, 6}, {2, 1, 8}, kSnow).Box({4, 0, 4}, {6, 1, 6}, kSnow);
    for (const Side side : kFourSides) blade.Stamp(teeth, {}, side);
    return blade;
}

/// It points down at its origin.
Model HintArrow() {
    Model arrow;
    return arrow.Prism(Axis::Z, -1, 1, {{0, -1}, {-6, 6}, {-2, 6}, {-2, 12}, {2, 12}, {2, 6}, {6, 6}}, kYellow);
}

Model DockSign(int number, Paint paint) {
    Model sign;
    // The front half of the post stops at 12, where the board begins. The back half goes on to 19
    // behind it.
    sign.Box({-1, 0, -3}, {1, 19, -2}, kDarkWood).Box({-1, 0, -2}, {1, 12, -1}, kDarkWood);
    return sign.Stamp(Signboard(std::to_string(number), kSnow, paint), {0, 12, 0});
}

/// An arch across the slide, at one unit a cell.
Model Gate(const std::string& words, Paint paint) {
    Model gate;
    // The pillars reach 40 below the origin and leave an opening 76 wide once mirrored.
    gate.Box({38, -40, -2}, {42, 27, 2}, Stripes(Axis::Y, paint, kSnow, 4)).Box({37, 27, -3}, {43, 29, 3}, kGold);
    gate.Box({39, 29, 0}, {40, 37, 1}, kSnow).Box({40, 33, 0}, {46, 37, 1}, paint);
    gate.Box({0, 22, -1}, {38, 26, 1}, Checker(kSnow, paint, 2)).Mirror();
    // Stamped after the mirroring, which would spoil the words.
    return gate.Stamp(Signboard(words, kSnow, paint.dark()), {0, 21, 2});
}

// The docks and gates come from one builder each and differ only in text and paint, so a change to
// Gate shows in five files.
const Recipe kSpeedCliff([](Output& out) {
    SaveBreakable(out, "cliff/dinghy.vox", Dinghy());
    SaveBreakable(out, "cliff/speedboat.vox", Speedboat());
    SaveBreakable(out, "cliff/duck.vox", Duck());
    SaveBreakable(out, "cliff/longship.vox", Longship());
    SaveBreakable(out, "cliff/bathtub.vox", Bathtub());
    SaveBreakable(out, "cliff/raft.vox", Raft());

    Save(out, "cliff/mine.vox", SeaMine());
    Save(out, "cliff/barrier.vox", SpikedBarrier());
    Save(out, "cliff/islet.vox", PalmIslet());
    Save(out, "cliff/buoy.vox", Buoy());
    Save(out, "cliff/saw.vox", SawBlade());
    Save(out, "cliff/arrow.vox", HintArrow());
    Save(out, "cliff/dock1.vox", DockSign(1, kRed));
    Save(out, "cliff/dock2.vox", DockSign(2, kBlue));
    Save(out, "cliff/dock3.vox", DockSign(3, kGreen));
    Save(out, "cliff/gate_start.vox", Gate("SPEED CLIFF", kRed));
    Save(out, "cliff/gate_500.vox", Gate("500", kViolet));
    Save(out, "cliff/gate_1000.vox", Gate("1000", kMagenta));
    Save(out, "cliff/gate_1500.vox", Gate("1500", kOrange));
    Save(out, "cliff/gate_jump.vox", Gate("JUMP", kBlue));
});

}  // namespace
}  // namespace rubble::forge
