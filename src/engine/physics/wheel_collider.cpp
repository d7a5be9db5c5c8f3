/*
 * Turns a wheel's settings and stored state into its grip, drawn pose and shape, and passes on
 * motor torque.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/game.h"
#include "engine/physics/body.h"

namespace rubble {

float FrictionCurve::GripAt(float slip) const {
    // Halfway between the two slips, grip is halfway between the two values: by default a slip of
    // 0.6 gives 1.75.
    return std::max(0.0f, Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip)));
}

void WheelCollider::SetMotorTorque(float torque) {
    motorTorque_ = torque;
    if (torque == 0) return;
    if (const Ref<Body> vehicle = body()) vehicle->WakeUp();
}

Pose WheelCollider::worldPose() const {
    // Like its body, it is shown part of the way through the last step.
    const Ref<Body> vehicle = body();
    const float lag = vehicle && !vehicle->sleeping() ? 1 - game().clock().fixedStepFraction() : 0;
    // At a step fraction of 0.25, three quarters of a step's spin is taken back.
    const float spin = state_->spin - state_->spinRate * Clock::kFixedStep * lag;
    return {object().position() + object().up() * std::min(state_->compression, suspensionTravel),
            object().rotation() * Euler(spin, steerAngle, 0)};
}

Geometry WheelCollider::geometry() const {
    return {.pose = object().pose(), .radius = std::abs(radius_ * object().worldScale().y)};
}

}  // namespace rubble
