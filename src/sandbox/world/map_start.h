// Small components that set a map up.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace rubble {

/// Takes away the floor that holds things up until the real ground has its colliders.
class FakeGroundDeleteScript : public Component {
public:
    float _time_until_delete = 0.2f;
    Ref<Object> fake_ground;
    Event<> onDeleted;

    void DeleteFakeGround() {
        if (fake_ground) fake_ground->Destroy();
        onDeleted.Raise();
    }

private:
    void OnStart() override { After(_time_until_delete, &FakeGroundDeleteScript::DeleteFakeGround); }
};

/// Whether a map lets physics reuse the records of its contacts. A `Contact` is a plain value that is lent for one
/// callback, so physics honours either choice as it is.
class PhysicsSettings : public Component {
public:
    bool isReuseCollisionCallbacks = true;
};

}  // namespace rubble
