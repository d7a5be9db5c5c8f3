/*
 * Times frames by a steady clock and picks percentiles from a copy, so the recorded order stays.
 */
#include "driver/frame_times.h"

#include <algorithm>
#include <chrono>

namespace rubble {

void FrameTimes::Measure(const std::function<void()>& frame) {
    using Time = std::chrono::steady_clock;
    const Time::time_point start = Time::now();
    frame();
    milliseconds_.push_back(std::chrono::duration<float, std::milli>(Time::now() - start).count());
}

float FrameTimes::Percentile(int percent) const {
    if (milliseconds_.empty()) return 0;
    std::vector<float> times = milliseconds_;
    // The rank is rounded up: for 95 percent of 10 frames, 1049 / 100 - 1 = 9, the longest. At 0
    // percent it is held at the first.
    const auto rank = times.begin() + std::max(0, (count() * percent + 99) / 100 - 1);
    std::ranges::nth_element(times, rank);
    return *rank;
}

}  // namespace rubble
