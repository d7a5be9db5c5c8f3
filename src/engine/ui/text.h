#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace rubble {

/// UTF-8 text in the game's font. `<color=#RRGGBB>` ... `</color>` colours a part and `<sprite=0>` shows a sprite.
class Text : public Graphic {
public:
    TextFormat format;
    /// The width of a line around the letters, as a fraction of the font size; up to about 0.12.
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far a copy in the outline's colour lies below the letters, as a fraction of the font size.
    float drop = 0;
    /// What `<sprite=N>` shows.
    std::vector<Sprite> sprites;
    /// Shows a blinking bar after the last letter.
    bool showsCaret = false;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    void Paint(DrawList& list, const Rect& rect, const Tint& tint) override;

private:
    void PaintLetters(DrawList& list, Vec2 origin, const Tint& tint) const;
    void PaintInserts(DrawList& list, Vec2 origin, const Tint& tint) const;

    std::string text_;
    /// Made when first painted, and again when the text, the format or the room changes.
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace rubble
