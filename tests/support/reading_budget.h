// How long a reader may take over some bytes. The budget is loose on purpose, so that it holds on a busy machine and
// under the sanitizers: it tells a reader that is linear in its input from one that hangs or grows with the square.
#pragma once

#include <cstddef>
#include <functional>

namespace rubble {

inline constexpr double kReadingSecondsPerMegabyte = 0.25;
/// However short the input.
inline constexpr double kReadingSecondsAtLeast = 0.5;

inline double ReadingBudget(std::size_t bytes) {
    return kReadingSecondsAtLeast + kReadingSecondsPerMegabyte * static_cast<double>(bytes) / (1 << 20);
}

/// The seconds that `read` took.
double SecondsTaken(const std::function<void()>& read);

}  // namespace rubble
