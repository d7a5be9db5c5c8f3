// Joints tie the body of their object to another body, or to the world.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rubble {

class Body;

namespace physics {
class Simulation;
}

/// A joint rests in the poses that the two objects have when it is connected, or first enabled if that is later.
/// The two bodies do not collide with each other. Once the other body is gone, the joint holds nothing.
class Joint : public Component {
public:
    /// Where it holds, in its object's space.
    Vec3 anchor;

    /// Ties it to `body` from now on; none means the world.
    void Connect(Ref<Body> body);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;

    /// This object as the other one saw it when they were tied.
    struct Rest {
        Mat4 matrix;
        Quat rotation;
    };

    void Tie();
    void TakeRest();
    void Disturb();

    Ref<Body> connected_;
    bool toWorld_ = true;
    Native<std::optional<Rest>> rest_;
};

/// Holds two bodies together as one.
class FixedJoint : public Joint {};

/// An elastic rope from the anchor to the spot on the other body where the anchor was at rest.
class SpringJoint : public Joint {
public:
    /// Force for each unit of stretch, and for each unit of speed.
    float spring = 10;
    float damper = 0.2f;
    /// The slack: it pulls only beyond this length.
    float maxDistance = 0;
    /// The other body yields to this joint as if it were this many times lighter.
    float connectedMassScale = 1;
};

/// Lets its body turn about the anchor: a shoulder, a hitch or, with two axes held at 0, a knee.
class BallJoint : public Joint {
public:
    /// How far it may turn from rest about its object's axes. -180 to 180 is free; z is held within 85 degrees.
    Vec3 minAngles{-45};
    Vec3 maxAngles{45};
    /// The torque with which it resists turning, so that limbs do not swing for ever.
    float friction = 0;

    /// The greatest torque with which it turns towards `targetRotation`; 0 leaves it limp.
    float driveTorque = 0;
    /// The rest rotation as seen from the wanted one: `Inverse(wantedLocalRotation) * restLocalRotation`.
    Quat targetRotation() const { return targetRotation_; }
    void SetTargetRotation(Quat rotation);

private:
    Quat targetRotation_;
};

}  // namespace rubble
