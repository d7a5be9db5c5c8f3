// The screen kit's controls for playing, and the keys that work them. Add the look field first and the stick next,
// so that the buttons lie on top of both.
#pragma once

#include <string>
#include <vector>

#include "content/kit/controls.h"
#include "engine/ui/joystick.h"
#include "engine/ui/key_binding.h"

namespace rubble::content {

/// A touch area that the captured mouse drags across, with a note on how to free the mouse.
Object& AddLookField(Parent parent, std::string name, const Anchoring& at = Fill());
/// A stick that fills its place, which is square. W, A, S and D tilt it.
Joystick& AddJoystick(Parent parent, std::string name, const Anchoring& at);
/// A touch area in which a stick appears under the finger, with a faint one resting at its bottom left.
/// W, A, S and D tilt it.
FloatingJoystick& AddFloatingJoystick(Parent parent, std::string name,
                                      const Anchoring& at = Part({0, 0}, {0.4f, 0.62f}));

/// A round place for the right thumb, by its middle's distance from that corner of the screen.
Anchoring Thumb(Vec2 middle, float size);
/// A round button that hides little of the game.
ButtonLook Glass(Icon icon);

/// A red dot with an exclamation mark on a corner of a control that has something new. It starts hidden.
Object& AddAlertDot(Parent control, Anchor corner, Vec2 offset);

/// Lets keys work a control, and puts a small cap with the first one's name on its corner.
void BindKeys(Parent control, std::vector<Key> keys);
/// The same for one key; returns the control, so that it can wrap the builder's call.
template <class T>
T& WithKey(Key key, T& control) {
    BindKeys(control, {key});
    return control;
}

}  // namespace rubble::content
