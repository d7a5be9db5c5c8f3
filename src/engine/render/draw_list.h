// Flat shapes in painting order: what a canvas or a sprite hands over to be drawn. Y points up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace rubble {

inline const Rect kWholeTexture{{0, 0}, {1, 1}};

/// A rectangle with smooth round corners. Lengths are in the units of its rectangle.
struct BoxStyle {
    Color color;
    /// If set, the fill fades from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// Held to half the shorter side, which gives a pill or a circle.
    float radius = 0;
    /// The width of a border inside the edge.
    float border = 0;
    Color borderColor = kClear;
    /// The width over which the edge fades out: a soft shadow is a dark box with this set, added first.
    float blur = 0;
};

/// A glyph whose texture holds a distance field in its alpha: 0.5 on the edge, more inside.
/// Widths are in the field's own values, so they scale with the text and stay below 0.5 together.
struct GlyphStyle {
    Color color;
    /// Moves the edge outwards, for bold text.
    float weight = 0;
    float outline = 0;
    Color outlineColor = kClear;
    /// Widens the fade of the outer edge, for a shadow.
    float blur = 0;
};

/// A corner of a free triangle.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Which side of a mask shows.
enum class MaskSide { Inside, Outside };

/// Collects shapes and joins neighbours of one kind and texture into batches.
class DrawList {
public:
    /// From the space that the following shapes are given in to the list's own: x axis, y axis, origin.
    using Transform = glm::mat3x2;

    void SetTransform(const Transform& transform) { transform_ = transform; }
    /// The following shapes show only inside `clip`, which is in the list's own space.
    void SetClip(std::optional<Rect> clip) { state_.clip = clip; }
    /// The following shapes add their light to what is behind them.
    void SetAdditive(bool additive) { additive_ = additive; }

    /// The shapes up to `ApplyMask` are not shown: where they are at least half opaque they form a mask, which
    /// replaces any earlier one.
    void BeginMask();
    /// The following shapes show only on that side of the last mask.
    void ApplyMask(MaskSide side);
    void EndMask();

    /// A null sprite gives a plain rectangle.
    void AddPicture(const Rect& rect, const Sprite& sprite, Color color = kWhite, const Rect& uv = kWholeTexture);
    /// A picture that fills a styled box: tinted by its fill, with its corners and its border.
    void AddBox(const Rect& rect, const BoxStyle& style, const Sprite& sprite = nullptr,
                const Rect& uv = kWholeTexture);
    /// The part of a box inside a fan of triangles, three points to each: a radial or partial fill.
    void AddBoxPart(const Rect& rect, const BoxStyle& style, std::span<const Vec2> triangles);
    void AddGlyph(const Rect& rect, const Sprite& atlas, const Rect& uv, const GlyphStyle& style);
    /// Three corners to a triangle, in either winding.
    void AddTriangles(std::span<const Corner> corners, const Sprite& sprite = nullptr);

    // What the renderer reads.

    enum class Kind : std::uint8_t { Picture, Box, Glyph };
    enum class Masking : std::uint8_t { None, Write, Inside, Outside };

    struct Point {
        Vec2 position;
        Vec2 uv;
        /// Colours are multiplied by their alpha.
        Color32 color;
        Color32 edgeColor;
        /// Of a box: the offset from its centre, and half its size.
        Vec4 place;
        /// Radius or weight, border or outline, and blur.
        Vec3 shape;
    };
    struct State {
        Kind kind = Kind::Picture;
        Sprite texture;
        std::optional<Rect> clip;
        Masking masking = Masking::None;
        /// Counts the list's masks from 1.
        int mask = 0;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int first = 0;
        int count = 0;
    };

    /// Three to a triangle.
    const std::vector<Point>& points() const { return points_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Color32 Pack(Color color) const;
    Point BoxPoint(const Rect& rect, const BoxStyle& style, const Rect& uv, Vec2 position) const;
    void Begin(Kind kind, const Sprite& texture);
    void Add(Point point);

    Transform transform_{1};
    bool additive_ = false;
    State state_;
    std::vector<Point> points_;
    std::vector<Batch> batches_;
};

}  // namespace rubble
