// What stands between the machines of the trap fair: their desks, the gate, tents, stalls and the big wheel.
#include <string>

#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

/// Lettering in a frame of bulbs.
Model LitSign(std::string_view text, Paint board) {
    const Model letters = Text(text, kSnow);
    const Region face = letters.bounds().Grown({2, 2, 0});
    Model sign;
    // The order matters, as these share the same depth: the bulbs fill three cells around the
    // text, the board covers all but the outermost ring, and the letters replace part of the
    // board.
    sign.Box(face.Grown({1, 1, 0}), Checker(kGlow, kGold.dark())).Box(face, board).Stamp(letters);
    return sign.Box(Region{face.min - IVec3(1, 1, 1), face.max + IVec3(1, 1, -1)}, board.dark());
}

/// At a fifth of a unit a cell.
Figure Desk(std::string_view name, Paint paint) {
    Figure desk;
    // Cells are given in the desk's coordinates even for parts with a pivot of their own. The
    // lever, say, pivots at {3, 10, 0} and its rod starts right there.
    Model& stand = desk.Add("Stand", {});
    // The profile is in {z, y}: the top slopes from 12 at the back down to 9 at the front.
    stand.Prism(Axis::X, -7, 7, {{-4, 0}, {4, 0}, {4, 9}, {-4, 12}}, paint).Box({-8, 0, -5}, {8, 2, 5}, kCharcoal);
    stand.Box({-7, 4, 3}, {7, 6, 4}, Stripes(Axis::X, kYellow, kInk, 2)).Box({-5, 10, -2}, {-2, 13, 1}, kRed);
    // The sign stands aside, out of the view from the desk.
    stand.Box({21, 0, -6}, {23, 30, -4}, Stripes(Axis::Y, kSnow, paint, 3)).Box({8, 0, -7}, {25, 1, -3}, kCharcoal);
    stand.Stamp(LitSign(name, paint.dark()), {22, 32, -3});
    desk.Add("ReadyLamp", {-3, 12, 0}).RoundBox({-6, 10, -3}, {-1, 15, 2}, 2, kLime.light());
    desk.Add("Lever", {3, 10, 0}).Box({3, 10, -1}, {4, 16, 0}, kSilver).Box({2, 16, -2}, {5, 19, 1}, kRed);
    return desk;
}

Model Gate() {
    Model gate;
    gate.Box({30, 0, -3}, {36, 38, 3}, Stripes(Axis::Y, kRed, kSnow, 4)).Box({29, 0, -4}, {37, 3, 4}, kNavy);
    gate.Cone({33, 38, 0}, {33, 47, 0}, 5.5f, 0.8f, kBlue).Box({0, 30, -2}, {30, 32, 0}, kGold).Mirror();
    // The sign goes on after Mirror, which would otherwise copy half of the lettering back to
    // front. The notice and its texts keep to the same order.
    return gate.Stamp(LitSign("TRAP FAIR", kCrimson), {0, 34, 1});
}

Model Notice() {
    Model notice;
    notice.Box({-32, 14, -2}, {32, 39, 0}, kNavy).Box({24, 0, -3}, {27, 36, -2}, kWood).Mirror();
    notice.Stamp(Text("GRAB SOMETHING", kSnow), {0, 31, 0}).Stamp(Text("FEED A MACHINE", kSnow), {0, 24, 0});
    return notice.Stamp(Text("PRESS RUN", kYellow), {0, 17, 0});
}

Model Tent(Paint paint) {
    constexpr int kGores = 16;
    const Brush gores([paint](IVec3 cell, Paint) {
        // The turn runs from 0.5 to 1.5. Without the + 1 it would cross zero, where the cast
        // rounds from both sides, and two gores would merge into one wide one. The half cell
        // measures from the cell's centre.
        const float turn = std::atan2(cell.x + 0.5f, cell.z + 0.5f) / (2 * kPi) + 1;
        return static_cast<int>(turn * kGores) % 2 ? paint : kCream;
    });
    Model tent;
    tent.Tube({0, 0, 0}, {0, 12, 0}, 15, 2, gores).Cone({0, 12, 0}, {0, 25, 0}, 17, 1, gores);
    // The door has to reach from z = 10 to 16 to pass right through the wall, whose outer radius
    // is 15.
    tent.Prism(Axis::Z, 10, 16, {{-5, 0}, {5, 0}, {2, 11}, {-2, 11}}, kAir).Box({-1, 24, -1}, {0, 32, 0}, kIron);
    return tent.Box({0, 29, -1}, {5, 32, 0}, kYellow);
}

Model Stall(std::string_view goods, Paint paint) {
    Model stall;
    stall.Walls({-12, 0, -6}, {12, 7, 6}, Stripes(Axis::X, paint, kSnow, 2)).Box({-12, 7, -6}, {12, 8, 7}, kPaleWood);
    stall.Posts({{-12, 8, -6}, {12, 18, 6}}, kSnow).Box({-12, 8, -6}, {12, 18, -5}, paint.dark());
    stall.Prism(Axis::X, -13, 13, {{-7, 18}, {9, 18}, {9, 19}, {0, 22}, {-7, 22}}, Stripes(Axis::X, paint, kSnow, 2));
    // Four treats, three wide and five apart, start at -9, -4, 1 and 6, so the row is centred on
    // the counter.
    int x = -9;
    for (const Paint treat : {kPink, kYellow, kMint, kCoral}) {
        stall.Box({x, 8, 2}, {x + 3, 11, 5}, treat);
        x += 5;
    }
    return stall.Stamp(Signboard(goods, kSnow, paint.dark()), {0, 22, 0});
}

/// Two poles and a line of pennants, along x.
Model Bunting() {
    constexpr Paint kPennants[] = {kRed, kYellow, kBlue, kLime, kMagenta};
    Model bunting;
    bunting.Box({39, 0, -1}, {41, 36, 1}, kSnow).Box({38, 36, -2}, {42, 38, 2}, kGold);
    for (int i = 0; i < 6; ++i) {
        // The line sags like a parabola: y is 29, 29, 30, 31, 33 and 35. The last stretch would
        // end at 38, so `i / 5 * 3`, which is zero until i is 5, brings it down to 35, just under
        // the knob. It ends at x = 40, in the middle of the pole.
        const int x = 7 * i - 2, y = 29 + i * i / 4;
        bunting.Line({x, y, 0}, {x + 7, 29 + (i + 1) * (i + 1) / 4 - i / 5 * 3, 0}, kCream);
        // A wide box over a narrow one makes the taper. The first pennant spans x = -2 to 2, so it
        // is whole after mirroring.
        bunting.Box({x, y - 2, 0}, {x + 4, y, 1}, kPennants[i % 5])
            .Box({x + 1, y - 4, 0}, {x + 3, y - 2, 1}, kPennants[i % 5]);
    }
    return bunting.Mirror();
}

Figure BigWheel() {
    constexpr Paint kCabins[] = {kRed, kYellow, kTeal, kMagenta, kOrange, kBlue, kLime, kViolet};
    const Vec3 hub{0, 40, 0};
    Figure ride;
    Model& legs = ride.Add("Legs", {});
    legs.Prism(Axis::Z, -4, -2, {{0, 38}, {15, 0}, {19, 0}, {2, 42}, {0, 42}}, kNavy)
        .Box({0, 0, -6}, {21, 2, 6}, kSlate)
        .Mirror();
    // This reference is still drawn on after the cabins are added, so a part must stay in place
    // while Add makes others.
    Model& wheel =
        ride.Add("Wheel", hub).Tube(hub - kForward, hub, 30, 2, kSnow).Tube(hub - kForward, hub, 16, 1.5f, kPink);
    for (int i = 0; i < std::ssize(kCabins); ++i) {
        // Rounded to whole cells, because the cabin is stamped there. At 45 degrees 29 gives 20.5,
        // so that pin lies 21 cells up and 21 to the side.
        const Vec3 pin = glm::round(hub + Euler(0, 0, 45.0f * i) * kUp * 29.0f);
        wheel.Line(hub - kForward, pin - kForward, kSnow);
        Model cabin;
        cabin.Box({-3, -8, 0}, {3, -5, 5}, kCabins[i]).Posts({{-3, -5, 0}, {3, -2, 5}}, kSnow);
        cabin.Box({-4, -2, 0}, {4, -1, 6}, kCabins[i]).Box({-2, -1, 0}, {2, 0, 4}, kCabins[i]);
        // Each cabin is a part of its own that hangs from its pin, so it can be turned apart from
        // the wheel that carries it.
        ride.Add("Cabin" + std::to_string(i), pin, "Wheel").Stamp(cabin, pin);
    }
    // Drawn last, to cover the place where the spokes meet.
    wheel.Cylinder(hub - 2.0f * kForward, hub + kForward, 4, kGold);
    return ride;
}

const Recipe kFairground([](Output& out) {
    const std::pair<std::string, Paint> desks[] = {{"guillotine", kRed}, {"catapult", kTeal}, {"mixer", kMagenta},
                                                   {"freezer", kBlue},   {"zapper", kViolet}, {"crusher", kOrange},
                                                   {"express", kGreen},  {"mace", kPurple},   {"hammer", kRed}};
    for (const auto& [name, paint] : desks) {
        // The lower-case name is kept for the file; only this copy goes on the sign.
        std::string capitals = name;
        for (char& letter : capitals) letter = static_cast<char>(std::toupper(letter));
        Save(out, "traps/" + name + "_desk.vox", Desk(capitals, paint));
    }
    Save(out, "fair/gate.vox", Gate());
    Save(out, "fair/notice.vox", Notice());
    Save(out, "fair/bunting.vox", Bunting());
    Save(out, "fair/big_wheel.vox", BigWheel());
    SaveBreakable(out, "fair/tent_red.vox", Tent(kRed));
    SaveBreakable(out, "fair/tent_blue.vox", Tent(kBlue));
    SaveBreakable(out, "fair/stall_sweets.vox", Stall("SWEETS", kMagenta));
    SaveBreakable(out, "fair/stall_prizes.vox", Stall("PRIZES", kTeal));
});

}  // namespace
}  // namespace rubble::forge
