/*
 * Keeps a single hand across scenes and feeds it the pointer's position and state on each frame.
 */
#include "sandbox/services/tutorial_hand.h"

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace rubble {

void TutorialVideoHand::Show(bool shown) { Get<Canvas>()->SetEnabled(shown); }

void TutorialVideoHand::OnCreate() {
    if (Instance) {
        // A duplicate leaves before _myAnimator is set, which OnFrame needs, so it is disabled as
        // well as destroyed.
        SetEnabled(false);
        return object().Destroy();
    }
    Instance = *this;
    object().KeepAcrossScenes();
    _myAnimator = Get<Animator>();
}

void TutorialVideoHand::OnFrame() {
    const auto& pointer = game().input().pointer();
    _cursor->object().SetPosition({pointer.position, 0});
    _pressed = pointer.held;
    if (pointer.pressed) _wave->Play("Play");
    _myAnimator->SetBool("Pressed", _pressed);
}

}  // namespace rubble
