#include "engine/physics/detail/motion.h"

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/proxy.h"

namespace rubble::physics {
namespace {

/// A kinematic body that is moved faster than this was put somewhere else, and flings nothing.
constexpr float kTeleportSpeed = 100;
/// Slivers are weighed as if they were this thick, and never turn more easily about one axis than this share of
/// another; either would make them spin wildly.
constexpr float kLeastSize = 0.05f;
constexpr float kLeastInertiaShare = 0.1f;

Vec3 FreeAxes(Freeze frozen, Freeze x) {
    const int bits = static_cast<int>(frozen) / static_cast<int>(x);
    return Vec3(!(bits & 1), !(bits & 2), !(bits & 4));
}

Vec3 AboutAxes(Vec3 squares) { return {squares.y + squares.z, squares.x + squares.z, squares.x + squares.y}; }

}  // namespace

Vec3 Motion::freeMoves() const { return FreeAxes(body->frozen(), Freeze::PositionX); }
Vec3 Motion::freeTurns() const { return FreeAxes(body->frozen(), Freeze::RotationX); }

void Motion::Weigh(std::optional<Vec3> centerInObject) {
    if (std::exchange(weighed, true)) return;
    // Each collider counts as the box around it.
    const Pose frame = body->object().pose();
    float volume = 0;
    Vec3 firstMoment;
    Vec3 secondMoment;
    Bounds whole;
    for (const Proxy* proxy : proxies) {
        if (proxy->role != Role::Solid || proxy->geometry.empty()) continue;
        const Bounds box = Envelope(proxy->geometry).BoundsFrom(frame);
        const Vec3 size = glm::max(box.size(), kLeastSize);
        const float share = size.x * size.y * size.z;
        volume += share;
        firstMoment += share * box.center();
        secondMoment += share * (box.center() * box.center() + size * size / 12.0f);
        whole.Add(box);
    }
    const Vec3 middle = volume > 0 ? firstMoment / volume : Vec3();
    localCenter = centerInObject ? *centerInObject * scale : middle;
    reach = volume > 0 ? Length(whole.size()) / 2 : 1;

    const Vec3 spread = volume > 0 ? AboutAxes(secondMoment / volume - middle * middle) : Vec3(1);
    const float least = std::max({spread.x, spread.y, spread.z, kLeastSize * kLeastSize}) * kLeastInertiaShare;
    inertia = glm::max(spread, least) * body->mass();
}

void Motion::Orient() {
    center = pose.position + pose.rotation * localCenter;
    inverseMass = freeMoves() / body->mass();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 free = freeTurns();
    inverseInertia = glm::mat3(0);
    for (int i = 0; i < 3; ++i) inverseInertia += glm::outerProduct(axes[i] * free, axes[i] * free) / inertia[i];
}

void Motion::InferVelocity() {
    const Pose from = departure.value_or(pose);
    const Quat turn = pose.rotation * Inverse(from.rotation);
    center = pose.position;
    inverseMass = {};
    inverseInertia = glm::mat3(0);
    velocity = (pose.position - from.position) / Clock::kFixedStep;
    angularVelocity = Vec3(turn.x, turn.y, turn.z) * std::copysign(2 / Clock::kFixedStep, turn.w);

    // One move out of the blue is a placement, not a speed.
    const bool moved = pose.position != from.position || pose.rotation != from.rotation;
    if (!std::exchange(movedLastStep, moved) || !moved || Length(velocity) > kTeleportSpeed) {
        velocity = angularVelocity = {};
    }
}

void Motion::Push(Vec3 impulse, Vec3 point) {
    velocity += impulse * inverseMass;
    angularVelocity += inverseInertia * Cross(point - center, impulse);
}

float Motion::Yield(Vec3 direction, Vec3 point) const {
    const Vec3 lever = Cross(point - center, direction);
    return Dot(direction, direction * inverseMass) + Dot(lever, inverseInertia * lever);
}

}  // namespace rubble::physics
