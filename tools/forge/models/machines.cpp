// Vehicles on tracks and in the air. The empty parts of each mark its muzzles and nozzles.
#include "forge/models/coachwork.h"

namespace rubble::forge {
namespace {

/// Two tracks on "Hull", and a part named "Roller..." for each pair of wheels inside them.
void AddTracks(Figure& machine, int rollers) {
    constexpr int kSpacing = 10;
    // Half the distance between the first and the last wheel, so that the wheels lie evenly about
    // z 0. Five rollers give 20 and wheels at -20, -10, 0, 10 and 20; four give 15 and wheels at
    // -15, -5, 5 and 15.
    const int reach = (rollers - 1) * kSpacing / 2;
    // True for points nearer than `radius` to the line that joins the end wheels at height 6.
    // Clamping the z distance to zero between those wheels makes the upper and lower runs flat and
    // leaves half circles at the ends.
    const auto loop = [&](float radius) {
        return [=](Vec3 p) { return Length(Vec2(std::max(std::abs(p.z) - reach, 0.0f), p.y - 6)) < radius; };
    };
    const Region track{{10, 0, -reach - 6}, {17, 12, reach + 6}};
    machine["Hull"].Fill(track, loop(6.1f), Stripes(Axis::Z, kInk.light(), kCharcoal, 2));
    // Hollows the loop from x 13 outwards, which leaves the tread and a solid plate at x 10 to 13.
    // Mirror works on the whole Hull and not just on the track: half a hull drawn before this call
    // is completed by it, and anything lopsided has to be drawn after it.
    machine["Hull"].Fill({{13, 0, track.min.z}, track.max}, loop(4.6f), kAir).Mirror();
    for (int i = 0; i < rollers; ++i) {
        const int z = i * kSpacing - reach;
        // The pivot lies on the axle. Mirror below puts the opposite wheel into the same part, so
        // the two turn together.
        Model& roller = machine.Add("Roller" + std::to_string(i), Vec3(0, 6, z));
        roller.Cylinder({13, 6, z}, {16, 6, z}, 4.2f, kSteel).Box({15, 3, z - 1}, {16, 9, z + 1}, kIron);
        roller.Box({15, 5, z - 3}, {16, 7, z + 3}, kIron).Box({16, 5, z - 1}, {17, 7, z + 1}, kSilver).Mirror();
    }
}

Figure Tank() {
    const Brush camouflage = Patches(kOlive, kOlive.darker(), 9, 0.35f);
    Figure tank;
    Model& hull = tank.Add("Hull", {});
    // For Axis::X the points of a prism are {z, y}. All of the hull is drawn at x 0 and above, and
    // becomes whole when AddTracks mirrors it.
    hull.Prism(Axis::X, 0, 10, {{-22, 4}, {-26, 10}, {-26, 13}, {28, 13}, {28, 10}, {22, 4}}, kOlive.dark());
    hull.Prism(Axis::X, 0, 17, {{-27, 12}, {-25, 17}, {16, 17}, {28, 13}, {28, 12}}, camouflage);
    hull.Box({0, 17, -23}, {9, 18, -15}, Stripes(Axis::Z, kInk, kIron)).Cylinder({3, 15, -28}, {13, 15, -28}, 3, kRust);
    hull.Box({12, 15, 21}, {15, 17, 24}, kIron)
        .Box({12, 15, 24}, {15, 17, 25}, kGlow)
        .Box({12, 17, -20}, {16, 20, -8}, kWood);
    AddTracks(tank, 5);

    Model& turret = tank.Add("Tower", {0, 22, 0});
    turret.Cylinder({0, 17, 0}, {0, 18, 0}, 9, kInk).RoundBox({-11, 18, -13}, {11, 27, 11}, 3, camouflage);
    turret.Cylinder({4, 27, -4}, {4, 29, -4}, 4, kOlive.light()).Box({3, 29, -5}, {5, 30, -3}, kIron);
    turret.Box({-7, 27, 3}, {-3, 29, 6}, kIron)
        .Box({-7, 27, 6}, {-3, 29, 7}, kCyan)
        .Box({-8, 20, -16}, {8, 25, -13}, kSand.dark());
    turret.Box({-9, 26, -10}, {-8, 38, -9}, kInk).Box({-9, 35, -14}, {-8, 38, -10}, kOrange);
    const Model chevron = Art({"..yy..", ".yyyy.", "yy..yy", "y....y"}, {{'y', kYellow}});
    // The sides of the tower lie at x 11 and -11, so these stamps have to move along if its box
    // changes width.
    turret.Stamp(chevron, {11, 21, 0}, Side::Right).Stamp(chevron, {-11, 21, 0}, Side::Left);

    // Barrel hangs from Tower, and Muzzle from Barrel, so turning the tower carries both along.
    // The pivot does not shift the drawing: every shape keeps the coordinates of the whole tank.
    // The muzzle floats 5 cells ahead of the barrel's end at z 43.
    Model& barrel = tank.Add("Barrel", {0, 22, 10}, "Tower");
    barrel.RoundBox({-5, 19, 9}, {5, 26, 15}, 2, kOlive.dark()).Cylinder({0, 22, 15}, {0, 22, 38}, 2, kOlive);
    barrel.Cylinder({0, 22, 24}, {0, 22, 28}, 2.9f, kOlive.dark()).Cylinder({0, 22, 38}, {0, 22, 43}, 2.9f, kIron);
    barrel.Box({-1, 21, 42}, {1, 23, 43}, kInk);
    tank.Add("Muzzle", {0, 22, 48}, "Barrel");
    return tank;
}

Figure Excavator() {
    Figure digger;
    Model& hull = digger.Add("Hull", {});
    hull.Box({0, 4, -14}, {10, 11, 14}, kCharcoal).Cylinder({0, 11, 0}, {0, 14, 0}, 9, kIron);
    // Has to come before the cab, which stands on one side only and would be mirrored too. `hull`
    // is used again after the rollers are added, so this relies on Add leaving references to
    // earlier parts valid.
    AddTracks(digger, 4);
    hull.RoundBox({-15, 14, -24}, {15, 25, 12}, 2, kAmber).Box({-15, 14, -24}, {15, 25, -19}, Over(kCharcoal));
    hull.Box({-15, 16, -24}, {15, 19, -23}, Over(Stripes(Axis::X, kYellow, kInk, 3)));
    hull.Box({14, 18, -15}, {15, 23, -3}, Stripes(Axis::Z, kInk, kAmber)).Box({8, 25, -16}, {10, 33, -14}, kIron);
    const Region cab{{-15, 25, -5}, {1, 38, 12}};
    // Layers takes heights of the model and not of the region: the roof fills y 37 to 39 and rises
    // one cell above the cab.
    hull.Box(cab, kDarkGlass).Edges(cab, kAmber).Box(cab.Layers(37, 39), kAmber).Box({-9, 39, 0}, {-6, 42, 3}, kOrange);
    hull.Box({-13, 39, 9}, {-10, 41, 12}, kGlow).Box({-4, 39, 9}, {-1, 41, 12}, kGlow);

    Model& boom = digger.Add("Boom", {6, 24, 6});
    boom.Prism(Axis::X, 3, 9, {{2, 24}, {14, 45}, {33, 49}, {34, 43}, {19, 38}, {9, 22}}, kAmber);
    boom.Cylinder({6, 22, 14}, {6, 32, 18}, 1.6f, kCharcoal).Cylinder({6, 32, 18}, {6, 40, 21}, 1, kSilver);
    // This pin lies at y 46 and z 31, the same as the pivot of the stick. The stick's own pin at y
    // 20 and z 42 is likewise the pivot of the shovel. Move a pin and its pivot together, or the
    // joint comes apart when it bends.
    boom.Cylinder({2, 46, 31}, {10, 46, 31}, 2, kIron);
    Model& stick = digger.Add("Stick", {6, 46, 31}, "Boom");
    stick.Prism(Axis::X, 4, 8, {{26, 53}, {34, 51}, {44, 20}, {40, 19}}, kAmber.dark());
    stick.Cylinder({6, 45, 38}, {6, 24, 45}, 1, kSilver).Cylinder({3, 20, 42}, {9, 20, 42}, 2, kIron);
    Model& shovel = digger.Add("Shovel", {6, 20, 42}, "Stick");
    shovel.Prism(Axis::X, -1, 13, {{39, 19}, {46, 19}, {49, 13}, {46, 7}, {35, 7}}, kIron);
    // One cell narrower on each side than the iron, so side walls remain. It also reaches past the
    // iron towards lower z, which opens the shovel on the side that faces the machine.
    shovel.Prism(Axis::X, 0, 12, {{36, 18}, {45, 17}, {47, 13}, {45, 8}, {33, 8}}, kAir);
    for (const int x : {-1, 3, 7, 11}) shovel.Box({x, 7, 32}, {x + 2, 8, 35}, kSilver);
    return digger;
}

/// A part with two blades.
void AddRotor(Figure& helicopter, std::string name, int height, Side turned) {
    Model blade;
    blade.Box({2, 0, -2}, {34, 1, 1}, kCharcoal)
        .Box({29, 0, -2}, {34, 1, 1}, kYellow)
        .Box({0, 0, -2}, {2, 2, 2}, kSteel);
    Model pair;
    // The blade lies at z -2 to 1, off the centre line, so the second one is the first turned to
    // the back.
    pair.Stamp(blade).Stamp(blade, {}, Side::Back);
    helicopter.Add(std::move(name), Vec3(0, height, 0)).Stamp(pair, {0, height, 0}, turned);
}

Figure Helicopter() {
    Figure helicopter;
    Model& hull = helicopter.Add("Hull", {});
    hull.RoundBox({-10, 5, -14}, {10, 24, 14}, 6, kOrange).Ball({0, 13, 10}, {10, 8, 13}, kOrange);
    // Over recolours cells that are already filled, so this big box paints the underside up to y
    // 10 and adds nothing. Body, nose and tail have to be there first.
    hull.Cone({0, 18, -10}, {0, 20, -44}, 5, 2, kOrange).Box({-11, 4, -46}, {11, 10, 24}, Over(kSnow));
    for (const int z : {-26, -34}) hull.Box({-6, 12, z}, {6, 26, z + 4}, Over(kSnow));
    // The orange bar goes on after the glass and divides it into two panes.
    hull.Box({-10, 14, 8}, {10, 22, 24}, Over(kDarkGlass)).Box({-1, 14, 8}, {1, 24, 24}, Over(kOrange));
    hull.Box({-10, 14, -5}, {10, 20, 5}, Over(kDarkGlass)).Box({-2, 10, 21}, {2, 12, 23}, kGlow);
    hull.RoundBox({-5, 23, -11}, {5, 27, 6}, 2, kSnow)
        .Box({-1, 27, -1}, {1, 33, 1}, kIron)
        .Box({2, 24, -13}, {4, 26, -10}, kInk);
    hull.Box({0, 19, -41}, {10, 20, -35}, kOrange)
        .Prism(Axis::X, 10, 11, {{-42, 15}, {-43, 27}, {-39, 27}, {-34, 19}}, kSnow);
    hull.Box({8, 0, -14}, {10, 1, 16}, kIron).Box({8, 1, 15}, {10, 3, 17}, kIron);
    for (const int z : {-8, 8}) hull.Line({8, 1, z}, {6, 6, z}, kIron);
    hull.Box({9, 10, -4}, {15, 11, 2}, kCharcoal).Cylinder({14, 8, -5}, {14, 8, 6}, 2.2f, kSlate);
    hull.Box({13, 7, 6}, {15, 9, 13}, kInk).Mirror();

    // The mast reaches from y 27 to 33 and so passes through both hubs. Turning the upper pair to
    // the right sets it across the lower one.
    AddRotor(helicopter, "LowerRotor", 28, Side::Front);
    AddRotor(helicopter, "UpperRotor", 32, Side::Right);
    Model& tail = helicopter.Add("TailRotor", {0, 20, -45});
    tail.Box({-7, 19, -46}, {7, 21, -45}, kYellow)
        .Box({-1, 13, -46}, {1, 27, -45}, kCharcoal)
        .Box({-1, 19, -47}, {1, 21, -44}, kSteel);
    helicopter.Add("MuzzleL", {-14, 8, 18});
    helicopter.Add("MuzzleR", {14, 8, 18});
    return helicopter;
}

/// The cockpit is above the origin.
Figure Jet() {
    Figure jet;
    Model& hull = jet.Add("Hull", {});
    hull.Cylinder({0, 12, -44}, {0, 12, 6}, 5.2f, kSnow).Cone({0, 12, 6}, {0, 11, 28}, 5.2f, 0.8f, kSnow);
    hull.Box({-4, 6, 20}, {4, 16, 29}, Over(kNavy))
        .Box({-1, 16, -44}, {1, 18, -6}, kBlue)
        .Ball({0, 16, 1}, {3.6f, 4.4f, 10}, kDarkGlass);
    hull.Box({-4, 15, -2}, {4, 21, -1}, Over(kSnow));
    hull.RoundBox({2, 8, -44}, {10, 15, -8}, 2, kSilver).Box({6, 9, -9}, {9, 14, -8}, kInk);
    hull.Cylinder({5, 11, -49}, {5, 11, -44}, 3.4f, kIron).Cylinder({5, 11, -49}, {5, 11, -48}, 2.2f, kOrange);
    // For Axis::Y the points are {x, z}: the front edge of the wing runs back from z -10 at x 9 to
    // z -32 at the tip.
    hull.Prism(Axis::Y, 11, 13, {{9, -10}, {32, -32}, {32, -38}, {9, -35}}, kBlue);
    hull.Box({22, 11, -40}, {25, 13, -10}, Over(kSnow)).Box({25, 11, -40}, {28, 13, -10}, Over(kRed));
    hull.Prism(Axis::Y, 12, 13, {{9, -39}, {19, -47}, {19, -51}, {9, -48}}, kBlue)
        .Prism(Axis::Y, 12, 13, {{4, 10}, {10, 3}, {4, 2}}, kBlue);
    hull.Prism(Axis::X, 7, 9, {{-32, 15}, {-43, 29}, {-48, 29}, {-45, 15}}, kBlue)
        .Box({7, 25, -49}, {9, 29, -36}, Over(kRed));
    hull.Cylinder({16, 9, -30}, {16, 9, -14}, 2, kSteel).Box({15, 8, -14}, {17, 10, -12}, kRed);
    hull.Box({0, 4, 9}, {1, 8, 10}, kSteel).Cylinder({0, 2, 10}, {1, 2, 10}, 2.2f, kInk);
    hull.Box({7, 3, -29}, {8, 9, -27}, kSteel).Cylinder({8, 3, -28}, {10, 3, -28}, 3, kInk).Mirror();
    // The factor x gives both sides the same distance from the middle. The nozzles sit at the rear
    // end of the engines, at z -49.
    for (const auto& [side, x] : {std::pair("L", -1), std::pair("R", 1)}) {
        jet.Add(std::string("Muzzle") + side, Vec3(16 * x, 9, 2));
        jet.Add(std::string("Nozzle") + side, Vec3(5 * x, 11, -49));
    }
    return jet;
}

/// With a way in at the front and at the back.
Model Basket() {
    const Region basket{{-15, 0, -15}, {15, 12, 15}};
    Model model;
    model.Walls(basket, Checker(kWood, kPaleWood, 3), 2).Walls(basket.Layers(12, 13), kDarkWood, 2);
    // The air cuts through walls and rim at both ends, down to y 0. The floor is laid afterwards,
    // or the cut would split it.
    model.Box({-7, 0, -15}, {7, 13, 15}, kAir).Box(basket.Layers(0, 2), Stripes(Axis::X, kWood, kWood.dark(), 3));
    model.Line({14, 13, 14}, {9, 44, 9}, kCream.dark()).Line({9, 32, 9}, {2, 32, 2}, kIron);
    // Ropes, bars and bags are drawn in one quarter, and the two mirrors make four of each. The
    // burner in the middle follows.
    model.RoundBox({15, 4, 5}, {18, 10, 10}, 2, kSand).Mirror(Axis::Z).Mirror();
    return model.Tube({0, 30, 0}, {0, 35, 0}, 3.2f, 1.5f, kCopper).Cylinder({0, 29, 0}, {0, 31, 0}, 2, kIron);
}

/// Shown at 0.5 units a cell, with its mouth on the origin.
Model Envelope() {
    constexpr int kGores = 12;
    const Brush gores([](IVec3 cell, Paint) {
        constexpr Paint kColors[] = {kRed, kCream, kAmber, kCream, kTeal, kCream};
        // Adding 1 keeps the turn positive, between 0.5 and 1.5, so the cast rounds down and the
        // remainder is a valid index. Cell {0, 0} gives 1.125 turns, times 12 is 13.5, and 13 % 6
        // picks colour 1, cream. The number of gores has to stay a multiple of the six colours, or
        // the pattern breaks where the angle wraps round at the back.
        const float turn = std::atan2(cell.x + 0.5f, cell.z + 0.5f) / (2 * kPi) + 1;
        return kColors[static_cast<int>(turn * kGores) % std::size(kColors)];
    });
    Model envelope;
    // At y 18 the ball is 17 * sqrt(1 - (8 / 16)^2), about 14.7 cells in radius, which meets the
    // 14.8 of the cone without a visible step.
    envelope.Ball({0, 26, 0}, {17, 16, 17}, gores).Cone({0, 0, 0}, {0, 18, 0}, 5.5f, 14.8f, gores);
    return envelope.Cylinder({0, 0, 0}, {0, 2, 0}, 7, Over(kNavy)).Cylinder({0, 0, 0}, {0, 5, 0}, 4.2f, kAir);
}

const Recipe kMachines([](Output& out) {
    // The wreck is made from all the parts merged into one model, and takes the bare name instead
    // of the path.
    const auto save = [&](const std::string& name, const Figure& figure) {
        Save(out, "vehicles/" + name + ".vox", figure);
        SaveWreck(out, name, figure.Merged());
    };
    // The face is made from the part named "Hull", so a figure passed here needs one.
    const auto saveWithFace = [&](const std::string& name, Figure figure, FacePlace face) {
        save(name, figure);
        SaveEvilFace(out, name, figure["Hull"], face);
    };
    saveWithFace("tank", Tank(), {12, 6});
    saveWithFace("excavator", Excavator(), {29, 17, -7});
    saveWithFace("helicopter", Helicopter(), {15, 8});
    save("jet", Jet());
    Save(out, "vehicles/basket.vox", Basket());
    SaveWreck(out, "basket", Basket());
    SaveBreakable(out, "vehicles/envelope.vox", Envelope());
});

}  // namespace
}  // namespace rubble::forge
