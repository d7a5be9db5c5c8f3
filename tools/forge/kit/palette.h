// The one palette that every model is painted from. Each paint is the middle of a ramp of five shades.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/color.h"

namespace rubble::forge {

/// What fills a cell.
class Paint {
public:
    static constexpr int kFarthestShade = 2;

    constexpr Paint() = default;
    /// From 0xRRGGBB.
    constexpr explicit Paint(std::uint32_t rgb) : rgb_(rgb), kind_(Kind::Solid) {}
    // The colour stays zero, so all holes compare equal. A hole differs from air only in kind,
    // which is enough for Model::Stamp to skip the one and draw the other.
    static constexpr Paint Hole() {
        Paint hole;
        hole.kind_ = Kind::Hole;
        return hole;
    }

    // False for holes as well as air, so a hole counts as an empty cell in bounds, in visits and
    // in saved files.
    constexpr bool solid() const { return kind_ == Kind::Solid; }
    Color32 color() const;

    /// `steps` up the ramp, or down if negative.
    constexpr Paint Shaded(int steps) const {
        Paint shaded = *this;
        // Steps count from the present shade and stop at the ends: lighter().light() is still 2,
        // and dark() after that gives 1, not 0. Air and holes come back unchanged, so they still
        // equal kAir and kHole.
        if (solid()) shaded.shade_ = std::clamp(shade_ + steps, -kFarthestShade, kFarthestShade);
        return shaded;
    }
    constexpr Paint darker() const { return Shaded(-2); }
    constexpr Paint dark() const { return Shaded(-1); }
    constexpr Paint light() const { return Shaded(1); }
    constexpr Paint lighter() const { return Shaded(2); }

    // Compares colour, shade and kind together. Two shades of one paint are therefore different
    // paints, and each takes its own palette entry when saved. Model::Dot relies on this to tell
    // whether a brush changed anything.
    bool operator==(const Paint&) const = default;

private:
    enum class Kind : unsigned { Air, Hole, Solid };

    // The three fields add up to 32 bits, which keeps the cells of a large grid small. Four signed
    // bits hold -8 to 7, enough for the five shades.
    std::uint32_t rgb_ : 24 = 0;
    int shade_ : 4 = 0;
    Kind kind_ : 4 = Kind::Air;
};

/// Erases what it is drawn over.
inline constexpr Paint kAir;
/// Erases too, and again wherever the model is stamped: this is how a door opens a wall.
inline constexpr Paint kHole = Paint::Hole();

// Hues
inline constexpr Paint kRed{0xE8413C};
inline constexpr Paint kCrimson{0xB3263F};
inline constexpr Paint kCoral{0xFF7F66};
inline constexpr Paint kOrange{0xFF8C26};
inline constexpr Paint kAmber{0xFFB52E};
inline constexpr Paint kYellow{0xFFD93B};
inline constexpr Paint kLime{0xA4DE3C};
inline constexpr Paint kGreen{0x3DB858};
inline constexpr Paint kOlive{0x758A3C};
inline constexpr Paint kMint{0x86E3BC};
inline constexpr Paint kTeal{0x1FAFA6};
inline constexpr Paint kCyan{0x3BD6F0};
inline constexpr Paint kSky{0x6FBBF7};
inline constexpr Paint kBlue{0x3279E6};
inline constexpr Paint kNavy{0x2B4182};
inline constexpr Paint kViolet{0x7459E0};
inline constexpr Paint kPurple{0xA24BD1};
inline constexpr Paint kLilac{0xC4A9F2};
inline constexpr Paint kMagenta{0xE843A5};
inline constexpr Paint kPink{0xFF9FBD};
inline constexpr Paint kBrown{0x7D4E2F};

// Neutrals
inline constexpr Paint kSnow{0xF5F5F0};
inline constexpr Paint kCream{0xFBEBC4};
inline constexpr Paint kGrey{0x979CA6};
inline constexpr Paint kCharcoal{0x424655};
inline constexpr Paint kInk{0x1F2029};

// Skin
inline constexpr Paint kFairSkin{0xFFD0AB};
inline constexpr Paint kTanSkin{0xDB9E6B};
inline constexpr Paint kDeepSkin{0x925C3B};

// Building materials
inline constexpr Paint kPaleWood{0xE3B877};
inline constexpr Paint kWood{0xB97F45};
// A paint of its own, not a shade of kWood, so recolouring kWood leaves it alone. Quadruped's
// default feet keep their colour in this way when the coat is changed.
inline constexpr Paint kDarkWood{0x6E4429};
inline constexpr Paint kBrick{0xC4583F};
inline constexpr Paint kTerracotta{0xE2733F};
inline constexpr Paint kStone{0xAAA8A3};
inline constexpr Paint kConcrete{0xCFCCC4};
inline constexpr Paint kSlate{0x5B6C8C};
inline constexpr Paint kAsphalt{0x565A66};
inline constexpr Paint kGlass{0x93D9F5};
inline constexpr Paint kDarkGlass{0x3F7FB5};
inline constexpr Paint kGlow{0xFFF0A0};

// Metals
inline constexpr Paint kSilver{0xCBD4DE};
inline constexpr Paint kSteel{0x8798AB};
inline constexpr Paint kIron{0x505B6B};
inline constexpr Paint kGold{0xF2BB30};
inline constexpr Paint kCopper{0xCC7A47};
inline constexpr Paint kRust{0x9E4F2C};

// Nature
inline constexpr Paint kGrass{0x74C445};
inline constexpr Paint kLeaf{0x4DAD45};
inline constexpr Paint kPine{0x2A8559};
inline constexpr Paint kSoil{0x94633C};
inline constexpr Paint kSand{0xEBD196};
inline constexpr Paint kStraw{0xE8C053};
inline constexpr Paint kWater{0x45B3EB};

}  // namespace rubble::forge
