/*
 * Each draw moves one 64-bit state on by a fixed step and scrambles it, so what a caller gets
 * depends on how many draws came before.
 */
#include "engine/core/random.h"

namespace rubble {

std::uint64_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Int(int min, int end) {
    if (end <= min) return min;
    // Widened first, since the distance can pass the int range. With `min` 5 and `end` 8 it is 3,
    // and a draw halfway gives 5 + 1.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Float(0, 2 * kPi);
    // The square root spreads points evenly by area; a plain `Value` would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float angle = Float(0, 2 * kPi);
    const float y = Float(-1, 1);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Quat Random::Rotation() {
    const Quat aim = LookRotation(OnUnitSphere());
    return aim * AngleAxis(Float(0, 360), kForward);
}

}  // namespace rubble
