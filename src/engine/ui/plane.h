// Flat transforms between the spaces of a canvas's objects.
#pragma once

#include <optional>

#include "engine/core/rect.h"

namespace rubble {

class Object;

/// Takes points (x, y, 1) from one flat space to another.
using PlaneTransform = glm::mat3;

inline Vec2 Apply(const PlaneTransform& transform, Vec2 point) { return transform * Vec3(point, 1); }
/// Nothing if the transform squashes the plane flat.
std::optional<PlaneTransform> Inverted(const PlaneTransform& transform);
/// The upright rectangle around a transformed one.
Rect BoundsOf(const PlaneTransform& transform, const Rect& rect);
/// What is left of a clip, if there is one, inside `rect`.
inline Rect Narrowed(const std::optional<Rect>& clip, const Rect& rect) {
    return clip ? clip->Intersection(rect) : rect;
}
/// From an object's space to its parent's, as seen along z.
PlaneTransform ToParent(const Object& object);
/// From an object's space to that of one of its ancestors, or its own.
PlaneTransform ToAncestor(const Object& object, const Object& ancestor);

}  // namespace rubble
