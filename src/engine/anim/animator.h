#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class AnimatorController;

/// Plays a controller's clips on its object and the parts below it. See `animator_controller.h`.
///
/// A part's rest value is what it had when a clip began to drive it, and it gets that back when none does any more.
/// At other times, and once a part has left the tree, it is not written. In a still state the animator sleeps.
/// Disabling it freezes the pose; deactivating its object also takes it back to its first states and parameters.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& other);
    ~Animator() override;

    float speed = 1;
    /// Whether it ignores the time scale.
    bool unscaledTime = false;

    // A name that the controller does not use is ignored, and reads as false or 0.

    /// Stays set until a state takes it, even if the animator has not run yet.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    void SetLayerWeight(std::string_view layer, float weight);

    /// Plays a state from its start, without a fade.
    void Play(std::string_view state);
    /// Whether a layer is in that state or fading into it.
    bool IsPlaying(std::string_view state) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animations;
    struct Playback;

    /// A channel's tie to this tree. Copies keep it, so one made in mid-stride still knows its rest pose.
    struct Binding {
        Ref<Object> part;
        Ref<Entity> holder;
        Vec4 rest;
        bool found = false;
        bool driven = false;
    };

    int ParameterIndex(std::string_view name) const;
    void Rewind();
    void Wake();
    /// Plays a frame, and returns whether there is more to play.
    bool Step();
    void Advance(float seconds);
    void TakeUpChannels();
    void WritePose();
    void Release(std::size_t channel);
    void Write(std::size_t channel, Vec4 value);
    void FireEvents();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Binding> bindings_;
    std::unique_ptr<Playback> playback_;
};

/// Steps the animators that are awake, in the frame's animation phase.
class Animations {
public:
    void Step();
    int awakeCount() const { return static_cast<int>(awake_.size()); }

private:
    friend class Animator;

    std::vector<Ref<Animator>> awake_;
};

}  // namespace rubble
