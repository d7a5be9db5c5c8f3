/*
 * Builds the tables that animators play from. Each call appends to the last layer or alters it,
 * and turns the names of parameters, channels and states into indices at once, so the order of
 * calls matters. Parameters and channels are shared by all layers, while state indices count
 * within one layer.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace rubble {
namespace {

constexpr const char* kRestState = "Rest";

}  // namespace

// Gives every controller a layer with a rest state, which layers_.back() and states.front() rely
// on.
AnimatorController::AnimatorController() { AddLayer("Base"); }

AnimatorController& AnimatorController::Rest(Motion motion, const StateOptions& options) {
    // Replaced in place, so the rest state keeps index 0. A Then called afterwards still continues
    // the state added last, which is the rest state only if the layer has no other.
    layers_.back().states.front() = MakeState(kRestState, std::move(motion), Ending::Loop, options);
    return *this;
}

AnimatorController& AnimatorController::LoopWhile(std::string flag, Motion motion, const StateOptions& options) {
    // The flag is copied into the state's name, not moved, because Declare needs it as well.
    AddState(flag, std::move(motion), Ending::Loop, options).lastState().flag = Declare(flag);
    return *this;
}

AnimatorController& AnimatorController::HoldWhile(std::string flag, Motion motion, const StateOptions& options) {
    AddState(flag, std::move(motion), Ending::Hold, options).lastState().flag = Declare(flag);
    return *this;
}

AnimatorController& AnimatorController::PlayOn(std::string trigger, Motion motion, const StateOptions& options) {
    AddState(trigger, std::move(motion), Ending::Leave, options).lastState().trigger = Declare(trigger);
    return *this;
}

AnimatorController& AnimatorController::HoldOn(std::string trigger, Motion motion, const StateOptions& options) {
    AddState(trigger, std::move(motion), Ending::Hold, options).lastState().trigger = Declare(trigger);
    return *this;
}

AnimatorController& AnimatorController::LoopOn(std::string trigger, Motion motion, const StateOptions& options) {
    AddState(trigger, std::move(motion), Ending::Loop, options).lastState().trigger = Declare(trigger);
    return *this;
}

AnimatorController& AnimatorController::Then(Motion motion, Ending ending, const StateOptions& options) {
    // Has to come before AddState, after which lastState() is the new state. With Rest, run and
    // dead in the layer, dead gets next = 3, the index at which its follower is then added.
    lastState().next = static_cast<int>(layers_.back().states.size());
    return AddState("After " + lastState().name, std::move(motion), ending, options);
}

AnimatorController& AnimatorController::AddState(std::string name, Motion motion, Ending ending,
                                                 const StateOptions& options) {
    layers_.back().states.push_back(MakeState(std::move(name), std::move(motion), ending, options));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(const TransitionRule& rule) {
    // Both states must already be in the current layer. An empty name becomes kNone, which leaves
    // that end or condition open.
    layers_.back().transitions.push_back({StateNamed(rule.from), StateNamed(rule.to), Declare(rule.when),
                                          Declare(rule.unless), rule.exitTime, rule.fade});
    return *this;
}

AnimatorController& AnimatorController::AddLayer(std::string name, LayerOptions options) {
    layers_.push_back({.name = std::move(name), .options = options});
    // The empty clip stands in until Rest replaces it. From here on, earlier layers can no longer
    // be added to.
    return AddState(kRestState, Clip(), Ending::Loop);
}

AnimatorController::State AnimatorController::MakeState(std::string name, Motion motion, Ending ending,
                                                        const StateOptions& options) {
    // Checked before anything is declared or bound, so a motion without clips leaves no traces in
    // the tables.
    if (motion.clips.empty()) throw std::invalid_argument("The animator state \"" + name + "\" has no clip");
    // The clips are inspected for stillness here, before the loop below moves them out. One moving
    // clip is enough to make the state not still.
    State state{.name = std::move(name),
                .ending = ending,
                .fade = options.fade,
                .uninterruptible = options.uninterruptible,
                .still = std::ranges::all_of(motion.clips, &Clip::IsStill),
                .blend = Declare(motion.parameter),
                .speed = Declare(options.speedParameter, 1)};
    for (Clip& clip : motion.clips) state.clips.push_back(Bind(std::move(clip)));
    return state;
}

// Clips that move the same channel share one index, across states and layers, so an animator needs
// just one binding for it.
AnimatorController::BoundClip AnimatorController::Bind(Clip clip) {
    BoundClip bound{std::move(clip)};
    for (const Track& track : bound.clip.tracks()) {
        const auto known = std::ranges::find(channels_, track.channel);
        // For a new channel this is the index it is about to get: with 2 known, find returns the
        // end, the index is 2, and the push below puts it there. It is computed first because the
        // push may invalidate the iterator.
        bound.channels.push_back(static_cast<int>(known - channels_.begin()));
        if (known == channels_.end()) channels_.push_back(track.channel);
    }
    return bound;
}

// The first declaration settles the initial value. A name first used as a flag starts at 0 and
// stays so, even if it later serves as a speed parameter with 1.
int AnimatorController::Declare(const std::string& parameter, float initial) {
    if (parameter.empty()) return kNone;
    const auto known = std::ranges::find(parameters_, parameter, &Parameter::name);
    const int index = static_cast<int>(known - parameters_.begin());
    if (known == parameters_.end()) parameters_.push_back({parameter, initial});
    return index;
}

int AnimatorController::StateNamed(const std::string& name) const {
    if (name.empty()) return kNone;
    const std::vector<State>& states = layers_.back().states;
    // Names may repeat within a layer, and the first match wins.
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) throw std::invalid_argument("There is no animator state \"" + name + "\"");
    return static_cast<int>(found - states.begin());
}

}  // namespace rubble
