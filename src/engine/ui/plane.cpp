/*
 * Turns an object's local rotation, scale and position into a flat matrix, chains such matrices up
 * through the parents, and inverts them or bounds rectangles under them.
 */
#include "engine/ui/plane.h"

#include "engine/scene/component.h"

namespace rubble {

std::optional<PlaneTransform> Inverted(const PlaneTransform& transform) {
    constexpr float kSmallestArea = 1e-12f;
    if (std::abs(glm::determinant(transform)) < kSmallestArea) return std::nullopt;
    return glm::inverse(transform);
}

Rect BoundsOf(const PlaneTransform& transform, const Rect& rect) {
    const Vec2 half = rect.size() / 2.0f;
    // Both half-axes add their absolute reach: a 2 by 2 square turned by 45 degrees reaches 0.71 +
    // 0.71 = 1.41 each way, so its bounds are 2.83 wide.
    const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
    return Rect::Around(Apply(transform, rect.center()), reach * 2.0f);
}

PlaneTransform ToParent(const Object& object) {
    const glm::mat3 axes = glm::mat3_cast(object.localRotation());
    const Vec3 scale = object.localScale();
    return {Vec3(Vec2(axes[0]) * scale.x, 0), Vec3(Vec2(axes[1]) * scale.y, 0), Vec3(Vec2(object.localPosition()), 1)};
}

PlaneTransform ToAncestor(const Object& object, const Object& ancestor) {
    // `ancestor` must be on the parent chain, since nothing else ends the recursion.
    return &object == &ancestor ? PlaneTransform(1) : ToAncestor(*object.parent(), ancestor) * ToParent(object);
}

}  // namespace rubble
