/*
 * Paints marked-up text from a cached layout, which `Paint` renews when it no longer matches. The
 * letters go first, in one pass each for the drop, the outline and the face, then the inline
 * sprites and the caret. Positions in the layout count from the bottom left of the box, so moving
 * the box needs no new layout.
 */
#include "engine/ui/text.h"

#include "engine/game.h"
#include "engine/ui/font.h"
#include "engine/ui/ui.h"

namespace rubble {
namespace {

constexpr float kCaretWidth = 0.1f;
constexpr float kCaretBlinkPeriod = 1;

/// A square of `side` font sizes that stands after `pen`, level with the capitals.
Rect InlineSquare(Vec2 pen, float side, float fontSize) {
    // The centre lies half the capitals' height above the baseline, so a larger square sticks out
    // equally above and below them.
    return Rect::Around(pen + Vec2(side, Font::kCapHeight) * fontSize / 2.0f, Vec2(side * fontSize));
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The layout does not hold the text it was made from, so `Paint` could not notice this change
    // by comparing, as it does for the format and the box.
    layout_ = nullptr;
}

void Text::Paint(DrawList& list, const Rect& rect, const Tint& tint) {
    // Comes before the layout, so that text faded out entirely costs nothing.
    if (color.a <= 0) return;
    if (!layout_ || layout_->format != format || layout_->box != rect.size()) {
        layout_ = std::make_shared<TextLayout>(LayOutText(game().ui().font(), text_, format, rect.size()));
    }
    PaintLetters(list, rect.min, tint);
    PaintInserts(list, rect.min, tint);
}

void Text::PaintLetters(DrawList& list, Vec2 origin, const Tint& tint) const {
    Font& font = game().ui().font();
    const Sprite atlas = font.atlas();
    const float size = layout_->fontSize;
    const auto paint = [&](float lowered, auto styleOf) {
        for (const TextItem& item : layout_->items) {
            if (item.sprite) continue;
            const Font::Glyph& glyph = font.GlyphOf(item.letter);
            // Skips letters with nothing to draw.
            if (glyph.rect.empty()) continue;
            const Vec2 pen = origin + item.position - Vec2(0, lowered * size);
            list.AddGlyph({pen + glyph.rect.min * size, pen + glyph.rect.max * size}, atlas, glyph.uv, styleOf(item));
        }
    };

    // All outlines come first, or each would bite into the letter before it.
    const GlyphStyle edge{.color = tint(outlineColor.WithAlpha(outlineColor.a * color.a)),
                          .weight = outline / Font::kFieldRange};
    // The drop has the outline's weight too, so under outlined letters it is as wide as they are.
    if (drop > 0) paint(drop, [&](const TextItem&) { return edge; });
    if (outline > 0) paint(0, [&](const TextItem&) { return edge; });
    // A tag sets the colour but not the opacity: the text's own alpha replaces the tag's, so
    // coloured parts fade along with the rest.
    paint(0, [&](const TextItem& item) { return GlyphStyle{tint(item.color.value_or(color).WithAlpha(color.a))}; });
}

void Text::PaintInserts(DrawList& list, Vec2 origin, const Tint& tint) const {
    const float size = layout_->fontSize;
    for (const TextItem& item : layout_->items) {
        // The cast turns a negative index into a huge one, so a single comparison rejects both
        // ends. A sprite that is not there leaves its gap in the line.
        if (!item.sprite || static_cast<std::size_t>(*item.sprite) >= sprites.size()) continue;
        list.AddPicture(InlineSquare(origin + item.position, TextLayout::kSpriteSize, size), sprites[*item.sprite],
                        tint(kWhite.WithAlpha(color.a)));
    }
    // Visible in the first half of each period: at 3.2 s the remainder is 0.2 and it shows, at 3.7
    // s it is 0.7 and it does not.
    if (showsCaret && Wrap(game().clock().unscaledTime(), kCaretBlinkPeriod) < kCaretBlinkPeriod / 2) {
        Rect caret = InlineSquare(origin + layout_->end, TextLayout::kSpriteSize, size);
        caret.max.x = caret.min.x + kCaretWidth * size;
        list.AddBox(caret, {.color = tint(color), .radius = size});
    }
}

}  // namespace rubble
