// The shapes that a change can have over its time.
#pragma once

#include <cstdint>

namespace rubble {

/// "In" starts slowly and "Out" ends slowly. "Back" overshoots a little.
enum class Ease : std::uint8_t {
    Linear,
    /// Keeps the old value until the very end.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

/// How much of the change is made once `progress`, in 0..1, of its time has passed.
float Eased(Ease ease, float progress);

}  // namespace rubble
