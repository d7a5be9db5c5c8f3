#pragma once

#include "engine/ui/button.h"

namespace rubble {

class Picture;
class Widget;

/// A number in a range, set by a finger along a track. If nothing in it catches the pointer, it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    Slider() { pressedScale = 1; }

    /// Filled as far as the value; may be none.
    Ref<Picture> fill;
    /// Moves from the left end of its parent, which is the track, to the right; may be none.
    Ref<Widget> handle;
    /// Unless it is 0, the value keeps to multiples of one over this: 1 gives whole numbers.
    float stepsPerUnit = 0;
    Event<float> onChange;

    float value() const { return value_; }
    /// Held to the range. Raises `onChange` if that is a change.
    void SetValue(float value);
    void SetRange(float min, float max);

    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

private:
    void Show() const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace rubble
