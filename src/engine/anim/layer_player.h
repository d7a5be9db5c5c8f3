// The running state machine of one layer of one animator.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace rubble {

struct ParameterValue {
    float value = 0;
    /// For a trigger that is set, its place in the order of setting; else 0.
    std::uint32_t firing = 0;
    /// A trigger is cleared only once every layer has seen it.
    bool taken = false;
};

class LayerPlayer {
public:
    LayerPlayer(const AnimatorController& controller, std::size_t layer);

    float weight;

    const std::string& name() const { return layer_->name; }
    const std::string& stateName() const { return state().name; }

    void Rewind();
    /// Cuts to a state, if the layer has one of that name.
    void Play(std::string_view state);
    /// Changes state if a rule says so, lets time pass, and adds the events that were passed to `events`.
    void Advance(float seconds, std::span<ParameterValue> parameters, std::vector<const ClipEvent*>& events);
    /// Whether nothing more will happen until a parameter changes.
    bool IsSettled() const;
    /// Whether it hides the lower layers with a clip that makes the same call.
    bool Overrides(const ClipEvent& event) const;

    /// Sets the entry of every channel that it drives.
    void MarkChannels(std::span<std::uint8_t> driven) const;
    /// Lays its clips over `pose`. `scratch` is room to work in, three times as long as a pose.
    void Apply(std::span<const Vec4> rest, std::span<Vec4> pose, std::span<Vec4> scratch) const;

private:
    using State = AnimatorController::State;
    using BoundClip = AnimatorController::BoundClip;

    /// One run of a state.
    struct Take {
        int state = 0;
        /// The time in the clip, and the same without wrapping or stopping.
        float at = 0;
        float played = 0;
        /// How far the last frame took it.
        float stride = 0;
        /// The place among the state's clips, from 0 to the last one's index.
        float blend = 0;
        /// How far it covers the takes before it.
        float cover = 1;
        float fade = 0;
    };

    const State& StateOf(const Take& take) const { return layer_->states[take.state]; }
    const State& state() const { return StateOf(takes_.back()); }
    const Clip& leadingClip() const { return state().clips[RoundToInt(takes_.back().blend)].clip; }

    void Choose(std::span<ParameterValue> parameters);
    int FindHome(std::span<const ParameterValue> parameters) const;
    int TakeTriggers(std::span<ParameterValue> parameters) const;
    bool TryTransitions(int home, std::span<ParameterValue> parameters);
    void LeaveIfOver(int home);
    void Enter(int state, float fade);
    void Run(Take& take, float seconds, std::span<const ParameterValue> parameters) const;
    void Sample(const BoundClip& clip, float at, std::span<const Vec4> rest, std::span<Vec4> pose) const;
    void Blend(std::span<Vec4> pose, std::span<const Vec4> towards, float share) const;

    const AnimatorController* controller_;
    const AnimatorController::StateLayer* layer_;
    /// The last is the current state; the others are fading out under it.
    std::vector<Take> takes_{Take{}};
    bool justEntered_ = false;
};

}  // namespace rubble
