/*
 * Turns the path of each finger into press, click, drag and drop events for the objects beneath
 * it. A press picks the handlers once, and later events go to those same handlers wherever the
 * finger moves, except that a drop goes to what lies under it at the end. Press and drag are held
 * separately, and each is cleared before its closing event is sent. Calls go through the world's
 * guard, so a standard exception from one handler does not keep the others from hearing.
 */
#include "engine/ui/fingers.h"

#include "engine/game.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_map.h"

namespace rubble {
namespace {

/// How far a finger may wander and still click, in canvas units.
constexpr float kDragThreshold = 10;

template <class Handler>
Component& ComponentOf(const Ref<Handler>& handler) {
    return static_cast<Component&>(*handler.entity());
}

}  // namespace

template <class Handler>
Finger::Listeners<Handler> Finger::Listeners<Handler>::Above(const Ref<Object>& hit) {
    Listeners found{NearestWith<Handler>(hit)};
    if (found.object) found.handlers = found.object->template GetAll<Handler>();
    // The object is kept even if no handler on it is live, so `hidden` speaks of the object and
    // not of the list.
    std::erase_if(found.handlers, [](const Ref<Handler>& handler) { return !ComponentOf(handler).live(); });
    return found;
}

template <class Handler>
void Finger::Listeners<Handler>::Send(void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
                                      bool evenIfOff) const {
    for (const Ref<Handler>& handler : handlers) {
        // An earlier handler in this same loop may have destroyed this one.
        if (!handler) continue;
        Component& component = ComponentOf(handler);
        if (evenIfOff || component.live())
            component.game().world().Guard(component, [&] { (*handler.*method)(event); });
    }
}

Finger::Finger(Game& game, int id, PointerEvent::Source source, Vec2 position)
    : game_(game), event_(std::make_shared<PointerEvent>()) {
    event_->id = id;
    event_->source = source;
    event_->position = event_->pressPosition = position;
}

void Finger::Press(const Ref<Object>& hit) {
    pressed_ = Listeners<PressHandler>::Above(hit);
    dragged_ = Listeners<DragHandler>::Above(hit);
    // Every handler hears of the press, as each will hear of its end, even if the first hides the object.
    pressed_.Send(&PressHandler::OnPointerDown, *event_, true);
}

void Finger::BeginFrame() {
    // `Move` returns early for a finger at rest, which would otherwise keep reporting its last
    // step.
    event_->delta = {};
    if (pressed_.hidden()) EndPress();
    if (dragged_.hidden()) EndDrag();
}

void Finger::Move(Vec2 position) {
    if (position == event_->position) return;
    // The step runs from the last position, not from the press. The move that starts a drag sends
    // both `OnBeginDrag` and `OnDrag` with it.
    event_->delta = position - std::exchange(event_->position, position);
    if (!dragging_ && StartsDrag()) {
        dragging_ = true;
        event_->dragged = dragged_.object;
        // A list that begins to scroll takes the finger from the button that it came down on.
        if (pressed_.object != dragged_.object) EndPress();
        dragged_.Send(&DragHandler::OnBeginDrag, *event_);
    }
    if (dragging_) dragged_.Send(&DragHandler::OnDrag, *event_);
}

void Finger::Lift(const Ref<Object>& hit) {
    // Decided before `EndPress`, which empties `pressed_` and whose handlers may change the tree.
    // For the same reason the listeners are copied, so that the click can follow the release.
    const bool stillOn = pressed_.object && NearestWith<PressHandler>(hit) == pressed_.object;
    const Listeners<PressHandler> clicked = pressed_;
    EndPress();
    if (stillOn) clicked.Send(&PressHandler::OnClick, *event_);
    // The drop comes before `OnEndDrag`, so the dragged object's handlers have not yet cleaned up
    // when the target is told.
    if (dragging_) Listeners<DropHandler>::Above(hit).Send(&DropHandler::OnDrop, *event_);
    EndDrag();
}

void Finger::Cancel() {
    EndPress();
    EndDrag();
    event_->delta = {};
}

bool Finger::StartsDrag() const {
    if (dragged_.hidden()) return false;
    // Other sources drag from their first movement; a touch must pass the threshold unless a
    // handler waives it.
    if (event_->source != PointerEvent::Source::Touch) return true;
    if (std::ranges::any_of(dragged_.handlers, [](const auto& handler) { return handler && handler->dragsAtOnce(); })) {
        return true;
    }
    // At a canvas scale of 1.5, the 10 units make 15 pixels, measured straight from the press, so
    // wandering about near it does not add up.
    return Distance(event_->position, event_->pressPosition) >= kDragThreshold * Canvas::ScaleFor(game_.screenSize());
}

// Emptying first means that a handler which ends the press again finds nothing left to send, and
// each gets one release.
void Finger::EndPress() { std::exchange(pressed_, {}).Send(&PressHandler::OnPointerUp, *event_, true); }

void Finger::EndDrag() {
    const Listeners<DragHandler> dragged = std::exchange(dragged_, {});
    // A finger that never passed the threshold has sent no `OnBeginDrag`, so it sends no end
    // either.
    if (std::exchange(dragging_, false)) dragged.Send(&DragHandler::OnEndDrag, *event_, true);
}

Finger& Fingers::Add(PointerEvent::Source source, Vec2 position) {
    // With ids 0 and 2 down, the next finger gets 1.
    int id = 0;
    while (Find([&](const Finger& finger) { return finger.event().id == id; })) ++id;
    return down_.emplace_back(game_, id, source, position);
}

void Fingers::Remove(Finger& finger) {
    // The handlers must get their last events while the finger still exists, as the next line
    // destroys it.
    finger.Cancel();
    down_.remove_if([&](const Finger& other) { return &other == &finger; });
}

}  // namespace rubble
