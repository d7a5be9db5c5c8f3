#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace rubble {

/// A small random generator that gives the same numbers for a seed on every machine. A job takes its own `Fork`.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next();
    Random Fork() { return Random(Next()); }

    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Float(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but not including, `end`; `min` if there is no such number.
    int Int(int min, int end);
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// One of `items`, which must not be empty.
    template <class Range>
    decltype(auto) Pick(Range&& items) {
        return items[Int(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint64_t state_;
};

}  // namespace rubble
