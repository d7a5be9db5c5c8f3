#pragma once

#include "engine/physics/collider.h"

namespace rubble {

/// How well a tyre grips, as a multiple of the load on it: `extremumValue` up to a slip of `extremumSlip`, changing to
/// `asymptoteValue` at `asymptoteSlip`. Slip is the speed of sliding over the speed of rolling.
struct FrictionCurve {
    float extremumSlip = 0.3f;
    float extremumValue = 2;
    float asymptoteSlip = 0.9f;
    float asymptoteValue = 1.5f;

    float GripAt(float slip) const;
};

/// A sprung wheel of the body above it, which feels for the ground with a ray. It rolls along its object's z axis.
/// Overlap queries find it, but it blocks nothing.
///
/// The suspension tunes itself to the body's mass and number of wheels, so that a standing vehicle has each wheel's
/// middle at its object. Torques are not scaled: a body accelerates by the sum of `motorTorque / radius` over its mass.
class WheelCollider : public Collider {
public:
    explicit WheelCollider(float radius = 0.5f) : radius_(radius) {}

    /// How far the wheel can move up, and down, from where it stands.
    float suspensionTravel = 0.4f;
    /// Bounces a second; more is stiffer.
    float suspensionFrequency = 1.6f;
    /// 0 bounces for ever, 1 settles without a bounce.
    float suspensionDamping = 0.6f;
    /// How much of the real lean its grip gives the body in turns and under braking. Low values keep it upright.
    float lean = 0.25f;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

    /// A brake torque greater than the motor's holds the wheel.
    float brakeTorque = 0;
    /// To the right.
    float steerAngle = 0;
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque);

    float radius() const { return radius_; }
    bool grounded() const { return state_->grounded; }
    /// Where to draw the wheel: sprung, steered and spun.
    Pose worldPose() const;
    Geometry geometry() const override;

private:
    friend class physics::Simulation;

    struct State {
        bool grounded = false;
        /// How far it is above where it stands.
        float compression = 0;
        /// In degrees, and degrees a second.
        float spin = 0;
        float spinRate = 0;
    };

    float radius_;
    float motorTorque_ = 0;
    Native<State> state_;
};

}  // namespace rubble
