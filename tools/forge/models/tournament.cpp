// The flag match's forts, cover and flags. The flag and the grave are at an eighth of a unit a cell, the rest at half.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

const Brush kAshlar = Masonry(kConcrete, {4, 2});
const Brush kOldStone = Masonry(kStone, {4, 2});

/// A crown.
Model Emblem(Paint paint) { return Art({"..##..", "#.##.#", "#.##.#", "######", "######"}, {{'#', paint}}); }

/// A swallow-tailed cloth that hangs down from the origin, placed like a window.
Model Drape(Paint team, int length) {
    Model drape;
    // The notch, two cells wide and two high, is cut from the lower edge of the cloth, so the air
    // has to follow the fill.
    drape.Box({-4, -length, 0}, {4, 0, 1}, team).Box({-1, -length, 0}, {1, 2 - length, 1}, kAir);
    return drape.Box({-5, 0, 0}, {5, 1, 1}, kGold).Stamp(Emblem(kSnow), {0, -7, 1});
}

/// Merlons two cells wide around the top of `walls`.
void Crenellate(Model& model, Region walls, Paint paint) {
    const Brush merlons([=](IVec3 cell, Paint present) {
        // Measuring from `walls.min` keeps both remainders at zero or more and starts the pattern
        // with a merlon at the corner. A side also ends with one if its length is a multiple of
        // four plus two: in the gate's 42 cells, the last two are 40 and 41, with remainders 0 and
        // 1.
        const IVec3 at = cell - walls.min;
        return at.x % 4 < 2 && at.z % 4 < 2 ? paint : present;
    });
    model.Walls(walls.Layers(walls.max.y, walls.max.y + 2), merlons, 2);
}

Model Tower(Paint team) {
    const Region shaft{{-7, 0, -7}, {7, 26, 7}};
    // `Layers` takes heights of the model, not offsets into the region: the team's band below is
    // layer 27 of a gallery that begins at 26.
    const Region gallery = shaft.Grown({2, 0, 2}).Layers(26, 29);
    const Region lookout = shaft.Layers(29, 35);
    Model tower;
    tower.Walls(shaft, kAshlar, 2).Walls(shaft.Grown({1, 0, 1}).Layers(0, 3), kStone, 2);
    tower.Box(gallery, kStone).Box(gallery.Layers(27, 28), team).Posts(lookout, kDarkWood, 2);
    tower.Stamp(Roof(lookout, {.tiles = team, .rise = 2}));
    for (const Side side : kFourSides) Fit(tower, shaft, side, Drape(team, 13), 23);
    return tower;
}

Model Rampart(Paint team) {
    const Region wall{{-15, 0, -1}, {15, 11, 1}};
    Model rampart;
    rampart.Box(wall, kAshlar).Box(wall.Grown({0, 0, 1}).Layers(0, 2), kStone).Box(wall.Layers(9, 10), team);
    Crenellate(rampart, wall, kStone);
    for (const int x : {-8, 6}) rampart.Box({x, 5, -1}, {x + 2, 8, 1}, kAir);
    return rampart;
}

Model Gate(Paint team) {
    const Region house{{-21, 0, -3}, {21, 26, 3}};
    Model gate;
    gate.Box(house, kAshlar).Box(house.Layers(0, 2), kStone).Box(house.Layers(24, 25), team);
    // Both boxes start at y -8, so the rounding of their lower corners ends below the ground and
    // the arch comes down straight. They reach z -12 and 12 to keep the rounding of their ends
    // outside a wall only six cells deep. The air is two cells narrower on each side and two
    // lower, and comes second, which leaves a surround of that width.
    gate.RoundBox({-13, -8, -12}, {13, 20, 12}, 7, Over(team)).RoundBox({-11, -8, -12}, {11, 18, 12}, 6, kAir);
    Crenellate(gate, house, kStone);
    for (const Side side : {Side::Front, Side::Back}) {
        gate.Stamp(Emblem(kGold), OnWall(house, side, 0, 19), side);
        // At 17 from the middle the cloth covers 13 to 21, which just fits between the surround of
        // the arch and the end of the wall.
        Fit(gate, house, side, Drape(team, 14), 22, {-17, 17});
    }
    return gate;
}

Model Hall(Paint team) {
    const Region walls{{-30, 0, -8}, {30, 22, 8}};
    Model hall;
    hall.Walls(walls, kAshlar).Walls(walls.Layers(0, 2), kStone).Walls(walls.Layers(20, 21), team);
    hall.Stamp(Roof(walls, {.tiles = team, .gable = kConcrete, .rise = 2}));
    Fit(hall, walls, Side::Front, Doorway({.size = {10, 14}, .frame = kStone, .leaf = team, .arch = 3}), 0);
    Fit(hall, walls, Side::Front, Window({.size = {4, 8}, .frame = kStone, .glass = kGlow}), 8, {-23, 23});
    Fit(hall, walls, Side::Front, Drape(team, 14), 18, {-13, 13});
    return hall;
}

Model Standard(Paint team) {
    Model standard;
    standard.Box({-2, 0, -2}, {2, 2, 2}, kStone).Box({-1, 2, -1}, {1, 24, 1}, kDarkWood);
    standard.Box({-1, 24, -1}, {1, 26, 1}, kGold).Stamp(Drape(team, 12), {0, 22, 1});
    return standard.Stamp(Drape(team, 12), {0, 22, -1}, Side::Back);
}

/// Pointed stakes, taller than a player, with a band of the team's paint.
Model Palisade(Paint team) {
    Model palisade;
    for (int stake = 0; stake < 10; ++stake) {
        const int x = 2 * stake - 10;
        // This groups as (stake * 2) % 3, so the heights go 9, 11, 10 and round again. Even the
        // lowest stays above the team's band, which ends at 8.
        const int height = 9 + stake * 2 % 3;
        palisade.Box({x, 0, -1}, {x + 2, height, 1}, stake % 2 ? kWood : kWood.light());
        palisade.Dot({x, height, 0}, kPaleWood);
    }
    return palisade.Box({-10, 6, -1}, {10, 8, 1}, team).Box({-10, 2, -2}, {10, 3, 2}, Behind(kDarkWood));
}

/// Low enough to shoot over, at a quarter of a unit a cell.
Model Sandbags() {
    constexpr int kBag = 8;
    Model bags;
    for (int row = 0; row < 3; ++row) {
        const int count = 5 - row;
        for (int bag = 0; bag < count; ++bag) {
            // The rows hold 5, 4 and 3 bags and start at x -20, -16 and -12, each half a bag
            // further in. They are 3 cells apart but a bag is 4 high, so each row sinks one cell
            // into the row below.
            const IVec3 corner{bag * kBag - count * kBag / 2, 3 * row, -3};
            bags.RoundBox(corner, corner + IVec3(kBag, 4, 6), 2, (bag + row) % 2 ? kSand.dark() : kSand);
        }
    }
    return bags;
}

/// What is left of a wall with a window in it.
Model Ruin() {
    Model ruin;
    ruin.Prism(Axis::Z, -1, 2, {{-16, 0}, {-16, 17}, {-9, 19}, {-1, 16}, {4, 11}, {11, 10}, {16, 4}, {16, 0}},
               kOldStone);
    // The hole stops at y 13, where the broken outline is still above 16, so a lintel is left over
    // it.
    ruin.Box({-16, 0, -5}, {-13, 12, -1}, kOldStone).RoundBox({-10, 4, -6}, {-3, 13, 6}, 2, kAir);
    return ruin.CoatSide(Side::Top, Patches(kStone.light(), kOlive, 3, 0.55f));
}

/// A golden cup on a plinth that hides each base from the other.
Model Trophy() {
    Model trophy;
    trophy.Box({-11, 0, -11}, {11, 2, 11}, kStone).Walls({{-9, 2, -9}, {9, 12, 9}}, kAshlar, 3);
    trophy.Box({-10, 12, -10}, {10, 14, 10}, kStone).Box({-5, 14, -5}, {5, 16, 5}, kGold.dark());
    trophy.Box({-2, 16, -2}, {2, 22, 2}, kGold).Cone({0, 21, 0}, {0, 27, 0}, 3, 8, kGold);
    trophy.Tube({0, 27, 0}, {0, 34, 0}, 8, 2, kGold).Tube({0, 34, 0}, {0, 35, 0}, 9, 3, kGold.light());
    trophy.Box({7, 31, -1}, {13, 33, 1}, kGold).Box({11, 26, -1}, {13, 31, 1}, kGold);
    // One handle is drawn, on the +x side, and `Mirror` makes the other. Everything before it is
    // symmetric and keeps its shape.
    trophy.Box({5, 24, -1}, {13, 26, 1}, kGold).Mirror();
    for (const Side side : kFourSides) trophy.Stamp(Emblem(kGold), Facing(side, {0, 5, 9}), side);
    return trophy;
}

/// The cloth is a chain of parts, Cloth1 to Cloth3, that flies along +x.
Figure Flag(Paint team) {
    constexpr int kFold = 12, kHem = 38, kTop = 62;
    Figure flag;
    flag.Add("Pole", {}).Box({-1, 0, -1}, {1, 64, 1}, kSnow).RoundBox({-2, 64, -2}, {2, 68, 2}, 2, kGold);
    Model cloth;
    cloth.Prism(Axis::Z, 0, 1, {{1, kHem}, {1, kTop}, {37, kTop}, {28, 50}, {37, kHem}}, team);
    cloth.Prism(Axis::Z, 0, 1, {{6, 50}, {14, 58}, {22, 50}, {14, 42}}, kSnow);
    std::string parent = "Pole";
    for (int fold = 0; fold < 3; ++fold) {
        const int x = 1 + fold * kFold;
        const std::string name = "Cloth" + std::to_string(fold + 1);
        // The cloth is painted whole and then shared out, because its diamond runs from x 6 to 22
        // and crosses the cut at 13. The brush refers to `cloth`, so it must be used while that
        // exists.
        const Brush copy([&](IVec3 cell, Paint) { return cloth[cell]; });
        // Each part turns about its edge nearest the pole, at half the depth of the cloth.
        // `std::exchange` passes on the previous name and stores this one, so the parents are
        // Pole, Cloth1 and Cloth2.
        flag.Add(name, {x, kHem, 0.5f}, std::exchange(parent, name)).Box({x, kHem, 0}, {x + kFold, kTop, 1}, copy);
    }
    return flag;
}

Model Grave(Paint team) {
    Model grave;
    grave.RoundBox({-7, -2, 0}, {7, 2, 18}, 2, kSoil).Box({-9, 0, -4}, {9, 2, 2}, kStone.dark());
    // The box is far deeper than the headstone so that its rounding in z, five cells at each end,
    // falls outside the slice from -3 to 1 that the brush paints. What is left is a flat slab with
    // a round top. The test on y keeps the brush off the plinth, which ends at 2.
    grave.RoundBox({-7, -4, -8}, {7, 20, 6}, 5, Brush([](IVec3 cell, Paint present) {
                       return cell.y >= 2 && cell.z >= -3 && cell.z < 1 ? kConcrete : present;
                   }));
    return grave.Stamp(Emblem(team), {0, 10, 1}).Stamp(Emblem(team), {0, 10, -3}, Side::Back);
}

void SaveTeam(Output& out, const std::string& name, Paint team) {
    const std::string prefix = "tournament/" + name;
    SaveBreakable(out, prefix + "_tower.vox", Tower(team));
    SaveBreakable(out, prefix + "_rampart.vox", Rampart(team));
    SaveBreakable(out, prefix + "_gate.vox", Gate(team));
    SaveBreakable(out, prefix + "_hall.vox", Hall(team));
    SaveBreakable(out, prefix + "_standard.vox", Standard(team));
    SaveBreakable(out, prefix + "_palisade.vox", Palisade(team));
    Save(out, prefix + "_flag.vox", Flag(team));
    Save(out, prefix + "_grave.vox", Grave(team));
}

const Recipe kTournament([](Output& out) {
    SaveTeam(out, "blue", kBlue);
    SaveTeam(out, "red", kRed);
    SaveBreakable(out, "tournament/sandbags.vox", Sandbags());
    SaveBreakable(out, "tournament/ruin.vox", Ruin());
    SaveBreakable(out, "tournament/trophy.vox", Trophy());
});

}  // namespace
}  // namespace rubble::forge
