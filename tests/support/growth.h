// Whether some work grows no faster than its input. A busy machine or a sanitizer slows a run by any factor, so no
// test holds a reader to a number of seconds: it compares the work on an input with the same work on one four times
// as large, in the same test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace rubble {

/// The seconds that `work` took.
double SecondsTaken(const std::function<void()>& work);

/// Work that grows with its input takes about four times as long on four times as much, and work that grows with its
/// square sixteen times; so the larger run may take up to ten times the smaller. A pair that looks too slow is timed
/// again before it counts, since another program may have had the processor for one of them.
inline constexpr double kLinearAtFourTimes = 10;

/// Runs `work(scale)` at scale 1 and at scale 4 and tells whether the second grew no faster than linearly.
testing::AssertionResult GrowsLinearly(const std::function<void(int scale)>& work);

}  // namespace rubble
