/*
 * Runs one layer's state machine and lays its pose over that of the layers below. Advance first
 * lets Choose pick a state from the parameters, then moves the takes on in time and collects the
 * events that the leading clip passed. MarkChannels and Apply read the takes afterwards without
 * changing them. `takes_` must never be empty, since the current state is its last entry; Enter
 * and Advance both keep at least that one.
 */
#include "engine/anim/layer_player.h"

#include <algorithm>

namespace rubble {
namespace {

using Ending = AnimatorController::Ending;

constexpr int kRest = 0;
constexpr std::size_t kMostTakes = 4;
/// A layer with this much weight shows more of its own pose than of the ones below.
constexpr float kLeadingWeight = 0.5f;

/// Whether a clip that went on from `from` by `length` came by the moment `at`.
bool Passes(float at, float from, float length, bool loops) {
    // A moment before `from` is looked for in the next round: going from 0.9 by 0.2 passes 0.05,
    // as 1.05 is below 1.1. The end is left out, so the next frame, which starts there, does not
    // pass the same moment again.
    if (loops && at < 1) return (at < from ? at + 1 : at) < from + length;
    // The last condition lets an event at 1 fire in the frame that reaches the end, and `from < 1`
    // keeps it from firing again while the clip rests there.
    return from < 1 && at >= from && (at < from + length || from + length >= 1);
}

}  // namespace

// Keeps pointers into the controller, which must outlive the player and keep its layers in place.
LayerPlayer::LayerPlayer(const AnimatorController& controller, std::size_t layer)
    : weight(controller.layers_[layer].options.weight), controller_(&controller), layer_(&controller.layers_[layer]) {}

void LayerPlayer::Rewind() { Enter(kRest, 0); }

void LayerPlayer::Play(std::string_view state) {
    const auto found = std::ranges::find(layer_->states, state, &State::name);
    if (found != layer_->states.end()) Enter(static_cast<int>(found - layer_->states.begin()), 0);
}

void LayerPlayer::Advance(float seconds, std::span<ParameterValue> parameters, std::vector<const ClipEvent*>& events) {
    // Cleared before Choose, which may enter a state and set it again.
    justEntered_ = false;
    Choose(parameters);

    // Read after Choose, so a state entered in this frame counts from 0, and before Run moves the
    // time on.
    const float from = takes_.back().at;
    for (Take& take : takes_) Run(take, seconds, parameters);
    // Once the current take covers fully, nothing of the older ones shows.
    if (takes_.back().cover >= 1) takes_.erase(takes_.begin(), takes_.end() - 1);

    // A layer without weight still keeps its time and changes state, but reports no events.
    if (weight <= 0) return;
    const bool loops = state().ending == Ending::Loop;
    for (const ClipEvent& event : leadingClip().events()) {
        if (Passes(event.at, from, takes_.back().stride, loops)) events.push_back(&event);
    }
}

bool LayerPlayer::IsSettled() const {
    if (justEntered_ || takes_.size() > 1 || state().ending == Ending::Leave) return false;
    const Take& take = takes_.back();
    if (!state().still && (state().ending == Ending::Loop || take.at < 1)) return false;
    return std::ranges::none_of(layer_->transitions, [&](const auto& way) {
        // Choose looks at `played` before Run adds the stride. If the last frame went from 0.9 to
        // 1.1, a way with exit time 1 has not been tried yet, and another Advance is needed.
        const bool waiting = take.played - take.stride < way.exitTime;
        return waiting && (way.from == take.state || way.from == AnimatorController::kNone);
    });
}

bool LayerPlayer::Overrides(const ClipEvent& event) const {
    if (weight < kLeadingWeight || event.name.empty()) return false;
    return std::ranges::count(leadingClip().events(), event.name, &ClipEvent::name) > 0;
}

void LayerPlayer::MarkChannels(std::span<std::uint8_t> driven) const {
    if (weight <= 0) return;
    for (const Take& take : takes_) {
        for (const BoundClip& clip : StateOf(take).clips) {
            for (const int channel : clip.channels) driven[channel] = true;
        }
    }
}

void LayerPlayer::Apply(std::span<const Vec4> rest, std::span<Vec4> pose, std::span<Vec4> scratch) const {
    if (weight <= 0) return;
    const std::size_t count = pose.size();
    const std::span<Vec4> own = scratch.first(count);
    const std::span<Vec4> first = scratch.subspan(count, count);
    const std::span<Vec4> second = scratch.last(count);
    const auto sampleOver = [&](const BoundClip& clip, float at, std::span<Vec4> result) {
        // Channels that the clip does not drive keep the value from the layers below, so blending
        // leaves them as they are.
        std::ranges::copy(pose, result.begin());
        // An additive layer offsets the pose built so far, any other the rest pose. `pose` must
        // therefore stay unchanged until the last blend.
        Sample(clip, at, layer_->options.additive ? pose : rest, result);
    };

    for (const Take& take : takes_) {
        const std::vector<BoundClip>& clips = StateOf(take).clips;
        // A blend of 1.25 shows clip 1 with a quarter of clip 2. At the last clip the blend is
        // whole, so no clip beyond it is read.
        const int index = FloorToInt(take.blend);
        sampleOver(clips[index], take.at, first);
        if (take.blend > index) {
            sampleOver(clips[index + 1], take.at, second);
            Blend(first, second, take.blend - index);
        }
        // `own` still holds leftovers before the first take, which is thus laid at full share
        // whatever its cover; that may be below 1 if older takes were dropped.
        Blend(own, first, &take == &takes_.front() ? 1 : take.cover);
    }
    Blend(pose, own, weight);
}

void LayerPlayer::Choose(std::span<ParameterValue> parameters) {
    const int current = takes_.back().state;
    const int home = FindHome(parameters);
    // Comes before the check for Hold, so that triggers are marked as taken even when a held state
    // ignores them.
    const int triggered = TakeTriggers(parameters);
    if (layer_->states[home].ending == Ending::Hold) {
        if (current != home) Enter(home, layer_->states[home].fade);
        return;
    }

    const bool busy = state().uninterruptible && takes_.back().played < 1;
    // The trigger of the current state restarts it only if that state ends by leaving, and then
    // even while it is busy.
    const bool mayEnter = triggered == current ? state().ending == Ending::Leave : !busy;
    if (triggered != AnimatorController::kNone && mayEnter) {
        Enter(triggered, layer_->states[triggered].fade);
    } else if (busy || !TryTransitions(home, parameters)) {
        LeaveIfOver(home);
    }
}

int LayerPlayer::FindHome(std::span<const ParameterValue> parameters) const {
    int home = kRest;
    for (int index = 0; index < std::ssize(layer_->states); ++index) {
        const State& state = layer_->states[index];
        if (state.flag == AnimatorController::kNone || parameters[state.flag].value == 0) continue;
        // The last state whose flag is set wins, except that a Hold state gives way only to
        // another Hold state.
        if (state.ending == Ending::Hold || layer_->states[home].ending != Ending::Hold) home = index;
    }
    return home;
}

/// Of the triggers that are set, the one set last wins.
int LayerPlayer::TakeTriggers(std::span<ParameterValue> parameters) const {
    int triggered = AnimatorController::kNone;
    std::uint32_t latest = 0;
    for (int index = 0; index < std::ssize(layer_->states); ++index) {
        const int trigger = layer_->states[index].trigger;
        if (trigger == AnimatorController::kNone || !parameters[trigger].firing) continue;
        parameters[trigger].taken = true;
        // Two states with the same trigger tie here, and the later one wins.
        if (parameters[trigger].firing < latest) continue;
        latest = parameters[trigger].firing;
        triggered = index;
    }
    return triggered;
}

bool LayerPlayer::TryTransitions(int home, std::span<ParameterValue> parameters) {
    constexpr int kNone = AnimatorController::kNone;
    const Take& take = takes_.back();
    for (const auto& way : layer_->transitions) {
        const int to = way.to == kNone ? home : way.to;
        // A way from any state is skipped if it leads to the current one, while a way that names
        // its state may lead back to it and restart it.
        if (way.from == kNone ? to == take.state : way.from != take.state) continue;
        // `played` does not wrap, so an exit time of 2.5 waits for two and a half rounds of a
        // loop.
        if (take.played < way.exitTime) continue;
        if (way.when != kNone && parameters[way.when].value == 0) continue;
        if (way.unless != kNone && parameters[way.unless].value != 0) continue;
        if (way.when != kNone) parameters[way.when].taken = true;
        // May invalidate `take`, so nothing may use it after this call.
        Enter(to, way.fade);
        return true;
    }
    return false;
}

void LayerPlayer::LeaveIfOver(int home) {
    const Take& take = takes_.back();
    // The rest state and flagged states last as long as they are home; the others go once they
    // have played to the end, if their ending is Leave.
    const bool wasHome = take.state == kRest || state().flag != AnimatorController::kNone;
    if (wasHome ? take.state == home : state().ending != Ending::Leave || take.at < 1) return;

    if (state().next != AnimatorController::kNone) return Enter(state().next, layer_->states[state().next].fade);
    // A change from one home to another takes the new state's fade; going back to rest, or from a
    // state that ran out, takes the fade of the state left.
    Enter(home, wasHome && home != kRest ? layer_->states[home].fade : state().fade);
}

void LayerPlayer::Enter(int state, float fade) {
    // Without a fade this is a cut, so no older take stays underneath.
    if (fade <= 0) takes_.clear();
    if (takes_.size() == kMostTakes) takes_.erase(takes_.begin());
    takes_.push_back({.state = state, .cover = fade > 0 ? 0.0f : 1.0f, .fade = fade});
    justEntered_ = true;
}

void LayerPlayer::Run(Take& take, float seconds, std::span<const ParameterValue> parameters) const {
    const State& state = StateOf(take);
    // Uses the time before the speed parameter scales it, and its size only, so a fade goes on
    // even when the clip stands still or runs backwards.
    if (take.fade > 0) take.cover = Clamp01(take.cover + std::abs(seconds) / take.fade);
    if (state.blend != AnimatorController::kNone) {
        // Spreads 0..1 over the clips: with three of them, 0.75 gives 1.5.
        take.blend = Clamp01(parameters[state.blend].value) * (state.clips.size() - 1);
    }
    if (state.speed != AnimatorController::kNone) seconds *= parameters[state.speed].value;

    // Both clips share one `at`, so they keep in step. Halfway between clips of 1 and 0.6 seconds,
    // a round takes 0.8.
    const float duration = Lerp(state.clips[FloorToInt(take.blend)].clip.seconds(),
                                state.clips[CeilToInt(take.blend)].clip.seconds(), Wrap(take.blend, 1));
    // A clip without duration is over after one frame.
    const float length = duration > 0 ? seconds / duration : 1;
    take.stride = length;
    take.played += length;
    take.at = state.ending == Ending::Loop ? Wrap(take.at + length, 1) : Clamp01(take.at + length);
}

void LayerPlayer::Sample(const BoundClip& clip, float at, std::span<const Vec4> rest, std::span<Vec4> pose) const {
    for (std::size_t track = 0; track < clip.channels.size(); ++track) {
        // The channels run parallel to the clip's tracks.
        const int channel = clip.channels[track];
        pose[channel] = clip.clip.tracks()[track].Sample(at, rest[channel]);
    }
}

void LayerPlayer::Blend(std::span<Vec4> pose, std::span<const Vec4> towards, float share) const {
    for (std::size_t channel = 0; channel < pose.size(); ++channel) {
        pose[channel] = controller_->channels_[channel].Blend(pose[channel], towards[channel], share);
    }
}

}  // namespace rubble
