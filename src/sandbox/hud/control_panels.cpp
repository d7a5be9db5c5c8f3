/*
 * Hides windows when an object is enabled, fades control groups while one is shown, and switches
 * the gravity gun between taking and putting down.
 */
#include "sandbox/hud/control_panels.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "sandbox/player/button_dragging.h"
#include "sandbox/weapons/gravity_gun.h"

namespace rubble {

void WindowsCloser::OnEnable() {
    for (const Ref<Object>& window : windows) {
        if (window) window->SetActive(false);
    }
}

void FadesWhileShown::Fade(bool out) const {
    for (const Ref<CanvasGroup>& group : groups) {
        if (!group) continue;
        group->alpha = out ? 0 : 1;
        // Alpha alone would leave unseen buttons that still take presses.
        group->interactable = group->blocksPointer = !out;
    }
}

void GravityMoveButtonScript::TakeMode(bool turn) {
    // The drag is finished before the gun puts down what it holds.
    if (!turn) but_drag_script->FinishMoving();
    turn ? gravity_gun_script->Take() : gravity_gun_script->Put();
    anim->SetTrigger(turn ? "take" : "put");
    weaponBut->interactable = non_weaponBut->interactable = !turn;
}

}  // namespace rubble
