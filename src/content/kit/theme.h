// The colours and measures that every screen shares. Screens are authored at 1280 by 720.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble::content::theme {

// Surfaces and text
inline constexpr Color kInk = Color::Hex(0x232850);           ///< Outlines, and text on paper.
inline constexpr Color kSoftInk = Color::Hex(0x7a7390);       ///< Text of less weight on paper.
inline constexpr Color kPaper = Color::Hex(0xfff8e8);         ///< Windows and cards.
inline constexpr Color kWell = Color::Hex(0xecdfc2);          ///< What is sunk into paper.
inline constexpr Color kGlass = Color::Hex(0x1c2247, 0.55f);  ///< What lies over the game.
inline constexpr Color kShade = Color::Hex(0x11142e, 0.66f);  ///< What dims the game behind a window.

// Controls, by what they mean
inline constexpr Color kGreen = Color::Hex(0x5fd33a);   ///< The main action: play, yes, buy.
inline constexpr Color kBlue = Color::Hex(0x35a7ff);    ///< Any other action.
inline constexpr Color kYellow = Color::Hex(0xffc928);  ///< What is chosen; money and rewards.
inline constexpr Color kOrange = Color::Hex(0xff8f2b);  ///< Building, fuel and fire.
inline constexpr Color kRed = Color::Hex(0xff5252);     ///< Close, delete, no; health.
inline constexpr Color kPurple = Color::Hex(0xa470ff);  ///< Special modes and crystals.
inline constexpr Color kSlate = Color::Hex(0x8594c4);   ///< What is not chosen.

inline constexpr float kSmallText = 18;
inline constexpr float kBodyText = 24;
inline constexpr float kLargeText = 32;
inline constexpr float kTitleText = 52;

inline constexpr float kOutline = 3.5f;
/// A corner radius that makes a pill or a disc of anything.
inline constexpr float kRound = 10'000;

/// From the edge of the screen or of a window, and between neighbours.
inline constexpr float kMargin = 24;
inline constexpr float kGap = 16;

inline const Vec2 kButtonSize{240, 76};
inline const Vec2 kIconButtonSize{76};
inline const Vec2 kActionButtonSize{128};
inline const Vec2 kCardSize{160, 184};

}  // namespace rubble::content::theme
