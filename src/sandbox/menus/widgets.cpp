/*
 * Stretches a widget's anchors to the full range and starts a button's endless swelling.
 */
#include "sandbox/menus/widgets.h"

#include "engine/anim/tweens.h"
#include "engine/game.h"
#include "engine/ui/widget.h"

namespace rubble {

void SetSafeAreaForUI::OnCreate() { Get<Widget>()->SetAnchors({0, 0}, {1, 1}); }

void ScaleLoop::OnStart() {
    originalScale = button->localScale();
    // With the default factor, a button of scale 2 swells to 2.4 and comes back.
    game().tweens().Scale(*button, originalScale * scaleFactor, duration,
                          {.ease = Ease::InOutQuad, .loops = kForever, .yoyo = true});
}

}  // namespace rubble
