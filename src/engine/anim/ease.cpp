/*
 * Turns the share of time passed into the share of change made. Eased settles both ends before it
 * picks a curve, so the curves see only values strictly between 0 and 1. Most "Out" shapes are the
 * "In" shape run backwards on the time left.
 */
#include "engine/anim/ease.h"

#include "engine/core/math.h"

namespace rubble {
namespace {

// Dips below 0 first: at 0.5 it gives about -0.088.
float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// A drop and three hops, each a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float kDrops = 2.75f;  // The whole, in lengths of the first drop.
    // Time is measured from the top of the current arc, negative while rising. At 0.5 it is 1.375,
    // past the first landing at 1, so it becomes -0.125 in a hop of half-width 0.5, and the result
    // is about 0.77.
    float sinceTop = t * kDrops;
    float halfHop = 1;
    while (sinceTop > halfHop) {
        sinceTop -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + sinceTop * sinceTop;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    const float done = progress;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return done;
        case Ease::Step: return 0;
        case Ease::InQuad: return done * done;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return done < left ? 2 * done * done : 1 - 2 * left * left;
        case Ease::InCubic: return done * done * done;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * done)) / 2;
        case Ease::InBack: return InBack(done);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(done);
    }
    return done;
}

}  // namespace rubble
