// The monster arena: its ramming cars, its stands and its floodlights.
#include "forge/models/coachwork.h"

namespace rubble::forge {
namespace {

/// The right half of an armoured car with a number on its door and nothing on its nose.
Model Armoured(Paint paint) {
    // Everything starts at x = 0, because SaveCar mirrors the finished half. A weapon added to the
    // result has to follow the same rule.
    Model car;
    car.Prism(Axis::X, 0, 12, {{-24, 4}, {-24, 15}, {8, 15}, {20, 13}, {20, 4}}, paint);
    car.Prism(Axis::X, 0, 10, {{-18, 15}, {-14, 22}, {0, 22}, {6, 15}}, paint);
    car.Box({0, 17, -18}, {11, 20, 6}, Over(Stripes(Axis::Z, kDarkGlass, kDarkGlass.dark(), 6)));
    // The door post is painted over the glass, so it comes after it. The racing stripe replaces
    // body paint alone and leaves the windows as they are. Mirrored, its 3 cells become 6.
    car.Box({8, 15, -9}, {10, 22, -6}, paint).Box({0, 12, -24}, {3, 22, 20}, Replacing(paint, kSnow));
    car.Box({0, 14, 9}, {5, 18, 16}, kSteel).Box({1, 15, 15}, {4, 17, 17}, kInk);
    car.Box({10, 14, -22}, {12, 23, -20}, kSilver).Box({11, 4, -8}, {13, 7, 8}, Stripes(Axis::Z, kYellow, kInk, 2));
    car.Box({0, 4, -26}, {12, 7, -24}, kIron).Box({6, 10, -24}, {11, 13, -23}, kCrimson);
    return car.Box({3, 22, -3}, {8, 24, -1}, kGlow);
}

Model Plough() {
    Model car = Armoured(kAmber);
    const Brush hazard = Stripes(Axis::X, kYellow, kInk, 3);
    return car.Prism(Axis::X, 0, 14, {{20, 3}, {20, 17}, {24, 17}, {23, 11}, {28, 3}}, hazard);
}

Model Tusker() {
    Model car = Armoured(kRed);
    car.Box({0, 4, 20}, {13, 13, 22}, kIron);
    // Two tusks on this half become four on the whole car.
    for (const float x : {3, 10}) car.Cone({x, 8, 21}, {x, 11, 29}, 3.2f, 1, kCream);
    return car;
}

Model Auger() {
    Model car = Armoured(kBlue);
    car.Box({0, 4, 20}, {12, 13, 21}, kIron);
    // The cone's axis lies on x = 0, so mirroring leaves a single drill and not a pair.
    return car.Cone({0, 10, 20}, {0, 10, 29}, 7, 1, Stripes(Axis::Z, kSilver, kSteel.dark(), 2));
}

Model Roller() {
    Model car = Armoured(kGreen);
    car.Box({11, 8, 18}, {13, 12, 25}, kIron);
    return car.Cylinder({0, 9, 24}, {11, 9, 24}, 5, Checker(kSilver, kIron, 3));
}

void SaveCar(Output& out, const std::string& name, Model half) {
    // Mirroring comes first, so the arches are cut from the whole car and the wreck is made from
    // the finished one.
    half.Mirror();
    for (const float axle : {-15, 13}) CutArches(half, axle, 5, 7);
    Save(out, "vehicles/" + name + ".vox", half);
    SaveWreck(out, name, half);
}

void AddFan(Model& stand, IVec3 seat) {
    constexpr Paint kShirts[] = {kRed, kYellow, kSky, kLime, kSnow, kMagenta, kOrange};
    constexpr Paint kSkins[] = {kFairSkin, kTanSkin, kDeepSkin};
    const auto pick = [](const auto& paints, IVec3 key) {
        // Turns a hash into an index: 0.57 gives 57, and 57 % 7 picks the second shirt. The key is
        // the seat itself, so the crowd doesn't change from one run to the next. The skin uses the
        // negated seat, which keeps it from following the shirt.
        return paints[static_cast<int>(Hash(key) * 100) % std::size(paints)];
    };
    stand.Box(seat, seat + IVec3(2, 2, 1), pick(kShirts, seat));
    stand.Box(seat + IVec3(0, 2, 0), seat + IVec3(2, 3, 1), pick(kSkins, -seat));
}

/// One of the sectors that make the ring, at a unit a cell. Its wall is just behind z = 0.
Model Stand(Paint team, std::string_view cheer) {
    constexpr int kTiers = 5, kWall = 9;
    Model stand;
    for (int tier = 0; tier < kTiers; ++tier) {
        // Each tier is 4 cells further back and 3 higher. Tier 0 starts at z = -2 with its floor
        // at 8 and reaches 21 to each side; tier 4 starts at -18 with its floor at 20 and reaches
        // 23. It ends at -22, where the back wall begins.
        const int front = -2 - 4 * tier, floor = kWall - 1 + 3 * tier, half = 21 + (tier + 1) / 2;
        stand.Box({-half, 0, front - 4}, {half, floor, front}, tier % 2 ? kSlate : kSlate.light());
        for (int x = -19; x < 19; x += 4) {
            // Odd tiers are shifted by 2, half the distance between seats, so fans look through
            // the gaps in the row before them.
            const IVec3 seat(x + tier % 2 * 2, floor, front - 2);
            // The length of the cheer is part of the key, so "SMASH" and "RAM IT" fill different
            // seats. Those with a hash of 0.8 or more stay empty.
            if (Hash(seat + static_cast<int>(cheer.size())) < 0.8f) AddFan(stand, seat);
        }
    }
    stand.Box({-21, 0, -2}, {21, kWall, 0}, team).Box({-21, 0, -2}, {21, 2, 0}, Stripes(Axis::X, kYellow, kInk, 3));
    stand.Stamp(Text(cheer, kSnow), {0, 3, 0}).Box({-24, 0, -24}, {24, 29, -22}, kSlate.dark());
    return stand.Box({-24, 29, -24}, {24, 30, -12}, Stripes(Axis::X, team, kCream, 6));
}

Model Floodlight() {
    Model mast;
    mast.Box({-1, 0, -1}, {1, 52, 1}, Stripes(Axis::Y, kSnow, kRed, 8)).Box({-7, 50, 0}, {7, 60, 2}, kCharcoal);
    // Lamps are 3 cells wide and 4 apart, which leaves a dark line between them.
    for (const int x : {-6, -2, 2}) {
        for (const int y : {51, 56}) mast.Box({x, y, 2}, {x + 3, y + 3, 3}, kGlow.lighter());
    }
    return mast;
}

/// Arrows that point along +z, one cell thick.
Model BoosterPad() {
    Model pad;
    pad.Box({-12, 0, -12}, {12, 1, 12}, kNavy.dark()).Walls({-12, 0, -12}, {12, 1, 12}, kCyan);
    // The outline's points are (x, z). The second arrow starts 9 cells after the first, which
    // leaves a gap of 5 between them along z.
    for (const float z : {-10, -1}) {
        pad.Prism(Axis::Y, 0, 1, {{-8, z}, {-8, z + 4}, {0, z + 11}, {8, z + 4}, {8, z}, {0, z + 7}}, kCyan.light());
    }
    return pad;
}

const Recipe kArena([](Output& out) {
    SaveCar(out, "plough", Plough());
    SaveCar(out, "tusker", Tusker());
    SaveCar(out, "auger", Auger());
    SaveCar(out, "roller", Roller());
    Save(out, "arena/stand_red.vox", Stand(kCrimson, "SMASH"));
    Save(out, "arena/stand_blue.vox", Stand(kBlue.dark(), "RAM IT"));
    Save(out, "arena/floodlight.vox", Floodlight());
    Save(out, "arena/booster.vox", BoosterPad());
});

}  // namespace
}  // namespace rubble::forge
