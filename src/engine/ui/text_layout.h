// Breaks marked-up text into lines and places its letters in a box.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rubble {

class Font;

struct TextFormat {
    float fontSize = 28;
    /// Where the text lies in its box: (0, 1) is the top left.
    Vec2 align{0.5f};
    /// Breaks lines that are too long, between words.
    bool wraps = false;
    /// Makes the letters smaller until the text fits its box.
    bool shrinks = true;
    /// If not, tags are shown as they are written: for what a player typed.
    bool rich = true;

    bool operator==(const TextFormat&) const = default;
};

/// A letter or an inline sprite.
struct TextItem {
    char32_t letter = 0;
    std::optional<int> sprite;
    /// Set inside a colour tag.
    std::optional<Color> color;
    /// The left end of its baseline, from the bottom left of the box.
    Vec2 position;
};

struct TextLayout {
    /// The side of an inline sprite, in font sizes.
    static constexpr float kSpriteSize = 1.2f;

    TextFormat format;
    Vec2 box;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    std::vector<TextItem> items;
    /// Where one more letter would stand.
    Vec2 end;
};

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace rubble
