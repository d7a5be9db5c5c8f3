// The people of the town and their dog, at a quarter of a unit a cell.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// Hair, face and ears are placed from the bounds of body.head(), so they move with a head of
// another size, but the face art stays 10 cells wide and 6 high.
void DrawCitizenHead(Model& head, const Biped& body, Paint hair) {
    const auto [min, max] = body.head();
    head.Box({min.x, max.y - 3, min.z}, max, Over(hair)).Box({min.x, min.y + 2, min.z}, {max.x, max.y, -1}, Over(hair));
    head.RoundBox({min.x - 1, max.y - 2, min.z - 1}, {max.x + 1, max.y + 2, max.z + 1}, 2, hair);
    // The fringe runs from the middle to one cell short of the +x side, so the head is lopsided on
    // purpose and must not be mirrored after this.
    head.Box({0, max.y - 3, max.z}, {max.x - 1, max.y - 1, max.z + 1}, hair);
    const Model face = Art(
        {
            ".wk....kw.",
            ".wk....kw.",
            "..........",
            "c........c",
            "..m....m..",
            "...mmmm...",
        },
        {{'w', kSnow}, {'k', kInk}, {'c', kCoral.light()}, {'m', kCrimson}});
    head.Decal(face, {0, min.y + 1, max.z});
    head.Box({-1, min.y + 4, max.z}, {1, min.y + 5, max.z + 1}, body.skin.dark());
    // One box right through the head makes both ears, as it sticks out by a cell on either side.
    head.Box({min.x - 1, min.y + 4, -1}, {max.x + 1, min.y + 6, 1}, body.skin);
}

// Build makes the parts that the later lines look up by name, so it has to come first.
Figure Citizen(const Biped& body, Paint hair, Paint tie) {
    Figure figure = body.Build();
    DrawCitizenHead(figure["Head"], body, hair);

    const Region torso = body.torso();
    const Model front = Art(
        {
            "wwttww",
            ".wttw.",
            "..tt..",
            "..tt..",
            "..tt..",
            "..tt..",
            "......",
            "......",
            "..gg..",
        },
        {{'w', kSnow}, {'t', tie}, {'g', kGold}});
    // The belt and the front art both start at torso.min.y + 2, which puts the gold of the art's
    // last row on the belt. Move them together.
    figure["Torso"]
        .Box(torso.Layers(torso.min.y + 2, torso.min.y + 3), Over(kDarkWood))
        .Decal(front, {0, torso.min.y + 2, torso.max.z});

    const Region arm = body.arm();
    figure["ArmR"].Box(arm.Layers(arm.min.y + 3, arm.min.y + 4), kSnow);
    // The cuff is drawn before this copy, so the left arm gets one too.
    figure.Mirror("ArmR", "ArmL");
    return figure;
}

void DrawDogHead(Model& head, const Quadruped& body) {
    const auto [min, max] = body.head();
    head.RoundBox({-3, min.y + 1, max.z - 2}, {3, min.y + 5, max.z + 4}, 1.5f, kCream);
    head.Box({-1, min.y + 4, max.z + 2}, {1, min.y + 6, max.z + 5}, kInk);
    head.Box({-1, min.y - 1, max.z + 2}, {1, min.y + 2, max.z + 4}, kPink);
    const Model face =
        Art({"...cc...", "wk.cc.kw", "kk.cc.kk", "..cccc.."}, {{'w', kSnow}, {'k', kInk}, {'c', kCream}});
    head.Decal(face, {0, min.y + 5, max.z});
    // Only the ear at +x is drawn, and Mirror adds its twin.
    head.RoundBox({max.x - 1, min.y + 3, min.z + 2}, {max.x + 2, max.y + 1, min.z + 6}, 1.5f, kDarkWood).Mirror();
}

Figure Dog() {
    const Quadruped body{.legSize = {3, 6, 3},
                         .torsoSize = {10, 8, 18},
                         .tailSize = {2, 2, 3},
                         .headLift = 2,
                         .coat = kCopper,
                         .feet = kCream};
    Figure figure = body.Build();
    DrawDogHead(figure["Head"], body);

    const auto [min, max] = body.torso();
    // The collar comes after the cream belly because they share the layer at min.y + 3, where red
    // has to win. Its second box carries the band forward to max.z, where the gold tag hangs.
    figure["Torso"]
        .Box({-3, min.y, min.z + 4}, {3, min.y + 4, max.z}, Over(kCream))
        .Ball({2, max.y, -2}, 5, Over(kDarkWood))
        .Box({min.x, min.y + 3, max.z - 3}, {max.x, max.y, max.z - 2}, Over(kRed))
        .Box({min.x, min.y + 4, max.z - 3}, {max.x, min.y + 5, max.z}, Over(kRed))
        .Box({-1, min.y + 3, max.z}, {1, min.y + 5, max.z + 1}, kGold);

    const Region tail = body.tail();
    // The tail rises from its root: four layers of coat from 1 to 5, then two of cream from 5 to
    // 7.
    figure["Tail"]
        .Box(tail.min + IVec3(0, 1, -1), tail.min + IVec3(2, 5, 1), body.coat)
        .Box(tail.min + IVec3(0, 5, -1), tail.min + IVec3(2, 7, 1), kCream);
    return figure;
}

// Constructing the constant only registers the function. The models are drawn when MakeAssets runs
// it, and a path that another recipe also makes is an error there.
const Recipe kTownsfolk([](Output& out) {
    Save(out, "townsfolk/citizen.vox", Citizen({.shirt = kSky}, kBrown, kRed));
    Save(out, "townsfolk/neighbour.vox", Citizen({.skin = kDeepSkin, .shirt = kAmber, .trousers = kPine}, kInk, kTeal));
    Save(out, "townsfolk/shopkeeper.vox",
         Citizen({.skin = kTanSkin, .shirt = kCoral, .trousers = kCharcoal}, kSilver, kNavy));
    Save(out, "townsfolk/dog.vox", Dog());
});

}  // namespace
}  // namespace rubble::forge
