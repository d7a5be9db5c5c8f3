/*
 * Makes brushes out of closures that hold their settings by value, so a brush can outlive the call
 * that made it. Some decide by the paint already present, others by the cell's place alone. Chance
 * comes from `Hash`, which depends on nothing but the cell, so the same model comes out the same
 * each time.
 */
#include "forge/kit/brush.h"

#include "engine/core/random.h"

namespace rubble::forge {
namespace {

/// Which band of `width` a coordinate lies in, counting on evenly below zero.
int Band(int coordinate, int width) { return FloorToInt(static_cast<float>(coordinate) / width); }

}  // namespace

Brush Over(Brush brush) {
    return Brush([=](IVec3 cell, Paint present) { return present.solid() ? brush(cell, present) : present; });
}

Brush Behind(Brush brush) {
    return Brush([=](IVec3 cell, Paint present) { return present.solid() ? present : brush(cell, present); });
}

Brush Replacing(Paint paint, Brush brush) {
    return Brush([=](IVec3 cell, Paint present) { return present == paint ? brush(cell, present) : present; });
}

Brush Shading(int steps) {
    return Brush([=](IVec3, Paint present) { return present.Shaded(steps); });
}

Brush Stripes(Axis axis, Paint first, Paint second, int width) {
    // An odd band below zero leaves -1, which also counts as true, so the alternation runs on
    // across zero.
    return Brush([=](IVec3 cell, Paint) { return Band(cell[static_cast<int>(axis)], width) % 2 ? second : first; });
}

Brush Checker(Paint first, Paint second, int size) {
    return Brush([=](IVec3 cell, Paint) {
        return (Band(cell.x, size) + Band(cell.y, size) + Band(cell.z, size)) % 2 ? second : first;
    });
}

Brush Masonry(Paint paint, IVec2 brickSize) {
    constexpr float kDarkShare = 0.07f, kLightShare = 0.03f;
    return Brush([=](IVec3 cell, Paint) {
        const int course = Band(cell.y, brickSize.y);
        // Shifts every other course by half a brick, rounded down: 1 cell for bricks 3 long.
        const int stagger = course % 2 * brickSize.x / 2;
        // All cells of a brick share these three numbers, and so one shade. Both x and z take
        // part, so walls running either way show bricks.
        const float luck = Hash({Band(cell.x + stagger, brickSize.x), course, Band(cell.z + stagger, brickSize.x)});
        return luck < kDarkShare ? paint.dark() : luck > 1 - kLightShare ? paint.light() : paint;
    });
}

Brush Patches(Paint ground, Paint patch, float size, float share) {
    // Noise crowds around its middle, so shares are spread over that part of its range.
    const float threshold = Lerp(0.2f, 0.8f, share);
    return Brush([=](IVec3 cell, Paint) { return Noise(Vec3(cell) / size) < threshold ? patch : ground; });
}

// Blends the hashes of the eight whole-numbered points around `point`. The weights add up to 1, so
// the result stays within the range of `Hash`.
float Noise(Vec3 point) {
    const IVec3 cell = glm::floor(point);
    // The curve is flat at both ends, so no crease shows where one cell meets the next.
    const Vec3 blend = glm::smoothstep(0.0f, 1.0f, point - Vec3(cell));
    float sum = 0;
    for (int index = 0; index < 8; ++index) {
        // The bits of `index` choose the corner: 5 is 101 in binary and gives (1, 0, 1).
        const IVec3 corner{index & 1, index >> 1 & 1, index >> 2};
        const Vec3 weight = glm::mix(1.0f - blend, blend, Vec3(corner));
        sum += Hash(cell + corner) * weight.x * weight.y * weight.z;
    }
    return sum;
}

float Hash(IVec3 cell) {
    constexpr int kBitsPerAxis = 20;
    const glm::u64vec3 bits = cell;
    // Packs the three coordinates into one seed. Negative ones wrap round, yet seeds stay distinct
    // while x and y lie within -524288..524287.
    return Random(bits.x + (bits.y << kBitsPerAxis) + (bits.z << 2 * kBitsPerAxis)).Value();
}

}  // namespace rubble::forge
