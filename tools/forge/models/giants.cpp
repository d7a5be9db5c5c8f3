// The arena's two monsters, at a unit a cell. Each part is a file of its own, drawn where it belongs on the body.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// A part's name becomes its file's name, so renaming a part moves its file: "Torso" of "slagjaw"
// goes to "giants/slagjaw/Torso.vox".
void SaveParts(Output& out, const std::string& name, const Figure& giant) {
    for (const Figure::Part& part : giant.parts()) Save(out, "giants/" + name + "/" + part.name + ".vox", part.model);
}

/// Makes room in each part for those after it, so that no two share a cell.
Figure Fitted(Figure giant) {
    const auto& parts = giant.parts();
    // The order of adding parts decides who keeps a shared cell: the later part wins. Slagjaw's
    // leg rises to y 24 while the torso starts at 22, so the torso gives up what the leg fills in
    // layers 22 and 23.
    for (auto later = parts.begin(); later != parts.end(); ++later) {
        for (auto earlier = parts.begin(); earlier != later; ++earlier) {
            // `earlier` stops short of `later`, so the model being cut is not the one being
            // walked.
            Model& socket = giant[earlier->name];
            later->model.ForEach([&](IVec3 cell, Paint) { socket.Dot(cell, Over(kAir)); });
        }
    }
    return giant;
}

/// Paints all that lies deeper than two cells, which only a wound shows.
void FillInside(Model& part, const Brush& flesh) {
    constexpr int kSkin = 2;
    // The walk and its tests read a copy, so painting `part` cannot disturb them.
    const Model whole = part;
    whole.ForEach([&](IVec3 cell, Paint) {
        // Looks two cells both ways along one axis. In a row of ten solid cells, 0 to 9, cells 2
        // to 7 pass, while cell 1 fails because -1 is empty. A part under five cells thick in some
        // direction gets no flesh there.
        const auto covers = [&](IVec3 step) { return whole[cell + step].solid() && whole[cell - step].solid(); };
        if (covers({kSkin, 0, 0}) && covers({0, kSkin, 0}) && covers({0, 0, kSkin})) part.Dot(cell, flesh);
    });
}

Figure Finished(Figure giant, const Brush& flesh) {
    for (const Figure::Part& part : giant.parts()) FillInside(giant[part.name], flesh);
    // Flesh goes in before the sockets are cut. The other way round, the cells around a socket
    // would count as skin, and a missing part would bare hide instead of flesh.
    return Fitted(std::move(giant));
}

/// Twelve cells across, glaring from below a lid that slants towards the nose.
void AddEye(Model& eye, IVec3 center, Paint white, Paint iris, Paint lid) {
    eye.RoundBox(center - 6, center + 6, 4.5f, white);
    eye.Cylinder(center + IVec3(0, -1, 0), center + IVec3(0, -1, 7), 3.4f, Over(iris));
    eye.Box(center + IVec3(-1, -4, 0), center + IVec3(1, 2, 7), Over(kInk));
    // Written for the right eye, whose nose side is towards lower x. The lid starts 2.5 above the
    // center, but 0.5 above it five cells nearer the nose and 4.5 above it five cells farther out.
    // The z test gives the back of the eyeball the lid's paint too.
    const auto isLid = [&](Vec3 p) { return p.y - center.y > 2.5f + 0.4f * (p.x - center.x) || p.z < center.z - 2; };
    eye.Fill({center - 6, center + 6}, isLid, Over(lid));
}

/// A horned brute of cooled rock, molten inside.
Figure Slagjaw() {
    constexpr Paint kRock{0x6a5a9e}, kPlate{0x3f3868};
    const Brush hide = Patches(kRock, kRock.dark(), 7);
    Figure giant;

    Model& torso = giant.Add("Torso", {});
    torso.RoundBox({0, 22, -10}, {18, 36, 10}, 4, hide).RoundBox({-8, 22, -10}, {8, 36, 10}, 4, hide);
    // The last box empties the half below x 0. The details that follow are placed for the right
    // side, and Mirror at the end brings the left half back with them.
    torso.RoundBox({-21, 32, -13}, {21, 54, 12}, 7, hide).Box({-22, 0, -20}, {0, 60, 20}, kAir);
    torso.RoundBox({0, 42, 8}, {16, 52, 14}, 3, kPlate);
    torso.Box({0, 26, 4}, {11, 41, 14}, Over(Stripes(Axis::Y, kOrange, kPlate, 2)));
    torso.Cylinder({0, 43, 8}, {0, 43, 15}, 5.5f, kInk.light()).Cylinder({0, 43, 8}, {0, 43, 16}, 3.6f, kYellow);
    for (const float y : {30, 39, 48}) torso.Cone({7, y, -9}, {10, y + 6, -22}, 4.5f, 1, kAmber);
    torso.Mirror();

    Model& leg = giant.Add("LegR", {});
    leg.RoundBox({4, 3, -6}, {18, 24, 6}, 3, hide).RoundBox({3, 0, -7}, {19, 6, 10}, 2, kPlate);
    leg.RoundBox({6, 12, 3}, {16, 20, 9}, 2, kPlate).Box({3, 8, -7}, {19, 10, 7}, Over(kOrange));
    // Along Axis::X a profile point is z, then y. A toe is five cells high at z 9 and runs out at
    // z 15.
    for (const int x : {4, 9, 14}) leg.Prism(Axis::X, x, x + 4, {{9, 0}, {9, 5}, {15, 0}}, kCream);

    Model& arm = giant.Add("ArmR", {});
    arm.RoundBox({22, 30, -5}, {32, 48, 5}, 3, hide).RoundBox({20, 43, -8}, {35, 56, 8}, 5, kPlate);
    arm.Cone({29, 53, 0}, {35, 65, 0}, 4, 1, kAmber).Box({21, 34, -6}, {33, 36, 6}, Over(kOrange));

    Model& fist = giant.Add("FistR", {});
    // The wrist reaches y 32, two layers into the arm, which starts at 30. Being added later, the
    // fist keeps those cells.
    fist.RoundBox({22, 22, -5}, {34, 32, 7}, 3, hide).RoundBox({21, 11, -6}, {37, 25, 10}, 4, kPlate);
    for (const int x : {23, 27, 31}) fist.Prism(Axis::X, x, x + 3, {{9, 14}, {9, 20}, {15, 15}}, kAmber);

    Model& head = giant.Add("Head", {});
    head.RoundBox({-14, 54, -9}, {14, 72, 10}, 4, hide).RoundBox({-15, 54, -2}, {15, 60, 17}, 2, kPlate);
    head.Box({-16, 0, -20}, {0, 80, 20}, kAir).Box({0, 59, 8}, {12, 60, 15}, kOrange);
    head.Box({0, 60, 8}, {11, 62, 11}, Over(kYellow));
    // Teeth at x 1 to 4 and 6 to 9 leave a gap of two cells in the middle once mirrored.
    for (const int x : {1, 6}) head.Box({x, 60, 15}, {x + 3, 62, 17}, kCream);
    head.Cone({13, 59, 14}, {16, 68, 17}, 2.6f, 1, kCream);
    head.Cone({12, 68, -2}, {23, 72, -2}, 4.2f, 3.2f, kCream).Cone({22, 70, -2}, {25, 83, 2}, 3.4f, 1, kCream).Mirror();

    AddEye(giant.Add("EyeR", {}), {7, 69, 8}, kGlow, kRed, kPlate);
    // Must follow the finished right-hand parts, since the left ones are made from them. Torso and
    // head were already mirrored within themselves.
    for (const std::string part : {"Leg", "Arm", "Fist", "Eye"}) giant.Mirror(part + "R", part + "L");
    return Finished(giant, Patches(kOrange, kYellow, 5));
}

/// The right leg of a crab that stands at `z` and leans towards its middle.
Model CrabLeg(int z, const Brush& shell) {
    // Integer division drops the remainder towards zero, so front and back legs match: 14 gives 7
    // and -14 gives -7.
    const int hip = z / 2;
    Model leg;
    leg.Cylinder({17, 29, hip}, {25, 25, z}, 4, shell);
    leg.RoundBox({19, 4, z - 5}, {29, 27, z + 5}, 3, shell).RoundBox({20, 0, z - 4}, {28, 7, z + 4}, 2, kNavy);
    leg.Box({18, 13, z - 6}, {30, 15, z + 6}, Over(kCream));
    return leg.Cone({26, 25, z}, {33, 33, z}, 3, 1, kCream);
}

/// A crab with a reef on its back and its eyes on stalks.
Figure Brineback() {
    const Brush shell = Patches(kTeal, kTeal.dark(), 7);
    Figure giant;

    Model& body = giant.Add("Shell", {});
    body.RoundBox({-20, 25, -17}, {20, 36, 17}, 5, Stripes(Axis::X, kCream, kSand, 4));
    body.RoundBox({-26, 32, -20}, {26, 47, 20}, 7, shell).Box({-27, 0, -30}, {0, 60, 30}, kAir);
    body.Box({0, 32, -21}, {27, 35, 21}, Over(kNavy)).Box({0, 36, 15}, {13, 43, 21}, Over(kCrimson.darker()));
    for (const int x : {1, 5, 9}) {
        // Upper teeth end at y 40 and lower ones at 38, which leaves two layers of crimson between
        // them.
        body.Box({x, 40, 18}, {x + 3, 43, 21}, kSnow).Box({x + 1, 36, 18}, {x + 3, 38, 21}, kSnow);
    }
    for (const float z : {-12, 0}) body.Cone({23, 41, z}, {34, 46, z}, 3.5f, 1, kCream);
    body.Cone({17, 45, -12}, {20, 60, -15}, 3.5f, 1.5f, kPink).Cone({18, 51, -13}, {26, 57, -13}, 2, 1.3f, kPink);
    body.Cone({6, 44, -16}, {6, 54, -19}, 3.5f, 2, kAmber).Mirror();

    giant.Add("ForelegR", {}) = CrabLeg(14, shell);
    giant.Add("HindlegR", {}) = CrabLeg(-14, shell);

    Model& arm = giant.Add("ArmR", {});
    arm.Cylinder({22, 38, 12}, {38, 39, 18}, 4, shell).RoundBox({34, 34, 14}, {44, 45, 24}, 3, kNavy);

    Model& claw = giant.Add("ClawR", {});
    // Along Axis::Z a profile point is x, then y. The outline climbs to one tip at (36, 69), drops
    // into the notch at (41, 55) and climbs to the other at (41, 75).
    claw.Prism(
        Axis::Z, 14, 24,
        {{35, 44}, {30, 51}, {30, 60}, {36, 69}, {37, 58}, {41, 55}, {44, 60}, {41, 75}, {52, 63}, {52, 51}, {44, 44}},
        kCoral);
    claw.Box({28, 62, 13}, {54, 76, 25}, Over(kCream)).Box({28, 44, 13}, {54, 49, 25}, Over(kRed));

    Model& head = giant.Add("Head", {});
    head.Cylinder({0, 47, 0}, {0, 52, 0}, 11, kNavy).RoundBox({-9, 50, -7}, {9, 56, 7}, 3, shell);
    // The stalk ends at (10, 65, 2), inside the eyeball centred on (10, 69, 3), so the two stay
    // joined.
    head.Cylinder({5, 53, 0}, {10, 65, 2}, 3.2f, Stripes(Axis::Y, kCoral, kCream, 3)).Mirror();

    AddEye(giant.Add("EyeR", {}), {10, 69, 3}, kSnow, kLime, kCoral);
    for (const std::string part : {"Foreleg", "Hindleg", "Arm", "Claw", "Eye"}) giant.Mirror(part + "R", part + "L");
    return Finished(giant, Patches(kPink, kMagenta, 5));
}

const Recipe kGiants([](Output& out) {
    SaveParts(out, "slagjaw", Slagjaw());
    SaveParts(out, "brineback", Brineback());
});

}  // namespace
}  // namespace rubble::forge
