// The player, the outfits that bots wear and the hand seen in first person, at an eighth of a unit a cell.
#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

using DrawHat = void (*)(Model& head, Region skull, Paint paint);

// One row of these describes a whole bot. Wearing gives skin, shirt and trousers to the Biped,
// DrawHead uses hair, skin and hat, and DrawVest lays the vest over the shirt. The recipe fills
// the rows by position, so a new or moved field must be followed there. drawHat is called directly
// and must point to a function.
struct Outfit {
    std::string name;
    Paint skin, hair, shirt, vest, trousers, hatPaint;
    DrawHat drawHat;
};

// Shared by the figures and the first-person hand, so that both show the same glove.
constexpr Paint kGlove = kAmber;

/// A dome that sits on the top three rows of the skull.
void DrawCrown(Model& head, Region skull, Paint paint) {
    // Grown sideways only, to wrap the skull by one cell. The height comes from Layers below.
    const Region dome = skull.Grown({1, 0, 1});
    Model crown;
    // Eight rows are built and the lower four carved off again, which leaves two below the skull's
    // top and two above. The cut takes the rounded underside with it, so the rim keeps its full
    // width.
    crown.RoundBox(dome.Layers(skull.max.y - 6, skull.max.y + 2), 3, paint);
    // The carving is done in the separate crown, before the stamp. Done on the head, it would cut
    // away the skull.
    head.Stamp(crown.Box(dome.Layers(skull.max.y - 6, skull.max.y - 2), kAir));
}

void DrawPeak(Model& head, Region skull, Paint paint) {
    // The crown already stands out by one cell, so two of these three show beyond it.
    head.Box({-5, skull.max.y - 2, skull.max.z}, {5, skull.max.y - 1, skull.max.z + 3}, paint);
}

void DrawHardHat(Model& head, Region skull, Paint paint) {
    const int top = skull.max.y;
    DrawCrown(head, skull, paint);
    DrawPeak(head, skull, paint.dark());
    // The ridge ends at top + 3, one above the crown.
    head.Box({-1, top - 1, skull.min.z - 1}, {1, top + 3, skull.max.z}, paint.light());
    head.Box({-2, top - 1, skull.max.z}, {2, top + 2, skull.max.z + 2}, kIron);
    // Only the front layer of the lamp glows, and it is narrower and lower than the iron, which
    // stays as a frame at the sides and above.
    head.Box({-1, top - 1, skull.max.z + 1}, {1, top + 1, skull.max.z + 2}, kGlow);
}

void DrawCap(Model& head, Region skull, Paint paint) {
    DrawCrown(head, skull, paint);
    DrawPeak(head, skull, kSnow);
    head.Box({-1, skull.max.y - 1, skull.max.z}, {1, skull.max.y + 1, skull.max.z + 1}, kSnow);
}

void DrawBrimmedHat(Model& head, Region skull, Paint paint) {
    const float brim = skull.max.y - 2;
    // Both cylinders stand on the y axis and not on the skull's own centre, so the head must be
    // centred there.
    head.Cylinder({0, brim, 0}, {0, brim + 1, 0}, 9.5f, paint).Cylinder({0, brim, 0}, {0, brim + 5, 0}, 6.5f, paint);
    head.Cylinder({0, brim + 1, 0}, {0, brim + 2, 0}, 6.5f, kDarkWood);
}

void DrawHelmet(Model& head, Region skull, Paint paint) {
    const auto [min, max] = skull;
    DrawCrown(head, skull, paint);
    // The box stops at z = 2 to leave the face free. It is one cell wider than the skull on each
    // side and so covers the ears that DrawHead has drawn.
    head.Box({min.x - 1, min.y + 2, min.z - 1}, {max.x + 1, max.y - 2, 2}, paint);
    head.Box({-1, min.y + 2, min.z - 1}, {1, max.y + 2, min.z + 1}, Over(kSnow));
    head.Box({-1, max.y - 2, min.z}, {1, max.y + 2, max.z + 1}, Over(kSnow));
    head.Box({-5, max.y - 2, max.z}, {5, max.y, max.z + 2}, kDarkGlass);
}

void DrawToque(Model& head, Region skull, Paint paint) {
    DrawCrown(head, skull, paint.dark());
    // The puff starts at the skull's top and swallows the upper half of the crown, whose two lower
    // rows stay visible as a dark band.
    head.RoundBox(skull.Grown({2, 0, 2}).Layers(skull.max.y, skull.max.y + 5), 2.5f, paint);
}

// Works from the skull outwards: hair, face, ears and then the hat, which may cover what came
// before.
void DrawHead(Model& head, Region skull, const Outfit& outfit) {
    const auto [min, max] = skull;
    head.Box(skull.Layers(max.y - 3, max.y), Over(outfit.hair));
    head.Box({min.x, min.y + 2, min.z}, {max.x, max.y, -1}, Over(outfit.hair));
    const Model face = Art(
        {
            ".wk....kw.",
            ".wk....kw.",
            "c........c",
            "..mwwwwm..",
            "...mmmm...",
        },
        {{'w', kSnow}, {'k', kInk}, {'c', kCoral.light()}, {'m', kCrimson}});
    // The five rows end at min.y + 6. On a head 10 high the fringe begins at min.y + 7, so one row
    // of skin stays between them.
    head.Decal(face, {0, min.y + 1, max.z});
    // One box right through the head gives both ears.
    head.Box({min.x - 1, min.y + 3, -1}, {max.x + 1, min.y + 5, 1}, outfit.skin);
    outfit.drawHat(head, skull, outfit.hatPaint);
}

void DrawVest(Model& torso, Region chest, const Outfit& outfit) {
    const auto [min, max] = chest;
    // The order counts: the white stripe crosses the vest, then the shirt-coloured opening cuts
    // through both. The buckle lies outside the chest, where there is nothing to paint over, and
    // so is a solid box.
    torso.Box(chest.Layers(min.y + 3, max.y), Over(outfit.vest))
        .Box(chest.Layers(min.y + 5, min.y + 6), Over(kSnow))
        .Box({-1, min.y + 3, 0}, {1, max.y, max.z}, Over(outfit.shirt))
        .Box(chest.Layers(min.y + 2, min.y + 3), Over(kDarkWood))
        .Box({-1, min.y + 2, max.z}, {1, min.y + 3, max.z + 1}, kGold);
}

/// Two tanks with their nozzles down, side by side behind z = 0.
Model Jetpack() {
    Model pack;
    pack.Box({0, 3, -2}, {3, 8, 0}, kIron)
        .RoundBox({1, 2, -5}, {5, 10, -1}, 1.5f, kSilver)
        .Box({1, 7, -5}, {5, 10, -1}, Over(kRed))
        .Box({2, 0, -4}, {4, 2, -2}, kCharcoal)
        .Box({0, 4, -4}, {1, 6, -2}, kCyan);
    // Only the right half is drawn. What touches x = 0 joins its reflection, so the iron plate
    // becomes 6 wide and the cyan piece 2.
    return pack.Mirror();
}

Figure Wearing(const Outfit& outfit) {
    const Biped body{.torsoSize = {10, 10, 6},
                     .armSize = {3, 10, 4},
                     .headSize = {12, 10, 10},
                     .skin = outfit.skin,
                     .shirt = outfit.shirt,
                     .trousers = outfit.trousers};
    Figure figure = body.Build();
    DrawHead(figure["Head"], body.head(), outfit);
    DrawVest(figure["Torso"], body.torso(), outfit);

    const Vec3 packFoot(0, body.torso().min.y, body.torso().min.z);
    figure["Torso"].Stamp(Jetpack(), packFoot);
    // Midway between the two nozzles, at their lower end: their boxes run from z = -4 to -2 and
    // start at y = 0.
    figure.Add("Nozzle", packFoot + Vec3(0, 0, -3), "Torso");

    const Region arm = body.arm();
    // Paint the right arm before the mirroring below, which makes the left one from it.
    figure["ArmR"].Box(arm.Layers(arm.min.y, arm.min.y + 3), kGlove);
    figure.Mirror("ArmR", "ArmL");
    // Added to the right arm alone, at a height inside the three gloved rows.
    figure.Add("Grip", WithY(arm.center(), arm.min.y + 1), "ArmR");

    const Region leg = body.leg();
    figure["LegR"].Box({leg.min.x + 1, 4, leg.max.z - 1}, {leg.max.x - 1, 6, leg.max.z}, outfit.trousers.lighter());
    figure.Mirror("LegR", "LegL");
    return figure;
}

/// A right fist around the y axis, with the forearm behind it. Its cells are half as large as the figure's.
Model Hand(const Outfit& outfit) {
    Model hand;
    // The pieces overlap along z: the sleeve ends at -6, inside the cuff that runs from -7 to -4,
    // so the rounded ends leave no gap.
    hand.RoundBox({-3, -3, -4}, {4, 3, 3}, 1.5f, kGlove)
        .Box({-3, -1, 0}, {4, 0, 3}, Over(kGlove.dark()))
        .Box({-4, 1, -2}, {-2, 3, 2}, kGlove.light())
        .Box({3, -2, -3}, {4, 2, 0}, kCharcoal)
        .RoundBox({-3, -4, -7}, {5, 3, -4}, 1.5f, kGlove.dark())
        .RoundBox({-2, -3, -30}, {4, 2, -6}, 1.5f, outfit.shirt)
        .Box({-2, -3, -11}, {4, 2, -10}, Over(kSnow));
    return hand;
}

const Recipe kPlayer([](Output& out) {
    // The columns follow the fields of Outfit, and the name becomes the file name.
    const Outfit outfits[] = {
        {"wrecker", kTanSkin, kDarkWood, kTeal, kOrange, kNavy, kYellow, DrawHardHat},
        {"blue_team", kFairSkin, kBrown, kSky, kBlue, kNavy, kBlue, DrawHelmet},
        {"red_team", kDeepSkin, kInk, kCoral, kRed, kCharcoal, kRed, DrawHelmet},
        {"ranger", kFairSkin, kCopper, kSand, kOlive, kBrown, kWood, DrawBrimmedHat},
        {"racer", kTanSkin, kInk, kSnow, kMagenta, kCharcoal, kMagenta, DrawCap},
        {"diver", kDeepSkin, kInk, kCharcoal, kCyan, kInk, kLime, DrawHelmet},
        {"pilot", kFairSkin, kStraw, kLilac, kViolet, kSlate, kPurple, DrawCap},
        {"baker", kTanSkin, kGrey, kSnow, kPink, kSteel, kSnow, DrawToque},
    };
    for (const Outfit& outfit : outfits) Save(out, "player/" + outfit.name + ".vox", Wearing(outfit));
    // Both hands take their sleeve from the first row, so a new first row changes them too.
    Save(out, "player/hand_right.vox", Hand(outfits[0]));
    Save(out, "player/hand_left.vox", Hand(outfits[0]).Flipped());
    // The same model as on the figures' backs, doubled: its 10 cells of height become 20.
    Save(out, "pickups/jetpack.vox", Jetpack().Scaled(2));
});

}  // namespace
}  // namespace rubble::forge
