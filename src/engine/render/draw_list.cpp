/*
 * Turns pictures, boxes, glyphs and free triangles into points, grouped in batches. Each shape
 * calls Begin, which opens a batch if the state has changed, and then Add for its points, which
 * transforms and counts them. Only neighbours share a batch, so the painting order is kept.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace rubble {
namespace {

/// The two triangles of a rectangle, as fractions of it.
const std::array<Vec2, 6> kQuad{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};

}  // namespace

void DrawList::BeginMask() {
    state_.masking = Masking::Write;
    // The new number keeps the shapes of two masks in a row out of one batch, even if all else in
    // their states is equal.
    ++state_.mask;
}

void DrawList::ApplyMask(MaskSide side) {
    state_.masking = side == MaskSide::Inside ? Masking::Inside : Masking::Outside;
}

void DrawList::EndMask() { state_.masking = Masking::None; }

void DrawList::AddPicture(const Rect& rect, const Sprite& sprite, Color color, const Rect& uv) {
    if (color.a <= 0) return;
    Begin(Kind::Picture, sprite);
    for (const Vec2& corner : kQuad) Add({rect.At(corner), uv.At(corner), Pack(color)});
}

void DrawList::AddBox(const Rect& rect, const BoxStyle& style, const Sprite& sprite, const Rect& uv) {
    // BoxPoint divides by the size of the rectangle.
    if (rect.empty()) return;
    Begin(Kind::Box, sprite);
    // Half of the fade lies outside the edge, so a blur of 8 grows the quad by 4. Out there the
    // fractions in BoxPoint leave 0..1.
    const Rect covered = rect.Grown(style.blur / 2);
    for (const Vec2& corner : kQuad) Add(BoxPoint(rect, style, uv, covered.At(corner)));
}

void DrawList::AddBoxPart(const Rect& rect, const BoxStyle& style, std::span<const Vec2> triangles) {
    if (rect.empty()) return;
    Begin(Kind::Box, nullptr);
    for (const Vec2& position : triangles) Add(BoxPoint(rect, style, kWholeTexture, position));
}

void DrawList::AddGlyph(const Rect& rect, const Sprite& atlas, const Rect& uv, const GlyphStyle& style) {
    Begin(Kind::Glyph, atlas);
    const Color32 color = Pack(style.color);
    const Color32 edgeColor = style.outline > 0 ? Pack(style.outlineColor) : color;
    for (const Vec2& corner : kQuad) {
        Add({rect.At(corner), uv.At(corner), color, edgeColor, {}, {style.weight, style.outline, style.blur}});
    }
}

void DrawList::AddTriangles(std::span<const Corner> corners, const Sprite& sprite) {
    Begin(Kind::Picture, sprite);
    for (const Corner& corner : corners) Add({corner.position, corner.uv, Pack(corner.color)});
}

// An additive shape gets alpha 0 after its colour has been multiplied, so that blending for such
// colours takes nothing away from what is behind it.
Color32 DrawList::Pack(Color color) const { return color.Shaded(color.a).WithAlpha(additive_ ? 0 : color.a).ToBytes(); }

DrawList::Point DrawList::BoxPoint(const Rect& rect, const BoxStyle& style, const Rect& uv, Vec2 position) const {
    const Vec2 fraction = (position - rect.min) / rect.size();
    // Also the limit of the radius: a box of 100 by 20 with a radius of 30 gets 10.
    const Vec2 half = rect.size() / 2.0f;
    const Color32 fill = Pack(Lerp(style.bottomColor.value_or(style.color), style.color, fraction.y));
    return {.position = position,
            .uv = uv.At(fraction),
            .color = fill,
            .edgeColor = style.border > 0 ? Pack(style.borderColor) : fill,
            .place = {position - rect.center(), half},
            .shape = {std::min({style.radius, half.x, half.y}), style.border, style.blur}};
}

void DrawList::Begin(Kind kind, const Sprite& texture) {
    state_.kind = kind;
    state_.texture = texture;
    // Changes of clip or mask come into effect here, so setting them without adding a shape leaves
    // no empty batch.
    if (batches_.empty() || batches_.back().state != state_) {
        batches_.push_back({state_, static_cast<int>(points_.size())});
    }
}

void DrawList::Add(Point point) {
    // The 1 lets the transform's third column, the origin, take part.
    point.position = transform_ * Vec3(point.position, 1);
    points_.push_back(point);
    // Needs the batch that Begin has made sure of.
    ++batches_.back().count;
}

}  // namespace rubble
