/*
 * Keeps a rigid body's settings and state, and tells the simulation what changes. Settings are
 * stored first, so they hold even while the body has no motion record; mass, centre, freezing and
 * the kinematic switch go on through Reweigh, layers through Refilter. Velocities and pushes must
 * get past Accept, and pushes gather in state_ instead of acting at once. OnEnable obtains the
 * motion record and OnDisable gives it back.
 */
#include "engine/physics/body.h"

#include "engine/game.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/joint.h"

namespace rubble {
namespace {

constexpr float kLeastMass = 1e-6f;

}  // namespace

Body& Body::SetMass(float mass) {
    // The floor comes first in max, so a NaN mass becomes the floor too. SetMass(0) stores 1e-6,
    // and a second such call finds no change and skips Reweigh.
    mass = std::max(kLeastMass, mass);
    return std::exchange(mass_, mass) != mass ? Reweigh() : *this;
}

Body& Body::SetDrag(float drag) {
    drag_ = drag;
    return *this;
}

Body& Body::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    return *this;
}

Body& Body::SetUsesGravity(bool usesGravity) {
    if (std::exchange(usesGravity_, usesGravity) != usesGravity) WakeUp();
    return *this;
}

Body& Body::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return *this;
    // Switching either way starts from rest, and pushes still waiting are dropped with the
    // velocity.
    state_->velocity = state_->angularVelocity = {};
    state_->linear = state_->angular = {};
    return Reweigh();
}

Body& Body::SetFrozen(Freeze frozen) {
    if (std::exchange(frozen_, frozen) == frozen) return *this;
    if (frozen == Freeze::All) state_->velocity = state_->angularVelocity = {};
    return Reweigh();
}

Body& Body::SetInterpolated(bool interpolated) {
    interpolated_ = interpolated;
    return *this;
}

Body& Body::SetSwept(bool swept) {
    swept_ = swept;
    return *this;
}

Body& Body::SetIncludedLayers(LayerMask layers) {
    return std::exchange(included_, layers) != layers ? Refilter() : *this;
}
Body& Body::SetExcludedLayers(LayerMask layers) {
    return std::exchange(excluded_, layers) != layers ? Refilter() : *this;
}

Vec3 Body::centerOfMass() const {
    if (state_->motion) return game().physics().simulation().CenterOf(*state_->motion);
    // Without a motion record the colliders are not consulted: an unset centre falls back to the
    // object's origin.
    return object().PointToWorld(localCenterOfMass_.value_or(Vec3()));
}

Body& Body::SetLocalCenterOfMass(Vec3 center) {
    localCenterOfMass_ = center;
    return Reweigh();
}

Body& Body::SetVelocity(Vec3 velocity) {
    // The comparison comes first because Accept wakes the body; setting the same velocity again
    // lets it sleep on.
    if (velocity != state_->velocity && Accept(velocity)) state_->velocity = velocity;
    return *this;
}

Body& Body::SetAngularVelocity(Vec3 velocity) {
    if (velocity != state_->angularVelocity && Accept(velocity)) state_->angularVelocity = velocity;
    return *this;
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (force != Vec3() && Accept(force)) state_->linear.Add(force, mode);
}

void Body::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(object().DirectionToWorld(force), mode); }

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    if (torque != Vec3() && Accept(torque)) state_->angular.Add(torque, mode);
}

bool Body::sleeping() const { return !state_->motion || !state_->motion->awake(); }

void Body::WakeUp() {
    if (state_->motion) game().physics().simulation().Wake(state_->motion);
}

void Body::OnEnable() { state_->motion = &game().physics().simulation().Add(*this); }

void Body::OnStart() {
    // Whoever made it has put it in its place by now, and a projectile's way begins there.
    if (state_->motion) state_->motion->departure = object().pose();
}

void Body::OnDisable() {
    // The pointer is already null when Remove runs, while velocity and waiting pushes stay in
    // state_.
    if (state_->motion) game().physics().simulation().Remove(*std::exchange(state_->motion, nullptr));
}

void Body::OnMoved(const Object&) {
    if (state_->motion) game().physics().simulation().Moved(*state_->motion);
}

// Lasting pushes are scaled by the step here, but mass is left out; keeping two sums lets it be
// applied later. With a step of 0.02, a Force of 50 adds 1 to impulse.
void Body::Push::Add(Vec3 amount, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: impulse += amount * Clock::kFixedStep; break;
        case ForceMode::Acceleration: velocityChange += amount * Clock::kFixedStep; break;
        case ForceMode::Impulse: impulse += amount; break;
        case ForceMode::VelocityChange: velocityChange += amount; break;
    }
}

bool Body::Accept(Vec3 amount) {
    // Refused before the finite check, so a kinematic or wholly frozen body logs nothing. One
    // frozen on only some axes still accepts.
    if (kinematic_ || frozen_ == Freeze::All) return false;
    if (!IsFinite(amount)) {
        game().log().Error("{} was given a push or a velocity that is not finite", object().path());
        return false;
    }
    WakeUp();
    return true;
}

Body& Body::Reweigh() {
    if (state_->motion) game().physics().simulation().Reweigh(*state_->motion);
    return *this;
}

Body& Body::Refilter() {
    if (!state_->motion) return *this;
    state_->motion->includedLayers = included_;
    state_->motion->excludedLayers = excluded_;
    for (physics::Proxy* proxy : state_->motion->proxies) game().physics().simulation().Refilter(*proxy);
    WakeUp();
    return *this;
}

}  // namespace rubble
