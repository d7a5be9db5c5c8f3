/*
 * Compares two points by straight-line distance and, on failure, prints where the actual one is.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace rubble {

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    // A distance that is not a number fails this comparison too.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace rubble
