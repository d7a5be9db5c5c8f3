/*
 * Turns each frame's real duration into game time and a debt of fixed steps, paid off by calling
 * NextFixedStep until it returns false.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace rubble {

void Clock::BeginFrame(float realSeconds) {
    ++frame_;
    unscaledDeltaTime_ = std::min(realSeconds, kLongestFrame);
    deltaTime_ = unscaledDeltaTime_ * timeScale;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    unsimulated_ += deltaTime_;
}

bool Clock::NextFixedStep() {
    inFixedStep_ = unsimulated_ >= kFixedStep;
    if (inFixedStep_) unsimulated_ -= kFixedStep;
    return inFixedStep_;
}

}  // namespace rubble
