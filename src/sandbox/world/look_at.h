#pragma once

#include "engine/scene/component.h"

namespace rubble {

/// Turns a sign about the vertical to face something, once the map has been open for two seconds.
class LookAtScript : public Component {
public:
    Ref<Object> objectForRotation;
    Ref<Object> lookAtAim;

    void SetUpLookAtAim(Ref<Object> aim) { lookAtAim = aim; }

private:
    void OnFrame() override;

    bool isItAbleToRotate = false;
};

}  // namespace rubble
