// Keys and the captured mouse work the on-screen controls by standing in for a finger, so they add no action of
// their own. Such a finger comes down only where a real one could, and lets go when its control is hidden or
// covered, when a text field takes the focus and when the window loses it.
#pragma once

#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace rubble {

class Widget;

/// Frees the captured mouse, and captures it again.
inline constexpr Key kFreePointerKey = Key::Tab;

/// Stands in for a finger on its own object.
class KeyFinger : public Component {
public:
    /// The finger comes down on the middle of this; without it, wherever the object can be reached.
    Ref<Widget> spot;

    virtual PointerEvent::Source source() const { return PointerEvent::Source::Key; }
    virtual bool ComesDown(const Input& input) { return StaysDown(input); }
    virtual bool StaysDown(const Input& input) = 0;
    /// Where on the screen the finger is in this frame.
    virtual Vec2 Move(const Input&, const PointerEvent& finger) { return finger.position; }

    void OnEnable() override;
    void OnDisable() override;
};

/// Holds its control while any of the keys is held.
class KeyBinding : public KeyFinger {
public:
    explicit KeyBinding(std::vector<Key> keys) : keys_(std::move(keys)) {}

    bool ComesDown(const Input& input) override;
    bool StaysDown(const Input& input) override;

private:
    std::vector<Key> keys_;
};

/// Tilts the joystick on its object with W, A, S and D or the arrows.
class StickKeys : public KeyFinger {
public:
    bool StaysDown(const Input& input) override;
    Vec2 Move(const Input& input, const PointerEvent& finger) override;
};

/// Captures the mouse while it is live, and drags across its object as the mouse moves. It never clicks.
class MouseLook : public KeyFinger {
public:
    /// Pixels of drag to a pixel of mouse motion.
    float gain = 1;

    PointerEvent::Source source() const override { return PointerEvent::Source::MouseLook; }
    bool ComesDown(const Input& input) override;
    bool StaysDown(const Input& input) override;
    Vec2 Move(const Input& input, const PointerEvent& finger) override;

private:
    float movedAt_ = 0;
};

/// Keeps the mouse free while it is live, unless a group above it has faded it out or lets fingers through.
class OpenWindow : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rubble
