/*
 * Paints icons from shapes that are functions: each gives the distance from a point to the shape's
 * edge, negative inside. Operators and transforms wrap one such function in another, and nothing
 * is computed until `Paint` asks for each pixel's colour. Points run from -50 to 50 both ways,
 * with y upward, whatever the size of the image.
 */
#include "content/kit/icon_shape.h"

#include "content/kit/theme.h"

namespace rubble::content::icon {
namespace {

constexpr float kSpan = 100;
constexpr float kOutline = 5;
/// The outline is this much thicker below, as if the icon stood out.
constexpr float kDrop = 2;
constexpr float kSeam = 4.5f;
constexpr float kBottomShade = 0.9f;

Vec2 Heading(float angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)}; }

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    // The ends must differ, as their squared distance is the divisor.
    return Distance(point, Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a)));
}

Image Paint(int side, const std::function<Color(Vec2)>& colorAt) {
    Image image{IVec2(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples pixel centres. Rows run down and y runs up, hence the flip below: with a
            // side of 100, pixel (0, 0) is the point (-49.5, 49.5).
            const Vec2 fraction = (Vec2(x, y) + 0.5f) / static_cast<float>(side);
            image.at(x, y) = colorAt(Vec2(fraction.x - 0.5f, 0.5f - fraction.y) * kSpan).ToBytes();
        }
    }
    return image;
}

}  // namespace

Shape Shape::operator+(const Shape& other) const {
    // The nearer edge wins, which joins the shapes. Both are captured by value, so the operands
    // may be temporaries.
    return Shape([*this, other](Vec2 p) { return std::min(distance_(p), other(p)); });
}

Shape Shape::operator-(const Shape& other) const {
    // Negating a distance swaps inside and outside, so this keeps what lies in the first but not
    // in the second.
    return Shape([*this, other](Vec2 p) { return std::max(distance_(p), -other(p)); });
}

Shape Shape::operator&(const Shape& other) const {
    return Shape([*this, other](Vec2 p) { return std::max(distance_(p), other(p)); });
}

// Cuts a gap 4.5 wide around `front` before adding it, so the two don't touch.
Shape Shape::Behind(const Shape& front) const { return *this - front.Grown(kSeam) + front; }

Shape Shape::Grown(float margin) const {
    return Shape([*this, margin](Vec2 p) { return distance_(p) - margin; });
}

Shape Shape::Stroked(float width) const {
    return Shape([*this, width](Vec2 p) { return std::abs(distance_(p)) - width / 2; });
}

Shape Shape::Moved(float x, float y) const {
    return Shape([*this, x, y](Vec2 p) { return distance_(p - Vec2(x, y)); });
}

Shape Shape::Turned(float angle) const {
    // Turns the point back instead of the shape forward. At 90 degrees the point (0, 1) looks up
    // (1, 0), so the shape turns counterclockwise.
    return Shape([*this, x = Heading(angle)](Vec2 p) { return distance_({glm::dot(p, x), p.y * x.x - p.x * x.y}); });
}

Shape Shape::Scaled(float factor) const {
    // Multiplying back keeps distances true, so outlines stay equally thick at any scale.
    return Shape([*this, factor](Vec2 p) { return distance_(p / factor) * factor; });
}

Shape Shape::Flipped() const {
    return Shape([*this](Vec2 p) { return distance_({-p.x, p.y}); });
}

Shape Shape::Around(int count) const {
    Shape all = *this;
    // Turns the original, not the growing sum; a count of 5 gives steps of 72 degrees.
    for (int i = 1; i < count; ++i) all = all + Turned(360.0f * i / count);
    return all;
}

Shape Disc(Vec2 center, float radius) {
    return Shape([=](Vec2 p) { return Distance(p, center) - radius; });
}

Shape Oval(Vec2 center, Vec2 radii) {
    // A first-order estimate, which is good near the edge.
    return Shape([=](Vec2 p) {
        const Vec2 scaled = (p - center) / radii;
        const float slope = Length(scaled / radii);
        // The centre has no slope to divide by, so it gets the smaller radius as its depth.
        return slope > 0 ? Length(scaled) * (Length(scaled) - 1) / slope : -std::min(radii.x, radii.y);
    });
}

Shape Box(Vec2 center, Vec2 size, float radius) {
    return Shape([=](Vec2 p) {
        // Shrinks the box by the radius, which is taken off the distance again to round the
        // corners.
        const Vec2 beyond = glm::abs(p - center) - size / 2.0f + radius;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    });
}

Shape Line(std::vector<Vec2> points, float width) {
    return Shape([points = std::move(points), width](Vec2 p) {
        // Fewer than two points leave this infinite, so nothing is painted.
        float nearest = kInfinity;
        for (std::size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        }
        return nearest - width / 2;
    });
}

Shape Polygon(std::vector<Vec2> corners, float rounding) {
    return Shape([corners = std::move(corners), rounding](Vec2 p) {
        float nearest = kInfinity;
        bool inside = false;
        Vec2 a = corners.back();
        for (const Vec2 b : corners) {
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Flips at each side crossed by a ray to the right. The first test skips level sides,
            // so the division never meets zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
            a = b;
        }
        return (inside ? -nearest : nearest) - rounding;
    });
}

Shape Arc(Vec2 center, float radius, float from, float to, float width) {
    const Vec2 first = center + Heading(from) * radius;
    const Vec2 last = center + Heading(to) * radius;
    return Shape([=](Vec2 p) {
        // Needs `from` <= `to`. From 300 to 400, a point at 30 wraps to 90, within 100, and so
        // lies beside the arc.
        const bool beside = Wrap(std::atan2(p.y - center.y, p.x - center.x) * kRadToDeg - from, 360) <= to - from;
        return (beside ? std::abs(Distance(p, center) - radius) : std::min(Distance(p, first), Distance(p, last))) -
               width / 2;
    });
}

Shape Arrowhead(Vec2 base, float angle, float size) {
    return Polygon({{0, size}, {size * 1.1f, 0}, {0, -size}}).Turned(angle).Moved(base.x, base.y);
}

Image PaintOutlined(const std::vector<Coat>& coats, int side) {
    // Softens an edge over one pixel: half covered at distance 0, fully at half a pixel inside.
    const auto cover = [side](float distance) { return Clamp01(0.5f - distance * side / kSpan); };
    // The first coat sets the outline for the whole icon, so there must be one, and later coats
    // are cut off beyond it.
    const Shape& whole = coats.front().shape;
    return Paint(side, [&](Vec2 point) {
        Color color = theme::kInk;
        const float outside = whole(point);
        if (outside > kOutline + kDrop + 1) return color.WithAlpha(0);
        // Full brightness from y = 12.5 upward, down to 0.9 at -37.5.
        const float shade = Lerp(kBottomShade, 1.0f, 0.75f + point.y / kSpan * 2);
        for (const Coat& coat : coats) color = Lerp(color, coat.color.Shaded(shade), cover(coat.shape(point)));
        // Looking 2 higher amounts to a copy moved 2 down, which thickens the outline below.
        return color.WithAlpha(cover(std::min(outside, whole(point + Vec2(0, kDrop))) - kOutline));
    });
}

Image PaintLight(const std::function<float(Vec2)>& opacity, int side) {
    return Paint(side, [&](Vec2 point) { return kWhite.WithAlpha(opacity(point)); });
}

}  // namespace rubble::content::icon
