/*
 * Turns colliders into world-space geometry and keeps the simulation's record of each one current.
 * While a collider is live, proxy_ leads to that record; changes of form go through Reshaped,
 * changes of what it may meet through Refilter, and both do nothing without a record. Each
 * geometry() works out its form afresh from the object's present pose and scale.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/simulation.h"

namespace rubble {
namespace {

// Scale moves the centre but is not part of the pose, so callers deal with it in their sizes.
Pose PoseAt(const Object& object, Vec3 center) { return {object.PointToWorld(center), object.rotation()}; }

}  // namespace

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Refilter();
    return *this;
}

Collider& Collider::SetSurface(const Surface& surface) {
    surface_ = surface;
    return *this;
}

Ref<Body> Collider::body() const { return object().GetInParents<Body>(); }

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Geometry form = geometry();
    if (form.empty()) return form.pose.position;
    const Bounds box = form.bounds();
    // Reaches past the far side of the box. For an unturned unit cube at the origin and a point at
    // (3, 0, 0) it is 3 + 1.73, and the gap to be found is 2.5.
    const float range = Distance(point, box.center()) + Length(box.size());
    const physics::Gap gap = LeastGap(physics::Convex::Ball(point, 0), form, range);
    // A point inside or touching, or one for which no gap was found, is returned as it is.
    return gap.distance > 0 && gap.distance < kInfinity ? gap.point : point;
}

void Collider::OnEnable() { proxy_ = &game().physics().simulation().Add(*this); }

void Collider::OnDisable() {
    if (proxy()) game().physics().simulation().Remove(*std::exchange(*proxy_, nullptr));
}

void Collider::OnMoved(const Object& origin) {
    if (proxy()) game().physics().simulation().Moved(*proxy(), origin);
}

// A new parent may mean another body above, and with it other colliders to meet.
void Collider::OnReparented() { Refilter(); }
void Collider::OnLayerChanged() { Refilter(); }

void Collider::Reshaped() {
    if (proxy()) game().physics().simulation().Reshaped(*proxy());
}

void Collider::Refilter() {
    if (proxy()) game().physics().simulation().Refilter(*proxy());
}

// Swaps only for a strictly shorter list, so the second call cannot swap back.
bool Collider::Ignores(const Collider& other) const {
    // Each lists the other, so the shorter list will do.
    if (other.ignored_->size() < ignored_->size()) return other.Ignores(*this);
    return std::ranges::any_of(*ignored_, [&](const Ref<Collider>& ignored) { return ignored == other; });
}

BoxCollider& BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshaped();
    return *this;
}

BoxCollider& BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    Reshaped();
    return *this;
}

Geometry BoxCollider::geometry() const {
    return {.pose = PoseAt(object(), center_), .halfSize = glm::abs(size_ * object().worldScale()) / 2.0f};
}

SphereCollider& SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    Reshaped();
    return *this;
}

Geometry SphereCollider::geometry() const {
    const Vec3 radii = glm::abs(radius_ * object().worldScale());
    return {.pose = PoseAt(object(), center_), .radius = std::max({radii.x, radii.y, radii.z})};
}

CapsuleCollider& CapsuleCollider::SetSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    Reshaped();
    return *this;
}

CapsuleCollider& CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    Reshaped();
    return *this;
}

Geometry CapsuleCollider::geometry() const {
    const Vec3 scale = glm::abs(object().worldScale());
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // The half size covers only the straight part: at scale 1, radius 0.5 and height 2 give 0.5. A
    // capsule shorter than its two caps becomes a ball, taller than the height asked for.
    return {.pose = PoseAt(object(), center_),
            .halfSize = kUp * std::max(height_ * scale.y / 2 - radius, 0.0f),
            .radius = radius};
}

MeshCollider& MeshCollider::SetShape(std::shared_ptr<const CollisionShape> shape) {
    shape_ = std::move(shape);
    Reshaped();
    return *this;
}

MeshCollider& MeshCollider::SetConvex(bool convex) {
    if (std::exchange(convex_, convex) != convex) Reshaped();
    return *this;
}

Geometry MeshCollider::geometry() const {
    // Scale is handed on unapplied, beside the shape, which is shared and not copied.
    return {.pose = object().pose(), .shape = shape_, .scale = object().worldScale(), .convex = convex_};
}

}  // namespace rubble
