/*
 * Scrolls by moving the content's offset, which is also the one place where the travel is kept, so
 * drags, the wheel and the glide all read and write the same number. While a finger drags,
 * `OnLateFrame` measures the speed of the content. Once it lets go, `Glide` spends that speed or
 * springs back from beyond an end. The thumb is placed last, from the travel that results.
 */
#include "engine/ui/scroll_list.h"

#include "engine/game.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

/// The part of its speed that a glide keeps for a second.
constexpr float kSpeedKept = 0.08f;
constexpr float kStopSpeed = 4;
/// How far it can be pulled past an end, and how fast it springs back.
constexpr float kLongestStretch = 120;
constexpr float kSpringTime = 0.09f;
/// How fast the measured speed of a drag follows the finger's.
constexpr float kSpeedResponse = 15;
constexpr float kNotchLength = 110;
constexpr float kAtRest = 0.1f;

}  // namespace

float ScrollList::normalizedPosition() const {
    // Waiting layouts may still resize the content, and the range depends on its size.
    game().ui().Settle();
    return range() > 0 ? travel() / range() : 0;
}

void ScrollList::SetNormalizedPosition(float position) {
    game().ui().Settle();
    velocity_ = 0;
    SetTravel(position * range());
}

void ScrollList::TurnWheel(float notches) {
    velocity_ = 0;
    SetTravel(std::clamp(travel() - notches * kNotchLength, 0.0f, range()));
}

void ScrollList::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity_ = 0;
    lastTravel_ = travel();
    // The sum stays constant through a drag: with a travel of 50 and the finger at 200 the grip is
    // 250, so a finger at 170 asks for a travel of 80.
    grip_ = travel() + FingerAt(event);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const float wanted = grip_ - FingerAt(event);
    const float allowed = std::clamp(wanted, 0.0f, range());
    const float beyond = wanted - allowed;
    // The pull past an end meets growing resistance: 240 beyond it shows as 240 * 120 / 480 = 60,
    // and no pull reaches the full 120.
    SetTravel(allowed + beyond * kLongestStretch / (std::abs(beyond) + 2 * kLongestStretch));
}

void ScrollList::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollList::OnLateFrame() {
    const float seconds = game().clock().unscaledDeltaTime();
    if (!content || seconds <= 0) return;
    if (*dragging_) {
        // Measured each frame, even if the finger rests, so that the speed fades under a still
        // finger and the list does not fly off on release. At 60 frames a second the blend is 15 /
        // 60 = 0.25.
        velocity_ = Lerp(velocity_, (travel() - lastTravel_) / seconds, kSpeedResponse * seconds);
        lastTravel_ = travel();
    } else {
        Glide(seconds);
    }
    PlaceThumb();
}

float ScrollList::FingerAt(const PointerEvent& event) const {
    return Along(Get<Widget>()->ScreenToLocal(event.position).value_or(Vec2()));
}

float ScrollList::travel() const { return -Along(content->offset()); }

float ScrollList::range() const { return std::max(Extent(*content) - Extent(*Get<Widget>()), 0.0f); }

float ScrollList::Extent(const Widget& widget) const { return std::abs(Along(widget.size())); }

void ScrollList::SetTravel(float travel) {
    const Vec2 offset = content->offset();
    content->SetOffset(horizontal ? Vec2(-travel, offset.y) : Vec2(offset.x, travel));
}

void ScrollList::Glide(float seconds) {
    const float now = travel();
    const float allowed = std::clamp(now, 0.0f, range());
    // The spring comes first, so a glide that runs over an end is caught in the next frame, and
    // `velocity_` carries over into it. The last branch removes the remainder that is too small to
    // spring.
    if (std::abs(now - allowed) > kAtRest) {
        SetTravel(SmoothDamp(now, allowed, velocity_, kSpringTime, seconds));
    } else if (std::abs(velocity_) > kStopSpeed) {
        SetTravel(now + velocity_ * seconds);
        // The power makes the slowdown independent of the frame rate: a speed of 100 is down to 8
        // after a second.
        velocity_ *= std::pow(kSpeedKept, seconds);
    } else if (now != allowed) {
        SetTravel(allowed);
    }
}

void ScrollList::PlaceThumb() const {
    if (!thumb) return;
    thumb->object().SetActive(range() > 0);
    if (range() <= 0) return;
    // With content of 1000, a window of 400 and a travel of 150, the thumb spans 0.15 to 1 - 450 /
    // 1000 = 0.55. Beyond an end one side is clamped and the other moves on, so the thumb shrinks.
    const float from = Clamp01(travel() / Extent(*content));
    const float to = Clamp01(1 - (range() - travel()) / Extent(*content));
    if (horizontal) {
        thumb->SetAnchors({from, 0}, {to, 1});
    } else {
        // Vertical anchors count from the bottom, but the travel from the top.
        thumb->SetAnchors({0, 1 - to}, {1, 1 - from});
    }
}

}  // namespace rubble
