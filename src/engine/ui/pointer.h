// How components hear of fingers. A component on a widget derives from the handlers it wants:
//
//     class Card : public Component, public DragHandler {
//         void OnDrag(const PointerEvent& event) override { object().SetPosition({event.position, 0}); }
//     };
//
// A finger lands on the topmost graphic that catches the pointer. Each kind of event goes to the nearest object at
// or above it that has live handlers of the kind, and stays with them wherever the finger or the object goes. Who
// heard of a press or a drag also hears of its end, which comes early if the object is hidden.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

/// One finger, from its press to its release. Positions are screen pixels from the bottom left.
struct PointerEvent : std::enable_shared_from_this<PointerEvent> {
    enum class Source { Touch, Key, MouseLook };

    /// The lowest number that no other finger had when it came down.
    int id = 0;
    Source source = Source::Touch;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The object whose drag handlers have this finger, once it has begun to drag.
    Ref<Object> dragged;

    /// This event, kept up to date each frame for as long as the finger is down.
    std::shared_ptr<const PointerEvent> Follow() const { return shared_from_this(); }
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger is still on the object and no other object has dragged it away.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whether a drag begins with the first movement, and not only after a few units.
    virtual bool dragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag was let go over this object. Comes before the dragged object's `OnEndDrag`.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

/// Passes the presses and drags on its object to listeners elsewhere.
class PointerRelay : public Component, public PressHandler, public DragHandler {
public:
    Event<PointerEvent> onDown;
    Event<PointerEvent> onDrag;
    Event<PointerEvent> onUp;

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
};

}  // namespace rubble
