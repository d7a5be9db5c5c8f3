// Controls that are pressed: the button, the hold button and the toggle.
#pragma once

#include <cstdint>

#include "engine/scene/native.h"
#include "engine/ui/pointer.h"

namespace rubble {

/// What every control shares: it can be switched off, and it answers a finger. The answer is only painted, so it
/// never disturbs the object's own scale or colours.
class Control : public Component, public PressHandler {
public:
    /// If not, it is drawn grey and does nothing.
    bool interactable = true;
    /// Its clicks make no sound.
    bool silent = false;
    /// The size at which it is drawn while it is held.
    float pressedScale = 0.93f;

    /// Whether it and every group above it are interactable.
    bool usable() const;
    bool held() const { return *fingers_ > 0; }
    /// How far it is pushed in, in 0..1; it springs back over a moment.
    float pressDepth() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// Whether a click counts. If it does, this plays its sound.
    bool AcceptClick() const;

private:
    Native<int> fingers_;
    Native<float> restsAt_;  ///< The real time at which it will have sprung back.
};

class Button : public Control {
public:
    /// Code may raise it too, which makes no sound.
    Event<> onClick;

    void OnClick(const PointerEvent& event) override;
};

/// A button that acts for as long as any finger or key holds it.
class HoldButton : public Control {
public:
    Event<> onPress;
    /// Follows every `onPress`, also if the button is hidden meanwhile. A release in the frame of the press comes
    /// in the next frame, so that what the button holds has one frame to act in.
    Event<> onRelease;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RaiseDueRelease();

    Native<std::uint64_t> pressFrame_;
    Native<bool> releaseDue_;
};

class Toggle : public Control {
public:
    /// Shown in the one state and hidden in the other; either may be none.
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    Event<bool> onChange;

    bool on() const { return on_; }
    /// Raises `onChange` if that is a change.
    void SetOn(bool on);

    void OnEnable() override { Show(); }
    void OnClick(const PointerEvent& event) override;

private:
    void Show() const;

    bool on_ = false;
};

}  // namespace rubble
