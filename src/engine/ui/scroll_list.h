#pragma once

#include "engine/ui/pointer.h"

namespace rubble {

class Widget;

/// A window on a longer widget, which follows a finger or the mouse wheel, glides on and springs back at its ends.
class ScrollList : public Component, public DragHandler {
public:
    /// A child that is anchored, and has its pivot, at the top, or at the left if the list is horizontal.
    Ref<Widget> content;
    bool horizontal = false;
    /// Spans the part of its parent that the window spans of the content, and hides if that is all; may be none.
    Ref<Widget> thumb;

    /// From 0 at the top or left to 1 at the other end.
    float normalizedPosition() const;
    /// Also stops the glide.
    void SetNormalizedPosition(float position);
    /// Positive notches go towards the start.
    void TurnWheel(float notches);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    /// The part of a vector that points towards the end of the content.
    float Along(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }
    float FingerAt(const PointerEvent& event) const;
    float Extent(const Widget& widget) const;
    /// How far the window is from the start of the content, and how far it can go.
    float travel() const;
    float range() const;
    void SetTravel(float travel);
    void Glide(float seconds);
    void PlaceThumb() const;

    float velocity_ = 0;
    float lastTravel_ = 0;
    /// The point of the content that the finger holds.
    float grip_ = 0;
    Native<bool> dragging_;
};

}  // namespace rubble
