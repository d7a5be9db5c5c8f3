/*
 * Turns pointer events into presses, clicks and state changes. The base control counts the fingers
 * on it, and that count, with a timestamp set at release, yields the press depth that painting
 * reads. Clicks of the derived controls pass through one shared check, which also plays the sound,
 * while the hold button adds its own press and release events, raised in strict alternation.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/game.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace rubble {
namespace {

constexpr float kSpringBackTime = 0.12f;

}  // namespace

bool Control::usable() const {
    return interactable && EveryGroupAbove(object(), [](const CanvasGroup& group) { return group.interactable; });
}

float Control::pressDepth() const {
    // Released at 10.00 s, it rests at 10.12 s, so at 10.03 s the depth is 0.09 / 0.12 = 0.75.
    return held() ? 1 : Clamp01((*restsAt_ - game().clock().unscaledTime()) / kSpringBackTime);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (usable()) ++*fingers_;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press refused while the control was unusable still gets its release, which must not take
    // the count below zero.
    if (!held()) return;
    --*fingers_;
    restsAt_ = game().clock().unscaledTime() + kSpringBackTime;
}

bool Control::AcceptClick() const {
    if (!usable()) return false;
    if (const auto& sound = game().ui().clickSound; sound && !silent) sound();
    return true;
}

void Button::OnClick(const PointerEvent&) {
    if (AcceptClick()) onClick.Raise();
}

void HoldButton::OnPointerDown(const PointerEvent& event) {
    const bool wasHeld = held();
    Control::OnPointerDown(event);
    if (!held() || wasHeld) return;
    // A quick second press in the same frame may find the last release still waiting; raising it
    // first keeps presses and releases paired.
    RaiseDueRelease();
    pressFrame_ = game().clock().frame();
    onPress.Raise();
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    const bool wasHeld = held();
    Control::OnPointerUp(event);
    if (!wasHeld || held()) return;
    // A quick click, a tap or a slow frame brings both at once. A hidden button steps no more frames.
    if (*pressFrame_ == game().clock().frame() && live()) {
        releaseDue_ = true;
    } else {
        onRelease.Raise();
    }
}

void HoldButton::OnFrame() {
    if (*releaseDue_ && game().clock().frame() > *pressFrame_) RaiseDueRelease();
}

void HoldButton::OnDisable() { RaiseDueRelease(); }

void HoldButton::RaiseDueRelease() {
    if (std::exchange(*releaseDue_, false)) onRelease.Raise();
}

void Toggle::SetOn(bool on) {
    // The new state is stored before any listener runs, so a listener that sets the same value
    // again returns here.
    if (std::exchange(on_, on) == on) return;
    Show();
    onChange.Raise(on);
}

void Toggle::OnClick(const PointerEvent&) {
    if (AcceptClick()) SetOn(!on_);
}

void Toggle::Show() const {
    if (whenOn) whenOn->SetActive(on_);
    if (whenOff) whenOff->SetActive(!on_);
}

}  // namespace rubble
