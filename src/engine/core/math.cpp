/*
 * Works out vectors, angles and rotations with formulas that keep no state, apart from the
 * velocity that a caller of SmoothDamp passes by reference. Directions that need unit length go
 * through NormalizedOrZero, and AngleAxis and LookRotation test for its zero result. LookRotation
 * falls back on FromToRotation, which falls back on AngleAxis, while RotateTowards measures with
 * Angle before it hands Slerp a fraction.
 */
#include "engine/core/math.h"

namespace rubble {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : V(0);
}

// Solves the spring's motion over the whole step, so a long frame settles instead of blowing up.
// From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, decay is 0.368 and drift -10, which
// gives 10 - 20 * 0.368 = 2.64.
template <class V>
V Damped(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const V offset = from - to;
    // Needs the old velocity, so it comes before the update below.
    const V drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    return to + (offset + drift) * decay;
}

// Crosses `v`, which must have unit length, with an axis that is not nearly parallel to it, as the
// product would otherwise vanish.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(v, std::abs(v.x) < 0.9f ? kRight : kUp)); }

}  // namespace

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 comes to 360, and returns 0.
    return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

// Neither vector needs unit length, as both arguments scale alike. Adding 0 turns a dot product of
// -0 into +0, so that a zero vector gives 0 and not 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kRadToDeg; }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 angles) {
    const Vec3 radians = angles * kDegToRad;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    // Doubles keep the angles steady near the poles, where yaw and roll become one turn.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // Looking straight up or down, yaw takes the whole turn and roll is 0: Euler(90, 30, 10) reads
    // back as (90, 20, 0).
    const bool atPole = level < 1e-5;
    const glm::dvec3 radians{std::atan2(-axes[2].y, level),
                             atPole ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                             atPole ? 0 : std::atan2(axes[0].y, axes[1].y)};
    // Rounding noise just below 0 would otherwise read as nearly 360.
    const auto wrapped = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(angle * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // `forward` is zero or parallel to `up`, so there is no sideways axis to build on.
    if (x == Vec3(0)) return FromToRotation({0, 0, 1}, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // For opposite directions the sum below shrinks to nothing, and any perpendicular axis serves
    // for the half turn.
    if (Dot(a, b) < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are one rotation, so the sign of w is dropped and the result
    // stays in 0..180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (empty()) return {};
    // Absolute columns add up each axis's reach: a unit cube turned 45 degrees about y becomes
    // 1.414 wide in x and z.
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(matrix * Vec4(center(), 1), spread * size());
}

}  // namespace rubble
