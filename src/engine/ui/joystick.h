// On-screen sticks. The component sits on the area that takes the finger.
#pragma once

#include "engine/ui/pointer.h"

namespace rubble {

class Widget;

/// A stick that stays where it is.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    /// The round base, a child of the area with its pivot in its middle. Its rim is full tilt.
    Ref<Widget> background;
    /// The knob, a child of the base.
    Ref<Widget> handle;

    /// Within the unit circle; zero when it is let go.
    Vec2 direction() const { return direction_; }
    /// Of the base, in its own units.
    float radius() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

protected:
    virtual void Grab(const PointerEvent&) {}
    virtual void Release();

private:
    static constexpr int kNoFinger = -1;

    void Tilt(Vec2 direction);

    Vec2 direction_;
    int finger_ = kNoFinger;
};

/// A stick whose base is hidden until a finger lands in its area, and then appears under the finger.
class FloatingJoystick : public Joystick {
public:
    /// Shown in its place while it is let go; may be none.
    Ref<Object> hint;

    /// Lets go as if the finger had been lifted.
    void FakeOnPointerUp();

    void OnCreate() override { Release(); }

private:
    void Grab(const PointerEvent& event) override;
    void Release() override;
};

}  // namespace rubble
