// The girls of the merge game and the gremlins that they fight. Every level wears and wields more than the last.
#include <fmt/core.h>

#include "forge/kit/kit.h"

namespace rubble::forge {
namespace {

// DrawHat has a case for each of these and no default, so a new hat stays invisible until it gets
// its own case.
enum class Hat { None, Band, Helmet, Plumed, Horned, Crown, Hood, Pointed };
enum class Arm { Stick, Sword, Axe, Maul, Greatsword, Sling, Bow, Wand, Staff };

// The tables below fill this by position, so the order of the fields matters. `skin` comes last
// because its default lets a row leave it out; Gremlin never reads it and uses `own` instead.
struct Outfit {
    Paint cloth;
    /// Of the armour and the weapon.
    Paint metal;
    Hat hat;
    Arm weapon;
    /// From 0 to 3: a breastplate, then pauldrons and a shield, then a cape.
    int armour;
    /// A girl's hair, or a gremlin's hide.
    Paint own;
    Paint skin = kFairSkin;
};

// The index of a row is its level and ends up in the file name, so inserting or moving a row
// renames the models after it.
const Outfit kMeleeGirls[] = {
    {kPink, kWood, Hat::None, Arm::Stick, 0, kBrown},
    {kGreen, kSteel, Hat::Band, Arm::Sword, 0, kOrange},
    {kBlue, kSteel, Hat::Helmet, Arm::Sword, 1, kYellow, kTanSkin},
    {kRed, kSilver, Hat::Plumed, Arm::Axe, 2, kInk, kDeepSkin},
    {kViolet, kIron, Hat::Horned, Arm::Maul, 3, kCoral},
    {kCyan, kGold, Hat::Crown, Arm::Greatsword, 3, kSnow, kTanSkin},
};
// No row here or in the ranged gremlins carries a shield: armour stays below 2 until the last
// level, and that one holds a staff.
const Outfit kRangedGirls[] = {
    {kYellow, kWood, Hat::None, Arm::Sling, 0, kInk, kTanSkin},
    {kTeal, kWood, Hat::Hood, Arm::Bow, 0, kCopper},
    {kPurple, kSilver, Hat::Pointed, Arm::Wand, 1, kPink, kDeepSkin},
    {kNavy, kGold, Hat::Pointed, Arm::Staff, 3, kCyan},
};
const Outfit kMeleeGremlins[] = {
    {kBrown, kWood, Hat::None, Arm::Stick, 0, kLime},      {kRust, kIron, Hat::Band, Arm::Sword, 0, kGreen},
    {kCharcoal, kCopper, Hat::Helmet, Arm::Axe, 1, kTeal}, {kCrimson, kIron, Hat::Horned, Arm::Axe, 2, kAmber},
    {kInk, kSteel, Hat::Horned, Arm::Maul, 3, kPurple},    {kInk, kGold, Hat::Crown, Arm::Maul, 3, kRed},
};
const Outfit kRangedGremlins[] = {
    {kOlive, kWood, Hat::None, Arm::Sling, 0, kMint},
    {kBrown, kWood, Hat::Hood, Arm::Bow, 0, kLime},
    {kCharcoal, kCopper, Hat::Pointed, Arm::Wand, 1, kSky},
    {kCrimson, kIron, Hat::Pointed, Arm::Staff, 3, kLilac},
};

/// Held at the origin, pointing forward.
Model Blade(int length, int width, Paint metal, Paint edge) {
    Model sword;
    // The grip is centred on the origin, where the hand will be. The guard stands out 2 cells
    // beyond the blade on either side.
    sword.Box({-1, -1, -3}, {1, 1, 3}, kDarkWood).Box({-1, -width - 2, 3}, {1, width + 2, 4}, kGold);
    // The strip in the middle runs 2 cells past the blade and makes its point. For the greatsword
    // the metal is 4 cells wide and ends at z 19, and the strip is 2 wide and ends at z 21.
    return sword.Box({-1, -width, 4}, {1, width, length}, metal).Box({-1, -1, 4}, {1, 1, length + 2}, edge);
}

Model Weapon(Arm kind, Paint metal) {
    Model arm;
    switch (kind) {
        case Arm::Stick:
            return arm.Box({-1, -1, -3}, {1, 1, 7}, kWood).RoundBox({-2, -2, 7}, {2, 2, 12}, 1.5f, kPaleWood);
        case Arm::Sword: return Blade(12, 1, metal, kSilver.light());
        case Arm::Greatsword: return Blade(19, 2, metal, kCyan.light());
        case Arm::Axe:
            arm.Box({-1, -1, -4}, {1, 1, 15}, kDarkWood);
            // The points are {z, y}. The outline narrows to y 0 at z 10 and 13 and flares to 6 on
            // both sides, so one prism makes both blades.
            return arm.Prism(Axis::X, -1, 1, {{10, 0}, {7, 6}, {16, 6}, {13, 0}, {16, -6}, {7, -6}}, metal.light());
        case Arm::Maul:
            arm.Box({-1, -1, -4}, {1, 1, 11}, kDarkWood).RoundBox({-3, -5, 10}, {3, 5, 17}, 1.5f, metal);
            return arm.Box({-3, -1, 10}, {3, 1, 17}, Over(kOrange));
        case Arm::Sling:
            arm.Box({-1, -1, -2}, {1, 1, 4}, kWood)
                .Box({-3, -1, 4}, {3, 1, 5}, kWood)
                .Box({2, -1, 5}, {3, 1, 8}, kWood);
            return arm.Box({0, 0, 7}, {2, 1, 8}, kRed).Mirror();
        case Arm::Bow:
            arm.Line({0, -2, 0}, {0, -2, 4}, kWood)
                .Line({0, -2, 4}, {0, 2, 9}, kWood)
                .Line({0, 2, 0}, {0, 2, 8}, kCream);
            // Only the half of the bow ahead of the hand is drawn. The first mirror adds the other
            // half, and the second doubles the thickness of the lines.
            return arm.Mirror(Axis::Z).Mirror();
        case Arm::Wand: return arm.Box({-1, -1, -3}, {1, 1, 8}, metal).Ball({0, 0, 9}, 2.2f, kMagenta.light());
        case Arm::Staff:
            arm.Box({-1, -1, -6}, {1, 1, 12}, metal).Box({-3, -3, 11}, {3, 3, 12}, metal);
            return arm.Ball({0, 0, 15}, 3.2f, kCyan.light());
    }
    // Reached only for a value outside the enum, and returns an empty model.
    return arm;
}

void DrawHat(Model& head, const Region& skull, const Outfit& outfit) {
    const int top = skull.max.y;
    // One cell wider than the skull all round, from 3 layers below its top to 2 above, so that a
    // hat encloses the hair painted on the head. Plume, horns and brim use fixed numbers instead,
    // which suit the head size set in Chunky.
    const Region dome = skull.Grown({1, 0, 1}).Layers(top - 3, top + 2);
    switch (outfit.hat) {
        case Hat::None: break;
        case Hat::Band: head.Box(dome.Layers(top - 3, top - 1), outfit.cloth.dark()); break;
        case Hat::Helmet: head.RoundBox(dome, 2, outfit.metal); break;
        case Hat::Plumed:
            head.RoundBox(dome, 2, outfit.metal).RoundBox({-1, top + 1, -7}, {1, top + 6, 4}, 1, outfit.cloth);
            break;
        case Hat::Horned:
            // Mirror acts on the whole head with its face, so whatever was drawn before has to be
            // symmetrical already. Both faces are.
            head.RoundBox(dome, 2, outfit.metal).Cone({6, top - 1, 0}, {10, top + 6, 0}, 2.2f, 0.8f, kCream).Mirror();
            break;
        case Hat::Crown:
            head.Walls(dome.Layers(top - 1, top + 2), kGold).Posts(dome.Layers(top + 2, top + 4), kGold, 2);
            head.Box({-1, top, dome.max.z - 1}, {1, top + 5, dome.max.z}, kGold)
                .Box({-1, top, dome.max.z}, {1, top + 2, dome.max.z + 1}, kRed);
            break;
        case Hat::Hood:
            // The second box hangs down to the chin but stops at z 2, which leaves the face open.
            head.RoundBox(dome, 2, outfit.cloth)
                .RoundBox({dome.min.x, skull.min.y, dome.min.z}, {dome.max.x, top, 2}, 1.5f, Behind(outfit.cloth));
            break;
        case Hat::Pointed:
            head.Cylinder({0, top - 1, 0}, {0, top, 0}, 9, outfit.cloth)
                .Cone({0, top, 0}, {0, top + 10, -2}, 6, 0.8f, outfit.cloth);
            // The band starts at the top of the skull, one layer above the brim, so the brim keeps
            // the colour of the cloth.
            head.Box(dome.Layers(top, top + 2), Over(outfit.metal));
            break;
    }
}

void Equip(Figure& figure, const Biped& body, const Outfit& outfit) {
    const Region torso = body.torso();
    const Region arm = body.arm();
    if (outfit.armour >= 1)
        figure["Torso"].Box(torso.Grown({0, 0, 1}).Layers(torso.min.y + 3, torso.max.y - 1), outfit.metal);
    if (outfit.armour >= 2)
        figure["ArmR"].RoundBox(arm.Grown({1, 0, 1}).Layers(arm.max.y - 3, arm.max.y + 1), 1.5f, outfit.metal.light());
    if (outfit.armour >= 3)
        figure["Torso"].Box({-5, 2, torso.min.z - 2}, {5, torso.max.y, torso.min.z - 1}, outfit.cloth.light());
    // Pauldrons come before this line and so appear on both arms. Shield and weapon come after it,
    // since each belongs to one hand.
    figure.Mirror("ArmR", "ArmL");

    const IVec3 hand{arm.min.x + 2, arm.min.y + 1, 0};
    // A staff leaves no shield, even at armour 3.
    if (outfit.armour >= 2 && outfit.weapon != Arm::Staff) {
        // The left arm is the mirror image of `arm`, so its outer face lies at -arm.max.x. The
        // cloth disc is smaller but one cell thicker than the metal one and stands out as the
        // boss.
        const Vec3 boss(-arm.max.x, hand.y + 1, 1);
        figure["ArmL"]
            .Cylinder(boss, boss - kRight, 4.5f, outfit.metal)
            .Cylinder(boss, boss - 2.0f * kRight, 2.5f, outfit.cloth);
    }
    // Weapons are drawn around the origin. Stamping at the hand brings the grip there, and the
    // same point as the pivot lets the weapon turn in the fist.
    figure.Add("Weapon", hand, "ArmR").Stamp(Weapon(outfit.weapon, outfit.metal), hand);
    DrawHat(figure["Head"], body.head(), outfit);
}

Biped Chunky(Paint skin, const Outfit& outfit) {
    // Trousers in the colour of the skin leave the legs bare. Metal shoes come with the first
    // piece of armour.
    return {.legSize{3, 6, 4},
            .torsoSize{8, 8, 6},
            .armSize{3, 8, 4},
            .headSize{12, 11, 10},
            .skin = skin,
            .shirt = outfit.cloth,
            .trousers = skin,
            .shoes = outfit.armour > 0 ? outfit.metal : kDarkWood};
}

Figure Girl(const Outfit& outfit) {
    const Biped body = Chunky(outfit.skin, outfit);
    Figure figure = body.Build();
    const auto [min, max] = body.head();
    Model& head = figure["Head"];
    // Recolours the top 3 layers and everything behind z 2 as hair, without making the head
    // larger. The boxes that follow give it volume on one half, and Mirror does the rest.
    head.Box({min.x, max.y - 3, min.z}, max, Over(outfit.own)).Box(min, {max.x, max.y, 2}, Over(outfit.own));
    head.RoundBox({0, min.y - 2, min.z - 1}, {max.x, max.y + 1, 0}, 1.5f, outfit.own);
    head.RoundBox({max.x, min.y - 2, -3}, {max.x + 3, min.y + 7, 1}, 1.5f, outfit.own);
    head.Box({max.x, min.y + 4, -3}, {max.x + 3, min.y + 5, 1}, Over(outfit.cloth)).Mirror();
    const Model face = Art({"kkk....kkk", ".wk....kw.", ".kk....kk.", "c........c", "....mm...."},
                           {{'w', kSnow}, {'k', kInk}, {'c', kCoral.light()}, {'m', kCrimson}});
    // Goes on after the hair and the mirror, so neither can cover it.
    head.Decal(face, {0, min.y + 2, max.z});

    const Region torso = body.torso();
    // Hangs 2 cells below the torso, over the legs.
    figure["Torso"].RoundBox(torso.Grown({1, 0, 1}).Layers(torso.min.y - 2, torso.min.y + 2), 1, outfit.cloth.dark());
    Equip(figure, body, outfit);
    return figure;
}

Figure Gremlin(const Outfit& outfit) {
    // The hide stands in for the skin, so it also colours the bare legs.
    const Biped body = Chunky(outfit.own, outfit);
    Figure figure = body.Build();
    const auto [min, max] = body.head();
    Model& head = figure["Head"];
    head.Prism(Axis::Z, -1, 1, {{max.x, min.y + 3}, {max.x + 6, min.y + 9}, {max.x, min.y + 8}}, outfit.own.dark())
        .Mirror();
    const Model face =
        Art({"kk......kk", ".kkk..kkk.", ".yyk..kyy.", "..........", "..........", ".wmmmmmmw.", "..mwmmwm.."},
            {{'w', kSnow}, {'k', kInk}, {'y', kYellow}, {'m', kCrimson.dark()}});
    // The nose stands out 2 cells from the face and is drawn over the decal.
    head.Decal(face, {0, min.y + 1, max.z}).Box({-1, min.y + 3, max.z}, {1, min.y + 5, max.z + 2}, outfit.own.dark());
    Equip(figure, body, outfit);
    return figure;
}

void SaveLevels(Output& out, std::string_view kind, std::span<const Outfit> outfits, Figure (*draw)(const Outfit&)) {
    for (std::size_t level = 0; level < outfits.size(); ++level) {
        // The six rows of kMeleeGirls become melee_girl_0 to melee_girl_5. Girl and Gremlin share
        // one signature, so either can be passed as `draw`.
        Save(out, fmt::format("merge_fight/{}_{}.vox", kind, level), draw(outfits[level]));
    }
}

const Recipe kMergeFighters([](Output& out) {
    SaveLevels(out, "melee_girl", kMeleeGirls, Girl);
    SaveLevels(out, "ranged_girl", kRangedGirls, Girl);
    SaveLevels(out, "melee_gremlin", kMeleeGremlins, Gremlin);
    SaveLevels(out, "ranged_gremlin", kRangedGremlins, Gremlin);
});

}  // namespace
}  // namespace rubble::forge
