// The fingers that are down on the interface, and the events that each sends as it moves.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/ui/pointer.h"

namespace rubble {

class KeyFinger;

class Finger {
public:
    /// What it stands for: the id of a touch, or else a component.
    int touchId = 0;
    Ref<KeyFinger> standIn;

    Finger(Game& game, int id, PointerEvent::Source source, Vec2 position);

    const PointerEvent& event() const { return *event_; }

    void Press(const Ref<Object>& hit);
    /// Lets go of what has been hidden since the last frame.
    void BeginFrame();
    void Move(Vec2 position);
    /// Lifts it off `hit`, which may click or take a drop.
    void Lift(const Ref<Object>& hit);
    /// Ends the press and the drag, with no click and no drop.
    void Cancel();

private:
    /// The handlers of one kind on one object.
    template <class Handler>
    struct Listeners {
        Ref<Object> object;
        std::vector<Ref<Handler>> handlers;

        static Listeners Above(const Ref<Object>& hit);
        bool hidden() const { return !object || !object->active(); }
        /// Calls those that are live, or all that are left.
        void Send(void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
                  bool evenIfOff = false) const;
    };

    bool StartsDrag() const;
    void EndPress();
    void EndDrag();

    Game& game_;
    std::shared_ptr<PointerEvent> event_;
    Listeners<PressHandler> pressed_;
    Listeners<DragHandler> dragged_;
    bool dragging_ = false;
};

class Fingers {
public:
    explicit Fingers(Game& game) : game_(game) {}

    int count() const { return static_cast<int>(down_.size()); }
    std::list<Finger>& all() { return down_; }
    /// The first for which `matches` holds, or null.
    template <class Predicate>
    Finger* Find(Predicate matches) {
        const auto found = std::ranges::find_if(down_, matches);
        return found == down_.end() ? nullptr : &*found;
    }

    /// A finger with the lowest free id, which has pressed nothing yet.
    Finger& Add(PointerEvent::Source source, Vec2 position);
    /// Cancels whatever it still holds.
    void Remove(Finger& finger);

private:
    Game& game_;
    std::list<Finger> down_;
};

}  // namespace rubble
