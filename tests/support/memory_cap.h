// Runs a test's body again in a child process of its own whose data (its heap and private mappings) is capped, so that
// work that grows past the cap fails that child alone, with std::bad_alloc or a kill, and not the machine.
#pragma once

#include <cstddef>
#include <functional>

namespace rubble {

/// The sanitizers map far more than any cap that means something, so there the body runs uncapped.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kMemoryCapped = false;
#else
inline constexpr bool kMemoryCapped = true;
#endif

/// In the test that calls it, starts this test program again for the current test alone, with its data capped at
/// `bytes`, and returns whether that child ran `body` to its end without a failure. In the child itself it runs `body`
/// and returns true.
bool RunsWithinMemory(std::size_t bytes, const std::function<void()>& body);

}  // namespace rubble
