/*
 * Each frame, points one object at another, taking the direction from this component's own object.
 */
#include "sandbox/world/look_at.h"

#include "engine/game.h"

namespace rubble {

void LookAtScript::OnFrame() {
    constexpr float kDelay = 2;
    if (!objectForRotation || !lookAtAim) return;
    // Once true, it stays true.
    isItAbleToRotate |= game().clock().timeSinceSceneLoad() > kDelay;
    if (!isItAbleToRotate) return;
    objectForRotation->SetRotation(LookRotation(Flat(lookAtAim->position() - object().position())));
}

}  // namespace rubble
