// The pieces of a figure whose limbs are rigid bodies that try to follow an unseen animated skeleton.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {

class BallJoint;
class Body;

/// Switches gravity for the bodies on and below its object. It starts with gravity off.
class RagdollHandler : public Component {
public:
    std::vector<Ref<Body>> _rigidbodies;

    void DisableRagdoll() { SetGravity(false); }
    void EnableRagdoll() { SetGravity(true); }

private:
    void OnCreate() override;
    void SetGravity(bool on);
};

/// Drives its object's joint towards the turn of an animated bone.
class PhysicalBodyCopyScript : public Component {
public:
    Ref<Object> _target;

private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<BallJoint> _joint;
    Quat _startRotation;
};

/// Keeps the first of its colliders from meeting the others.
class IgnoreColissions : public Component {
public:
    std::vector<Ref<Collider>> _allColliders;

private:
    void OnCreate() override;
};

}  // namespace rubble
