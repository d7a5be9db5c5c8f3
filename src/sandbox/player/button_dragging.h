// A button that follows the finger that drags it.
#pragma once

#include "engine/ui/pointer.h"

namespace rubble {

class Canvas;
class LookAroundScript;

/// Makes a button follow the finger that drags it. With a look field beside it, one thumb both fires and aims.
class ButtonDragging : public Component, public rubble::DragHandler {
public:
    Ref<Canvas> canvas;
    /// Where it rests, as its widget's offset, which holds when the window changes size.
    Vec2 initPosition;
    bool is_init_pos_settedUp = false;
    Ref<LookAroundScript> button_look_around_script;

    /// Called for the drags on its own object.
    void DragHandler(const PointerEvent& event);
    void StartMoving() {}
    /// Puts the button back.
    void FinishMoving();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDrag(const PointerEvent& event) override { DragHandler(event); }
};

}  // namespace rubble
