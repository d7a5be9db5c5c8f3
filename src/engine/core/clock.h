#pragma once

#include <cstdint>

namespace rubble {

/// Game time in seconds. It runs `timeScale` times as fast as real time, and does not restart with a scene.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kFrameTime = 1.0f / 60;
    /// A longer frame counts as this long, so that an overloaded world slows down instead of falling behind.
    static constexpr float kLongestFrame = 0.06f;

    float timeScale = 1;

    /// The game time that this frame covers; inside a fixed step, `kFixedStep`.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    /// For deadlines, which must stay exact after hours of play.
    double preciseTime() const { return time_; }
    double preciseUnscaledTime() const { return unscaledTime_; }
    float timeSinceSceneLoad() const { return static_cast<float>(time_ - sceneLoadTime_); }
    std::uint64_t frame() const { return frame_; }
    /// How far this frame is between the last fixed step and the next, in 0..1.
    float fixedStepFraction() const { return static_cast<float>(unsimulated_ / kFixedStep); }

    void BeginFrame(float realSeconds);
    /// Enters the next fixed step if this frame still owes one, and leaves the last.
    bool NextFixedStep();
    void MarkSceneLoad() { sceneLoadTime_ = time_; }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double sceneLoadTime_ = 0;
    double unsimulated_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::uint64_t frame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace rubble
