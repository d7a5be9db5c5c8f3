/*
 * Turns marked-up text into placed letters in four steps: reading the tags into items, measuring
 * the items, breaking them into lines and placing them. The first two happen once. Because
 * advances are in font sizes, a smaller font needs no new measuring: the box merely becomes larger
 * in that unit, and the lines are broken again until they fit. Pixels come in when the final size
 * is known.
 */
#include "engine/ui/text_layout.h"

#include <charconv>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace rubble {
namespace {

// Lengths here are in font sizes until the items are placed.
constexpr float kLineHeight = 1.25f;
constexpr float kSpriteAdvance = TextLayout::kSpriteSize + 0.1f;
constexpr float kSmallestFontSize = 6;
constexpr float kShrinkStep = 0.95f;

// A half-open range of items. The blank or line feed at which a line was broken belongs to no line
// and counts in no width.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

/// The number that follows `prefix` and ends the tag.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::uint32_t number = 0;
    const char* const end = tag.data() + tag.size();
    const auto parsed = std::from_chars(tag.data() + prefix.size(), end, number, base);
    // The digits must reach the end of the tag, so "sprite=2x" and "sprite=" are both refused and
    // stay visible as text.
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

/// Reads marked-up text into items. What is not a known tag stays as it is written.
class Markup {
public:
    static std::vector<TextItem> Read(std::string_view text, bool rich) {
        Markup markup;
        while (!text.empty()) {
            const std::size_t close = rich && text.front() == '<' ? text.find('>') : std::string_view::npos;
            // If the tag is unknown, just its "<" is taken as a letter and reading goes on right
            // behind it. So in "<<sprite=0>" the first bracket is shown and the sprite is still
            // found.
            if (close != std::string_view::npos && markup.Obey(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                markup.items_.push_back({.letter = TakeLetter(text), .color = markup.color()});
            }
        }
        return std::move(markup.items_);
    }

private:
    std::optional<Color> color() const { return colors_.empty() ? std::nullopt : std::optional(colors_.back()); }

    // Returns whether the tag is known and so vanishes from the text. Colours nest: a closing tag
    // brings back the colour around it. One without an open colour vanishes too, and changes
    // nothing.
    bool Obey(std::string_view tag) {
        if (const auto rgb = NumberAfter("color=#", tag, 16)) {
            colors_.push_back(Color::Hex(*rgb));
        } else if (const auto index = NumberAfter("sprite=", tag, 10)) {
            items_.push_back({.sprite = static_cast<int>(*index)});
        } else if (tag != "/color") {
            return false;
        } else if (!colors_.empty()) {
            colors_.pop_back();
        }
        return true;
    }

    std::vector<TextItem> items_;
    std::vector<Color> colors_;
};

std::vector<float> Advances(Font& font, const std::vector<TextItem>& items) {
    std::vector<float> advances;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The following letter is passed along because the advance may depend on the pair. At the
        // end of the text and before a sprite it is 0.
        const char32_t next = i + 1 < items.size() ? items[i + 1].letter : 0;
        advances.push_back(items[i].sprite ? kSpriteAdvance : font.Advance(items[i].letter, next));
    }
    return advances;
}

/// Breaks at line feeds, and at the last blank before `room` is used up. A word is never broken.
std::vector<Line> BreakLines(const std::vector<TextItem>& items, const std::vector<float>& advances, float room) {
    std::vector<Line> lines;
    Line line;
    // The line as it stood before its latest blank; its `end` is the index of that blank.
    std::optional<Line> upToBlank;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].letter == U'\n') {
            lines.push_back(std::exchange(line, {i + 1, i + 1}));
            upToBlank.reset();
            continue;
        }
        if (items[i].letter == U' ') upToBlank = line;
        line = {line.first, i + 1, line.width + advances[i]};
        // Without a blank to go back to, the line grows past the room until a blank or line feed
        // comes.
        if (line.width > room && upToBlank) {
            lines.push_back(*upToBlank);
            // What follows the blank moves to the next line. For "ab cd" with advances of 1 and a
            // room of 4, the width reaches 5 at "d": the line up to the blank is {0, 2, 2}, and
            // the new one is {3, 5, 5 - 2 - 1 = 2}.
            line = {upToBlank->end + 1, line.end, line.width - upToBlank->width - advances[upToBlank->end]};
            upToBlank.reset();
        }
    }
    // Added even if it is empty, so there is at least one line. `HeightOf` relies on that when it
    // subtracts one from the unsigned count, and an empty text still gets a place for its caret.
    lines.push_back(line);
    return lines;
}

/// From the top of the first line's capitals to the last baseline, so that centred text looks centred.
float HeightOf(const std::vector<Line>& lines) { return (lines.size() - 1) * kLineHeight + Font::kCapHeight; }

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    return HeightOf(lines) <= room.y && std::ranges::all_of(lines, [&](const Line& l) { return l.width <= room.x; });
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
    const std::vector<TextItem> items = Markup::Read(text, format.rich);
    const std::vector<float> advances = Advances(font, items);

    float size = format.fontSize;
    // The room grows as the font shrinks: a box 280 wide holds 10 font sizes at 28 and 10.5 at
    // 26.6. Without wrapping it is infinite, so only line feeds break.
    const auto breakLines = [&] { return BreakLines(items, advances, format.wraps ? box.x / size : kInfinity); };
    std::vector<Line> lines = breakLines();
    // Ends at the first size that fits or is no longer above the limit, whether or not the text
    // fits then. From 28 that takes at most 31 steps, down to about 5.7.
    while (format.shrinks && size > kSmallestFontSize && !Fits(lines, box / size)) {
        size *= kShrinkStep;
        lines = breakLines();
    }

    TextLayout layout{.format = format, .box = box, .fontSize = size, .lineCount = static_cast<int>(lines.size())};
    const float height = HeightOf(lines) * size;
    // The baseline of the first line. With an `align.y` of 1 the tops of its capitals touch the
    // top of the box; with 0 the last baseline lies on the bottom.
    float baseline = (box.y - height) * format.align.y + height - Font::kCapHeight * size;
    for (const Line& line : lines) {
        layout.end = {(box.x - line.width * size) * format.align.x, baseline};
        for (std::size_t i = line.first; i < line.end; ++i) {
            layout.items.emplace_back(items[i]).position = layout.end;
            // After the last line this is the pen behind the last letter, which is where the caret
            // stands.
            layout.end.x += advances[i] * size;
        }
        baseline -= kLineHeight * size;
    }
    return layout;
}

}  // namespace rubble
