/*
 * Runs an animator's playback, from parameter changes down to the values written into the tree.
 * The setters look a name up in the shared controller, change this animator's own copy of the
 * parameter and call Wake, which queues it in Animations. Each frame the queue is taken and every
 * live animator in it advances its layers, binds newly driven channels, writes the blended pose
 * and fires events, in that order. It is queued again while a layer is unsettled. Bindings and
 * parameters are matched to the controller's lists by index.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/layer_player.h"
#include "engine/game.h"
#include "engine/scene/world.h"

namespace rubble {

// What changes during play. The controller is const and may be shared by many animators, so none
// of this can live there.
struct Animator::Playback {
    std::vector<ParameterValue> parameters;
    std::vector<LayerPlayer> layers;
    // Numbers the trigger calls from 1, which leaves a firing of 0 to mean a plain value.
    std::uint32_t firings = 0;
    // True while a handle to this animator stands in the queue of Animations.
    bool awake = false;

    // Kept from frame to frame only to spare the allocations.
    std::vector<std::uint8_t> driven;
    std::vector<Vec4> rest, pose, scratch;
    std::vector<const ClipEvent*> events;
};

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

// The bindings are sized through controller_, which therefore has to stay declared ahead of them.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)),
      bindings_(controller_->channels_.size()),
      playback_(std::make_unique<Playback>()) {
    for (const auto& parameter : controller_->parameters_) playback_->parameters.push_back({parameter.initial});
    for (std::size_t layer = 0; layer < controller_->layers_.size(); ++layer) {
        playback_->layers.emplace_back(*controller_, layer);
    }
}

// The copy starts with awake false, since no handle to it is queued yet; a copied true would make
// Wake pass it over.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      controller_(other.controller_),
      bindings_(other.bindings_),
      playback_(new Playback{other.playback_->parameters, other.playback_->layers, other.playback_->firings}) {}

// Defined here because destroying the unique_ptr needs the complete Playback.
Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
    const int index = ParameterIndex(name);
    if (index == AnimatorController::kNone) return;
    // Every call takes a new number, so a repeated trigger differs from the one before it even
    // though the value stays 1.
    playback_->parameters[index] = {.value = 1, .firing = ++playback_->firings};
    Wake();
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = ParameterIndex(name);
    if (index == AnimatorController::kNone || !std::isfinite(value)) return;
    // Setting the same bool each frame must not wake a settled animator.
    if (playback_->parameters[index].value == value) return;
    playback_->parameters[index] = {value};
    Wake();
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index == AnimatorController::kNone ? 0 : playback_->parameters[index].value;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    for (LayerPlayer& player : playback_->layers) {
        if (player.name() == layer) player.weight = Clamp01(weight);
    }
    Wake();
}

void Animator::Play(std::string_view state) {
    for (LayerPlayer& layer : playback_->layers) layer.Play(state);
    Wake();
}

bool Animator::IsPlaying(std::string_view state) const {
    return std::ranges::count(playback_->layers, state, &LayerPlayer::stateName) > 0;
}

void Animator::OnEnable() { Wake(); }

void Animator::OnDisable() {
    // If only the component was disabled, the object is still active and the pose stays as it is.
    if (!object().active()) Rewind();
}

int Animator::ParameterIndex(std::string_view name) const {
    const auto& parameters = controller_->parameters_;
    const auto found = std::ranges::find(parameters, name, &AnimatorController::Parameter::name);
    return found == parameters.end() ? AnimatorController::kNone : static_cast<int>(found - parameters.begin());
}

// Drops pending triggers too, as the fresh values have no firing number. It does not wake the
// animator; OnEnable does that.
void Animator::Rewind() {
    for (LayerPlayer& layer : playback_->layers) layer.Rewind();
    for (std::size_t index = 0; index < playback_->parameters.size(); ++index) {
        playback_->parameters[index] = {controller_->parameters_[index].initial};
    }
    // Switches wait for the next step, since the tree is in the middle of being switched itself.
    for (std::size_t channel = 0; channel < bindings_.size(); ++channel) {
        // A skipped switch keeps its driven flag, so the next WritePose either drives it or
        // releases it.
        if (controller_->channels_[channel].kind != Channel::Kind::Active) Release(channel);
    }
}

void Animator::Wake() {
    // The order matters: if live() is false, awake stays false and a later OnEnable can still
    // queue the animator. The exchange keeps it to one handle in the queue.
    if (live() && !std::exchange(playback_->awake, true)) game().animations().awake_.push_back(*this);
}

bool Animator::Step() {
    const Clock& clock = game().clock();
    const float seconds = speed * (unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    // An infinite speed times a zero delta is NaN, for instance; such a frame advances by 0
    // seconds.
    Advance(std::isfinite(seconds) ? seconds : 0);
    TakeUpChannels();
    WritePose();
    FireEvents();
    return !std::ranges::all_of(playback_->layers, &LayerPlayer::IsSettled);
}

void Animator::Advance(float seconds) {
    auto& events = playback_->events;
    events.clear();
    for (LayerPlayer& layer : playback_->layers) {
        // An index, because the layer may append events and so reallocate the vector.
        const auto lower = std::ssize(events);
        layer.Advance(seconds, playback_->parameters, events);
        const auto own = events.begin() + lower;
        // Each layer can silence events of the layers before it, but not its own. With 3 earlier
        // events of which one is overridden, remove_if ends at 2 and the erase closes the gap from
        // 2 to 3, so the layer's own events follow directly.
        events.erase(std::remove_if(events.begin(), own, [&](auto event) { return layer.Overrides(*event); }), own);
    }
    // Triggers are cleared only after all layers have run, so several layers can take the same
    // one. An untaken trigger stays set, and a taken bool keeps its value because its firing is 0.
    for (ParameterValue& parameter : playback_->parameters) {
        if (std::exchange(parameter.taken, false) && parameter.firing) parameter = {};
    }
}

void Animator::TakeUpChannels() {
    playback_->driven.assign(bindings_.size(), false);
    for (const LayerPlayer& layer : playback_->layers) layer.MarkChannels(playback_->driven);

    for (std::size_t index = 0; index < bindings_.size(); ++index) {
        Binding& binding = bindings_[index];
        // The rest value is read once, when driving begins and before WritePose runs. Read any
        // later, it would be an animated value.
        if (binding.driven || !playback_->driven[index]) continue;
        const Channel& channel = controller_->channels_[index];
        // A part that is lost is not replaced by a namesake.
        if (!binding.found) {
            binding.part = FindPart(object(), channel.part);
            if (binding.part) binding.holder = channel.FindHolder(*binding.part);
            // A failed search leaves this false, but driven is set all the same, so the search is
            // repeated at the next take-up and not every frame.
            binding.found = static_cast<bool>(binding.holder);
        }
        if (binding.holder) binding.rest = channel.Read(*binding.holder);
        binding.driven = true;
    }
}

// Layers are applied in order, each on top of the pose left by those before it, starting from the
// rest values.
void Animator::WritePose() {
    Playback& playback = *playback_;
    playback.rest.clear();
    for (const Binding& binding : bindings_) playback.rest.push_back(binding.rest);
    playback.pose = playback.rest;
    playback.scratch.resize(3 * playback.pose.size());
    for (const LayerPlayer& layer : playback.layers) layer.Apply(playback.rest, playback.pose, playback.scratch);

    // Switching a part runs its callbacks, which may switch this animator off.
    for (std::size_t channel = 0; channel < bindings_.size() && live(); ++channel) {
        if (playback.driven[channel]) {
            Write(channel, playback.pose[channel]);
        } else {
            Release(channel);
        }
    }
}

void Animator::Release(std::size_t channel) {
    // Only the first call after driving writes, so what others set on the part later is left
    // alone.
    if (std::exchange(bindings_[channel].driven, false)) Write(channel, bindings_[channel].rest);
}

void Animator::Write(std::size_t channel, Vec4 value) {
    const Binding& binding = bindings_[channel];
    if (binding.holder && binding.part->IsWithin(object()))
        controller_->channels_[channel].Write(*binding.holder, value);
}

// Runs after the pose is written, so a callback sees this frame's pose. Any callback may disable
// the animator, hence the check before each.
void Animator::FireEvents() {
    for (const ClipEvent* event : playback_->events) {
        if (live()) event->call(object());
    }
}

void Animations::Step() {
    // The list is taken out first, so an animator woken during the loop joins a new list and waits
    // for the next frame.
    for (const Ref<Animator>& handle : std::exchange(awake_, {})) {
        if (!handle) continue;
        Animator& animator = *handle;
        // Cleared before the step, or Wake would take the animator for queued and it would drop
        // out of the list.
        animator.playback_->awake = false;
        if (!animator.live()) continue;
        // One that throws stays awake, so that a fault in one event does not freeze it.
        bool playing = true;
        animator.game().world().Guard(animator, [&] { playing = animator.Step(); });
        if (playing) animator.Wake();
    }
}

}  // namespace rubble
