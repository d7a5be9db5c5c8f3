/*
 * Paints a sprite or plain colour, whole or partly filled, with optional relief. Paint settles the
 * rectangle and the fill, then hands over to one of two paths. A clockwise fill short of full
 * becomes triangles and shows no shadow, lip or gloss; the rest goes through PaintPanel, which
 * layers shadow, body and gloss from back to front. Both share FlatStyle for a body without a lip,
 * and the tint is applied to colours just before they are drawn.
 */
#include "engine/ui/picture.h"

#include <vector>

namespace rubble {
namespace {

constexpr Color kShadowColor{0.04f, 0.05f, 0.16f, 0.36f};
constexpr float kLipShade = 0.72f;
/// The part of the face that the gloss covers.
constexpr float kGlossHeight = 0.42f;
constexpr float kGlossInset = 3.5f;

Rect Moved(const Rect& rect, Vec2 offset) { return {rect.min + offset, rect.max + offset}; }

// The smaller ratio wins, so the whole shape fits: a square of 50 in a room of 200 by 100 has
// ratios 4 and 2 and becomes a centred square of 100.
Rect Fitted(const Rect& room, Vec2 shape) {
    const Vec2 ratio = room.size() / shape;
    return Rect::Around(room.center(), shape * std::min(ratio.x, ratio.y));
}

/// Darker and a little richer, as a colour looks in the shade.
Color InShade(Color color, float shade) {
    // Squaring lowers weak channels proportionally more than strong ones, which deepens the hue. A
    // shade of 0.72 mixes in 0.42 of this and then shades by 0.79; a shade of 1 mixes in nothing.
    const Color richer{color.r * color.r, color.g * color.g, color.b * color.b, color.a};
    return Lerp(color, richer, 1.5f * (1 - shade)).Shaded(Lerp(1.0f, shade, 0.75f));
}

/// Triangles that cover `amount` of a turn, clockwise from the top, as fractions of a rectangle.
std::vector<Vec2> SectorTriangles(float amount) {
    // Eighths of a turn end on the corners, so no triangle cuts one off.
    constexpr float kStep = 1.0f / 8;
    // Dividing by the larger component pushes a point of the circle out to the square's edge: no
    // turn gives (0.5, 1) and an eighth gives the corner (1, 1).
    const auto rim = [](float turn) {
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> points;
    for (float turn = 0; turn < amount; turn += kStep) {
        // The last triangle is cut short at the amount. For 0.3 there are three, ending at 0.125,
        // 0.25 and 0.3.
        points.insert(points.end(), {Vec2(0.5f), rim(turn), rim(std::min(turn + kStep, amount))});
    }
    return points;
}

void PaintGloss(DrawList& list, const Rect& face, float radius, Color color) {
    const float roundness = std::min({radius, face.size().x / 2, face.size().y / 2});
    // Only the width is compared, so 60 by 60 with a radius of 30 is a disc and 200 by 60 is not.
    // A disc's gloss covers the inset face and fades out entirely; otherwise it is a band at the
    // top that keeps some of its strength at the bottom.
    const bool isDisc = roundness * 2 >= face.size().x * 0.85f;
    Rect gloss = face.Grown(-kGlossInset);
    if (!isDisc) gloss.min.y = gloss.At(Vec2(1 - kGlossHeight)).y;
    if (!isDisc) gloss = {gloss.min + Vec2(roundness * 0.1f, 0), gloss.max - Vec2(roundness * 0.1f, 0)};
    const Color bottom = color.WithAlpha(isDisc ? 0 : color.a * 0.35f);
    list.AddBox(gloss, {.color = color, .bottomColor = bottom, .radius = roundness - kGlossInset});
}

}  // namespace

void Picture::Paint(DrawList& list, const Rect& rect, const Tint& tint) {
    // Without a sprite there is no aspect to keep, so such a picture stays unpainted.
    if (fillAmount_ <= 0 || color.a <= 0 || (keepsAspect && !sprite)) return;
    const Rect whole = keepsAspect ? Fitted(rect, sprite->size()) : rect;
    if (fillMode == FillMode::Clockwise && fillAmount_ < 1) return PaintSector(list, whole, tint);

    const Vec2 filled = fillMode == FillMode::Upwards ? Vec2(1, fillAmount_) : Vec2(fillAmount_, 1);
    // The rectangle and the texture are cut by the same fractions, so a partial fill reveals the
    // sprite rather than squeezing it.
    PaintPanel(list, {whole.min, whole.At(filled)}, {{0, 0}, filled}, tint);
}

void Picture::PaintPanel(DrawList& list, const Rect& rect, const Rect& uv, const Tint& tint) const {
    if (relief.shadow > 0) {
        list.AddBox(Moved(rect, {0, -relief.shadow / 2}),
                    {.color = tint(kShadowColor.WithAlpha(kShadowColor.a * color.a)),
                     .radius = relief.radius,
                     .blur = relief.shadow});
    }
    // Without a lip the body is one box, or a bare picture when no relief needs the box's style.
    if (relief.lip <= 0) {
        if (relief.radius <= 0 && relief.outline <= 0 && relief.shading <= 0 && relief.ring <= 0) {
            return list.AddPicture(rect, sprite, tint(color), uv);
        }
        list.AddBox(rect, FlatStyle(tint), sprite, uv);
    }

    Rect face = rect.Grown(-relief.outline);
    const float faceRadius = std::max(relief.radius - relief.outline, 0.0f);
    if (relief.lip > 0) {
        list.AddBox(rect, {.color = tint(InShade(color, kLipShade)),
                           .radius = relief.radius,
                           .border = relief.outline,
                           .borderColor = tint(relief.outlineColor)});
        // The face is raised only at its bottom edge, leaving the darker box visible below. In a
        // rectangle 100 high with an outline of 2 and a lip of 8, it runs from 10 to 98.
        face.min.y += relief.lip;
        list.AddBox(
            face, {.color = tint(color), .bottomColor = tint(InShade(color, 1 - relief.shading)), .radius = faceRadius},
            sprite, uv);
    }
    if (relief.gloss > 0) PaintGloss(list, face, faceRadius, tint(kWhite.WithAlpha(relief.gloss * color.a)));
}

void Picture::PaintSector(DrawList& list, const Rect& rect, const Tint& tint) const {
    std::vector<Vec2> points = SectorTriangles(fillAmount_);
    if (sprite) {
        std::vector<Corner> corners;
        // The same fractions serve as position and texture coordinate, so the sprite stays in
        // place as the sector grows.
        for (const Vec2 point : points) corners.push_back({rect.At(point), point, tint(color)});
        return list.AddTriangles(corners, sprite);
    }
    for (Vec2& point : points) point = rect.At(point);
    // The style still belongs to the whole rectangle, and the triangles pick the part of it to
    // show.
    list.AddBoxPart(rect, FlatStyle(tint), points);
}

BoxStyle Picture::FlatStyle(const Tint& tint) const {
    // A ring takes precedence over outline and shading: the middle is clear and the border carries
    // the picture's own colour.
    if (relief.ring > 0) {
        return {.color = kClear, .radius = relief.radius, .border = relief.ring, .borderColor = tint(color)};
    }
    return {.color = tint(color),
            .bottomColor = tint(InShade(color, 1 - relief.shading)),
            .radius = relief.radius,
            .border = relief.outline,
            .borderColor = tint(relief.outlineColor)};
}

}  // namespace rubble
