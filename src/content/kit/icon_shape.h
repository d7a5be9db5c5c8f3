// The shapes that icons are drawn with. An icon spans -50..50 on both axes, y up, and its shapes stay within 43.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"

namespace rubble::content::icon {

/// A flat figure, known by how far any point is outside it; inside, that is negative.
class Shape {
public:
    explicit Shape(std::function<float(Vec2)> distance) : distance_(std::move(distance)) {}

    float operator()(Vec2 point) const { return distance_(point); }

    /// Both together, the first without the second, and what they share.
    Shape operator+(const Shape& other) const;
    Shape operator-(const Shape& other) const;
    Shape operator&(const Shape& other) const;
    /// `front` laid over this, with a line between them.
    Shape Behind(const Shape& front) const;

    Shape Grown(float margin) const;
    /// A line along its edge.
    Shape Stroked(float width) const;
    Shape Moved(float x, float y) const;
    /// Anticlockwise, about the icon's middle.
    Shape Turned(float angle) const;
    Shape Scaled(float factor) const;
    Shape Flipped() const;
    /// Together with its mirror image across the upright axis.
    Shape Paired() const { return *this + Flipped(); }
    /// That many of it, evenly turned about the icon's middle.
    Shape Around(int count) const;

private:
    std::function<float(Vec2)> distance_;
};

Shape Disc(Vec2 center, float radius);
Shape Oval(Vec2 center, Vec2 radii);
Shape Box(Vec2 center, Vec2 size, float radius = 4);
/// With round ends and bends.
Shape Line(std::vector<Vec2> points, float width);
/// Grown by `rounding`, which rounds its corners.
Shape Polygon(std::vector<Vec2> corners, float rounding = 3);
/// Anticlockwise between two angles from the x axis.
Shape Arc(Vec2 center, float radius, float from, float to, float width);
/// A triangle that stands on `base` and points along `angle`.
Shape Arrowhead(Vec2 base, float angle, float size);

struct Coat {
    Coat(Shape shape, Color color = kWhite) : shape(std::move(shape)), color(color) {}

    Shape shape;
    Color color;
};

/// Paints the coats in order, over an outline around the first.
Image PaintOutlined(const std::vector<Coat>& coats, int side);
/// Paints white, as opaque as `opacity` says of each point.
Image PaintLight(const std::function<float(Vec2)>& opacity, int side);

}  // namespace rubble::content::icon
