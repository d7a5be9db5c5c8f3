#include "sandbox/player/button_dragging.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "sandbox/player/control_fields.h"

namespace rubble {

void ButtonDragging::DragHandler(const PointerEvent& event) {
    if (!is_init_pos_settedUp) return;
    if (const std::optional<Vec2> point = canvas->ScreenToLocal(event.position)) {
        object().SetPosition(canvas->object().PointToWorld({*point, 0}));
    }
}

void ButtonDragging::FinishMoving() {
    if (is_init_pos_settedUp) Get<Widget>()->SetOffset(initPosition);
}

void ButtonDragging::OnStart() {
    initPosition = Get<Widget>()->offset();
    is_init_pos_settedUp = true;
    button_look_around_script = Get<LookAroundScript>();
}

void ButtonDragging::OnFrame() {
    // A resting place of nothing at all is taken for one not laid out yet, and read again until it is.
    constexpr float kZeroLengthSquared = 1e-10f;
    if (glm::dot(initPosition, initPosition) < kZeroLengthSquared) initPosition = Get<Widget>()->offset();
    is_init_pos_settedUp = true;
}

void ButtonDragging::OnDisable() {
    FinishMoving();
    if (button_look_around_script) button_look_around_script->isPressed = false;
}

}  // namespace rubble
