// Vectors, rotations and the small numeric helpers that game rules are written in.
//
// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero and rotations as the
// identity, and nothing here yields NaN for a zero vector.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace rubble {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Numbers

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value `t` of the way from `a` to `b`, with `t` held to 0..1. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// How far `value` is from `a` towards `b`, in 0..1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// `value` wrapped into 0..length.
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
/// Follows `to` like a critically damped spring that arrives in about `smoothTime`; `velocity` is its memory.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Rounds to the nearest whole number, halves to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// Vectors

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }
bool IsFinite(Vec3 v);

/// `v` at length 1, or zero if it is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// The angle between two directions, in 0..180.
float Angle(Vec3 a, Vec3 b);
/// The same angle, negative if turning `from` into `to` goes against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

/// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The angles that `Euler` would make this rotation from, each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation whose z axis is `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
float Angle(Quat a, Quat b);
/// Normalised-linear blending along the shorter arc.
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

// Shapes

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It starts empty and grows to take in what is added.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }

    void Add(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    /// The box around this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace rubble
