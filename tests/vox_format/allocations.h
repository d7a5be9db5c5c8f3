// Counts what the program holds on the heap, so that a test can bound what a reader keeps.
#pragma once

#include <cstddef>
#include <functional>

namespace rubble {

/// The most bytes that `work` held at once beyond what was held before it, through `new`.
std::size_t PeakBytesDuring(const std::function<void()>& work);

}  // namespace rubble
