#include "forge/kit/palette.h"

#include "engine/core/math.h"

namespace rubble::forge {

Color32 Paint::color() const {
    // Shadows lean cool and highlights warm, which keeps a ramp lively where plain black and white would dull it.
    constexpr Color kShadow = Color::Hex(0x14102E);
    constexpr Color kHighlight = Color::Hex(0xFFFDF0);
    constexpr float kShadowPerStep = 0.15f;
    constexpr float kHighlightPerStep = 0.19f;

    const Color base = Color::Hex(rgb_);
    if (shade_ < 0) return Lerp(base, kShadow, -shade_ * kShadowPerStep).ToBytes();
    return Lerp(base, kHighlight, shade_ * kHighlightPerStep).ToBytes();
}

}  // namespace rubble::forge
