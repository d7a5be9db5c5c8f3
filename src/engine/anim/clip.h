// Clips: how the parts of an object move over a stretch of time.
//
//     Clip Walk() {
//         return Clip(0.8f)
//             .Swing("LegL", {30, 0, 0}).Swing("LegR", {-30, 0, 0})
//             .Swing("ArmL", {-20, 0, 0}).Swing("ArmR", {20, 0, 0})
//             .Bob("Torso", {0, 0.2f, 0}, {.cycles = 2});
//     }
//     Clip Chop() {
//         return Clip(0.5f)
//             .Turn("ArmR", {{0.3f, {-150, 0, 0}}, {0.5f, {-40, 0, 0}, Ease::InQuad}, {1, {}}})
//             .Field("Axe", &Blade::isCutting, {{0.3f, true}, {0.6f, false}})
//             .Call(0.5f, &Woodcutter::OnChop);
//     }
//
// Times are fractions of the clip, in 0..1. A part is "" for the animator's own object, a path below it, or a name
// at any depth; one that is missing is skipped. A track starts from the part's rest value unless it has a key at 0,
// and keeps its last key's value to the end. Waves add to the keys of the same part.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/channel.h"
#include "engine/anim/ease.h"

namespace rubble {

template <class T>
struct Keyframe {
    float at = 0;
    T value{};
    /// How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
};

/// In order of time.
template <class T>
using Keyframes = std::vector<Keyframe<std::type_identity_t<T>>>;

/// A sine wave that starts at 0, rising.
struct Wave {
    /// How many fit in the clip; whole, if the clip is to loop.
    float cycles = 1;
    /// How far into its cycle it starts, in 0..1.
    float phase = 0;
};

/// What one clip does with one channel.
struct Track {
    struct Ripple {
        Vec4 amplitude;
        Wave wave;
    };

    Channel channel;
    /// Whether the values are offsets from the rest value.
    bool relative = true;
    Keyframes<Vec4> keys;
    std::vector<Ripple> ripples;
    /// Added evenly over the clip.
    Vec4 drift;

    /// The channel's value at a time, for a part whose rest value is `rest`.
    Vec4 Sample(float at, Vec4 rest) const;
};

/// A call that a clip makes each time it passes a moment.
struct ClipEvent {
    float at;
    /// Equal for calls of the same method; empty for any other call.
    std::string name;
    std::function<void(Object&)> call;
};

class Clip {
public:
    /// Without tracks, a clip leaves everything at rest.
    explicit Clip(float seconds = 0) : seconds_(seconds) {}

    // Relative to the rest pose: offsets in the parent's space, Euler angles about the part's own axes, factors.

    Clip& Move(std::string part, const Keyframes<Vec3>& offsets);
    Clip& Turn(std::string part, const Keyframes<Vec3>& angles);
    Clip& Stretch(std::string part, const Keyframes<Vec3>& factors);
    Clip& Scale(std::string part, const Keyframes<float>& factors);
    /// Keeps a part turned, or moved, for the whole clip.
    Clip& Hold(std::string part, Vec3 angles) { return Turn(std::move(part), {{0, angles}}); }
    Clip& Shift(std::string part, Vec3 offset) { return Move(std::move(part), {{0, offset}}); }
    /// Turns a part to and fro, as far as `angles` each way.
    Clip& Swing(std::string part, Vec3 angles, Wave wave = {});
    /// Moves a part to and fro, as far as `offset` each way.
    Clip& Bob(std::string part, Vec3 offset, Wave wave = {});
    /// Grows and shrinks a part by these shares of its size.
    Clip& Throb(std::string part, Vec3 shares, Wave wave = {});
    /// Turns a part evenly through `angles`.
    Clip& Spin(std::string part, Vec3 angles);

    // The local pose itself, whatever the rest pose is.

    Clip& TurnTo(std::string part, const Keyframes<Vec3>& angles);

    /// Switches a part, which is not the animator's own object, on and off.
    Clip& Show(std::string part, const Keyframes<bool>& active);

    /// Drives a field of a part's component: a bool, a number, a vector or a colour.
    template <class C, class T>
    Clip& Field(std::string part, T C::*field, const Keyframes<T>& values) {
        return Property<C, T>(
            std::move(part), MemberName(field), field, [field](C& owner, T value) { owner.*field = value; }, values);
    }
    /// The same through a getter and a setter: `Field("", &Lamp::glow, &Lamp::SetGlow, {{1, 0.5f}})`.
    template <class C, class T, class Setter>
    Clip& Field(std::string part, T (C::*get)() const, Setter set, const Keyframes<std::decay_t<T>>& values) {
        return Property<C, std::decay_t<T>>(std::move(part), MemberName(get), get, set, values);
    }

    /// Calls a method of the nearest `C`: on the animator's object, else below it, else above it.
    template <class C, class Result>
    Clip& Call(float at, Result (C::*method)()) {
        events_.push_back({at, MemberName(method), [method](Object& root) {
                               Ref<C> target = root.GetInChildren<C>(Search::Everything);
                               if (!target) target = root.GetInParents<C>();
                               if (target) ((*target).*method)();
                           }});
        return *this;
    }
    /// Calls a function with the animator's object. Copies share it, so it captures no handle.
    Clip& Call(float at, std::function<void(Object&)> call);

    /// Plays the same motion in another time.
    Clip& Lasting(float seconds);

    float seconds() const { return seconds_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }
    /// Whether it is one pose from start to end, without events.
    bool IsStill() const;

private:
    template <class C, class T, class Getter, class Setter>
    Clip& Property(std::string part, std::string name, Getter get, Setter set, const Keyframes<T>& values) {
        Channel::Access access{
            [](const Object& owner) -> Ref<Component> { return owner.Get<C>(); },
            [get](const Component& owner) { return ToChannel(std::invoke(get, static_cast<const C&>(owner))); },
            [set](Component& owner, Vec4 value) { std::invoke(set, static_cast<C&>(owner), FromChannel<T>(value)); }};
        return SetKeys({std::move(part), Channel::Kind::Field, std::move(name), std::move(access)}, false,
                       Widened<T>(values));
    }
    template <class T>
    static Keyframes<Vec4> Widened(const Keyframes<T>& keys) {
        Keyframes<Vec4> wide;
        for (const Keyframe<T>& key : keys) {
            wide.push_back({key.at, ToChannel(key.value), std::is_same_v<T, bool> ? Ease::Step : key.ease});
        }
        return wide;
    }

    Track& TrackOf(Channel channel);
    Clip& SetKeys(Channel channel, bool relative, Keyframes<Vec4> keys);
    Clip& AddRipple(Channel channel, Vec3 amplitude, Wave wave);

    float seconds_;
    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace rubble
