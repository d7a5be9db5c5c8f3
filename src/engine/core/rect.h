#pragma once

#include "engine/core/math.h"

namespace rubble {

/// An axis-aligned rectangle, y up: `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    Vec2 center() const { return (min + max) / 2.0f; }
    Vec2 size() const { return max - min; }
    /// The point at `fraction` of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool Contains(Vec2 point) const { return glm::min(glm::max(point, min), max) == point; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace rubble
