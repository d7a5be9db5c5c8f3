#include "support/growth.h"

#include <fmt/core.h>

#include <chrono>

namespace rubble {

namespace {

/// Below this the larger run is over before a slow growth could show, and before a timer says much.
constexpr double kTooQuickToTell = 0.02;
constexpr int kTries = 3;

}  // namespace

double SecondsTaken(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

testing::AssertionResult GrowsLinearly(const std::function<void(int scale)>& work) {
    double once = 0, fourTimes = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        once = SecondsTaken([&] { work(1); });
        fourTimes = SecondsTaken([&] { work(4); });
        if (fourTimes < kTooQuickToTell || fourTimes < kLinearAtFourTimes * once) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("four times the input took {:.3f} s against {:.3f} s, {} times",
                                                      fourTimes, once, kTries);
}

}  // namespace rubble
