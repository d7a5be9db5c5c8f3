/*
 * Plays sequences of timed changes to objects and values. `playing_` owns the state of a tween,
 * while a Tween handle only looks it up, so a handle to a tween that is gone simply counts as not
 * playing. Step advances the tweens by the clock, and EndChange moves a sequence on until it runs
 * out, is killed or loses its target. Starting values are read when a change first shows, not when
 * it is created, so that a chained change goes on from where the one before it ended.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <deque>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace rubble {

/// A sequence of changes, of which the first is playing.
struct TweenState {
    using Setter = std::function<void(float)>;

    struct Change {
        Ref<Entity> target;
        float seconds;
        TweenOptions options;
        std::function<Setter()> begin;
        Setter set;

        bool endless() const { return options.loops == kForever; }
        // The delay counts once, not for each loop.
        double length() const { return options.delay + static_cast<double>(seconds) * options.loops; }

        void Show(float progress) {
            if (!set) set = begin();
            set(Eased(options.ease, progress));
        }
        void ShowAt(double elapsed) {
            // Nothing shows during the delay, so the starting value is not read until it is over.
            // A change without duration leaves its value to ShowEnd and must not reach the
            // division.
            if (elapsed < options.delay || seconds <= 0) return;
            const double loops = (elapsed - options.delay) / seconds;
            const auto progress = static_cast<float>(std::fmod(loops, 1));
            // With yoyo, odd rounds run backwards: 1.25 loops show 0.75.
            Show(options.yoyo && std::fmod(loops, 2) >= 1 ? 1 - progress : progress);
        }
        // An even number of yoyo rounds ends back at the start, and so does an endless change that
        // is finished early.
        void ShowEnd() { Show(endless() || (options.yoyo && options.loops % 2 == 0) ? 0 : 1); }
    };

    std::deque<Change> changes;
    double elapsed = 0;
    Event<> onComplete;
    bool ended = false;

    // `ended` must be tested first, as a sequence that has run out has no front.
    bool playing() const { return !ended && changes.front().target; }

    void Advance(float seconds) {
        elapsed += seconds;
        while (playing()) {
            Change& change = changes.front();
            if (change.endless() || elapsed < change.length()) return change.ShowAt(elapsed);
            // The time left over goes to the next change: 0.4 seconds into changes of 0.3 and 0.5,
            // the second one stands at 0.1.
            elapsed -= change.length();
            EndChange();
        }
    }

    void EndChange() {
        // Taken out first, because what it sets off may steer this very tween.
        Change change = std::move(changes.front());
        changes.pop_front();
        // Set before anything is called, so that a handler of `onComplete` already finds this
        // tween no longer playing.
        const bool last = ended = changes.empty();
        change.ShowEnd();
        if (last) onComplete.Raise();
    }
};

namespace {

/// Like `Lerp`, but it overshoots where the easing does.
template <class T>
T Mix(T from, T to, float progress) {
    // Returns `to` itself at the end, free of rounding.
    return progress == 1 ? to : from + (to - from) * progress;
}

Quat Mix(Quat from, Quat to, float progress) { return Slerp(from, to, progress); }

/// The start of a change that takes a property of an object from its value at that moment to `to`.
template <class T>
auto Towards(Object& target, T (Object::*get)() const, Object& (Object::*set)(T), T to) {
    // The outer function reads the starting value when it is called, and the inner one then sets
    // the property. Both refer to the object directly, which works because a change is shown only
    // after a check that its target exists.
    return [&target, get, set, to] {
        return [&target, set, from = (target.*get)(), to](float progress) { (target.*set)(Mix(from, to, progress)); };
    };
}

/// A Catmull-Rom curve, as a line of short straight pieces.
class Curve {
public:
    // Needs at least one point.
    explicit Curve(const std::vector<Vec3>& points) : points_{points.front()} {
        const int last = static_cast<int>(points.size()) - 1;
        for (int span = 0; span < last; ++span) {
            const Vec3 from = points[span];
            const Vec3 to = points[span + 1];
            // The direction at a point is half the way between its neighbours; at either end of
            // the path the end point stands in for the missing one.
            const Vec3 leaving = (to - points[std::max(span - 1, 0)]) / 2.0f;
            const Vec3 arriving = (points[std::min(span + 2, last)] - from) / 2.0f;
            for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / kPiecesPerSpan;
                // The second term is 0 at both ends of a span, so the curve goes through the given
                // points.
                Add(Mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
            }
        }
    }

    Vec3 At(float shareOfLength) const {
        // Goes by length, not by span, so a linear ease moves at an even speed however far apart
        // the points are. An ease that overshoots stops at the ends.
        const float distance = Clamp01(shareOfLength) * distances_.back();
        // The first distance is 0, so `next` is at least 1, and pieces without length are skipped.
        // With distances 0, 1 and 3, a share of 0.5 means 1.5, a quarter into the second piece.
        const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
        if (next == std::ssize(points_)) return points_.back();
        return Lerp(points_[next - 1], points_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
    }

private:
    static constexpr int kPiecesPerSpan = 10;

    void Add(Vec3 point) {
        distances_.push_back(distances_.back() + Distance(points_.back(), point));
        points_.push_back(point);
    }

    std::vector<Vec3> points_;
    std::vector<float> distances_{0};
};

}  // namespace

bool Tween::playing() const {
    const auto state = state_.lock();
    return state && state->playing();
}

Tween Tween::Then(const Tween& next) const {
    // With nothing left to wait for, `next` just plays on its own.
    if (!playing()) return next;
    if (next.playing()) {
        std::ranges::move(next.state_.lock()->changes, std::back_inserter(state_.lock()->changes));
        // Its changes now belong to this sequence, so the old state must not play them as well.
        next.Kill();
    }
    return *this;
}

void Tween::Kill() const {
    // Only marks the tween, leaving the value where it is; Step removes the state later.
    if (const auto state = state_.lock()) state->ended = true;
}

void Tween::Finish() const {
    // Takes all remaining changes to their end values in order, even those that have not begun.
    // Holding the state here keeps it alive through whatever the setters call.
    const auto state = state_.lock();
    while (state && state->playing()) state->EndChange();
}

Event<>* Tween::onComplete() const { return playing() ? &state_.lock()->onComplete : nullptr; }

Tween Tweens::Move(Object& target, Vec3 position, float seconds, TweenOptions options) {
    return Start(target, seconds, options, Towards(target, &Object::position, &Object::SetPosition, position));
}

Tween Tweens::Rotate(Object& target, Quat rotation, float seconds, TweenOptions options) {
    return Start(target, seconds, options, Towards(target, &Object::rotation, &Object::SetRotation, rotation));
}

Tween Tweens::LookAt(Object& target, Vec3 point, float seconds, TweenOptions options) {
    // Worked out at the call, not when the change begins. A point at the object's own position
    // gives no direction, so the rotation stays.
    const Vec3 direction = Normalized(point - target.position());
    return Rotate(target, direction == Vec3() ? target.rotation() : LookRotation(direction), seconds, options);
}

Tween Tweens::Scale(Object& target, Vec3 localScale, float seconds, TweenOptions options) {
    return Start(target, seconds, options, Towards(target, &Object::localScale, &Object::SetLocalScale, localScale));
}

Tween Tweens::Jump(Object& target, Vec3 position, float height, float seconds, TweenOptions options) {
    return Start(target, seconds, options, [&target, position, height] {
        return [&target, from = target.position(), position, height](float progress) {
            // The arc adds 0 at both ends and exactly `height` halfway, where 4 * 0.5 * 0.5 is 1.
            target.SetPosition(Mix(from, position, progress) + kUp * (4 * height * progress * (1 - progress)));
        };
    });
}

Tween Tweens::FollowLocalPath(Object& target, std::vector<Vec3> points, float seconds, TweenOptions options) {
    return Start(target, seconds, options, [&target, points = std::move(points)]() mutable {
        // Makes the path start where the object is now, which also gives Curve its first point if
        // the list was empty.
        if (points.empty() || points.front() != target.localPosition()) {
            points.insert(points.begin(), target.localPosition());
        }
        return [&target, curve = Curve(points)](float progress) { target.SetLocalPosition(curve.At(progress)); };
    });
}

Tween Tweens::Value(Entity& owner, float from, float to, float seconds, std::function<void(float)> set,
                    TweenOptions options) {
    return Start(owner, seconds, options, [=] { return [=](float progress) { set(Mix(from, to, progress)); }; });
}

void Tweens::Kill(const Entity& target) {
    for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Tweens::Finish(const Entity& target) {
    // Goes through a copy of the list, because setters and handlers may start tweens and so change
    // `playing_`.
    for (const Tween& tween : TweensOf(target)) tween.Finish();
}

void Tweens::Step() {
    // Those started along the way wait for the next frame.
    for (std::size_t index = 0, count = playing_.size(); index < count; ++index) {
        // Refers to the state, not to its entry in `playing_`, which may move when a setter starts
        // another tween.
        TweenState& tween = *playing_[index];
        if (!tween.playing()) continue;
        const bool unscaled = tween.changes.front().options.unscaledTime;
        try {
            tween.Advance(unscaled ? clock_.unscaledDeltaTime() : clock_.deltaTime());
        } catch (const std::exception& failure) {
            // Ends only the tween that failed; the others still get their step.
            log_.Error("A tween failed: {}", failure.what());
            tween.ended = true;
        }
    }
    // Removed only after the loop, which goes by index.
    std::erase_if(playing_, [](const auto& tween) { return !tween->playing(); });
}

Tween Tweens::Start(Entity& target, float seconds, TweenOptions options, std::function<Setter()> begin) {
    const auto& tween = playing_.emplace_back(std::make_shared<TweenState>());
    tween->changes.push_back({target, seconds, options, std::move(begin)});
    return Tween(tween);
}

std::vector<Tween> Tweens::TweensOf(const Entity& target) const {
    std::vector<Tween> found;
    for (const auto& tween : playing_) {
        // Finds a sequence by its current change only, not by targets that come later in it.
        if (tween->playing() && tween->changes.front().target == target) found.push_back(Tween(tween));
    }
    return found;
}

}  // namespace rubble
