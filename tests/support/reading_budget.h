// How long a reader may take over some bytes. The budget is loose on purpose, so that it holds on a busy machine and
// under the sanitizers: it tells a reader that is linear in its input from one that hangs or grows with the square.
#pragma once

#include <cstddef>
#include <functional>

namespace rubble {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// The sanitizers check every access and allocation, which a file of many small values makes many.
inline constexpr double kReadingSlowdown = 8;
#else
inline constexpr double kReadingSlowdown = 1;
#endif
inline constexpr double kReadingSecondsPerMegabyte = 0.25 * kReadingSlowdown;
/// However short the input.
inline constexpr double kReadingSecondsAtLeast = 0.5 * kReadingSlowdown;

inline double ReadingBudget(std::size_t bytes) {
    return kReadingSecondsAtLeast + kReadingSecondsPerMegabyte * static_cast<double>(bytes) / (1 << 20);
}

/// The seconds that `read` took.
double SecondsTaken(const std::function<void()>& read);

}  // namespace rubble
