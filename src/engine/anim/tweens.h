// Tweens: one-off changes over time that code starts.
//
//     Tweens& tweens = game().tweens();
//     tweens.Scale(hybrid, size * 1.1f, 0.3f).Then(tweens.Scale(hybrid, size, 0.1f));
//     tweens.Jump(number, landing, 1, 1).OnComplete(number, &Object::Destroy);
//     tweens.Scale(button, size * 1.1f, 0.5f, {.ease = Ease::InOutQuad, .loops = kForever, .yoyo = true});
//     while (tween.playing()) co_await NextFrame();
//
// A tween reads its starting value when it first moves. It goes on while its target is inactive, and ends without
// a word when its target is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace rubble {

inline constexpr int kForever = -1;

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    /// How many times it plays, or `kForever`.
    int loops = 1;
    /// Whether every second loop plays backwards.
    bool yoyo = false;
    bool unscaledTime = false;
};

class Clock;
class Log;
struct TweenState;

/// Watches or steers a tween. Every call is harmless once the tween has ended.
class Tween {
public:
    Tween() = default;

    bool playing() const;
    /// Makes a sequence: `next`, which has just been made, waits for this tween and becomes a part of it.
    Tween Then(const Tween& next) const;
    /// Adds a listener, as `Event::Add` does, for when the whole sequence has played or is finished.
    template <class Target, class... Call>
    Tween OnComplete(Target&& target, Call... call) const {
        if (Event<>* const event = onComplete()) event->Add(target, std::move(call)...);
        return *this;
    }

    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and completes it. An endless one goes back to where it began.
    void Finish() const;

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Event<>* onComplete() const;

    std::weak_ptr<TweenState> state_;
};

/// Starts tweens, and steps them in the frame's animation phase.
class Tweens {
public:
    Tweens(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

    Tween Move(Object& target, Vec3 position, float seconds, TweenOptions options = {});
    /// Turns the short way round.
    Tween Rotate(Object& target, Quat rotation, float seconds, TweenOptions options = {});
    /// Turns its z axis to `point`; keeps its rotation if it stands there.
    Tween LookAt(Object& target, Vec3 point, float seconds, TweenOptions options = {});
    Tween Scale(Object& target, Vec3 localScale, float seconds, TweenOptions options = {});
    /// Moves to `position` in one arc that rises `height` above the straight line.
    Tween Jump(Object& target, Vec3 position, float height, float seconds,
               TweenOptions options = {.ease = Ease::Linear});
    /// Moves its local position along a Catmull-Rom curve through `points`, covering equal lengths in equal progress.
    Tween FollowLocalPath(Object& target, std::vector<Vec3> points, float seconds, TweenOptions options = {});
    /// Hands `set` a number that goes from one value to another. It dies with `owner`, which `set` may capture.
    Tween Value(Entity& owner, float from, float to, float seconds, std::function<void(float)> set,
                TweenOptions options = {});

    /// Kills, or finishes, every tween of one target.
    void Kill(const Entity& target);
    void Finish(const Entity& target);

    void Step();

private:
    /// Shows a tween at an eased progress.
    using Setter = std::function<void(float)>;

    /// `begin` reads the starting value and makes the setter.
    Tween Start(Entity& target, float seconds, TweenOptions options, std::function<Setter()> begin);
    std::vector<Tween> TweensOf(const Entity& target) const;

    const Clock& clock_;
    Log& log_;
    std::vector<std::shared_ptr<TweenState>> playing_;
};

}  // namespace rubble
