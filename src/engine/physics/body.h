#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rubble {

class Joint;

namespace physics {
struct Motion;
class Simulation;
}  // namespace physics

enum class ForceMode {
    /// Acts for one step. What is added in several frames before that step adds up.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    Impulse,
    /// An impulse, whatever the mass.
    VelocityChange,
};

/// The world axes that a body may not move along or turn about. Combine them with `|`.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// Makes its object a rigid body, formed by the colliders on and below it. Setters chain.
///
/// Its object may be moved, turned, scaled and reparented at any time, and the body keeps its velocity. A dynamic
/// body below another moves on its own. Inside fixed steps and physics callbacks the object has the simulated pose;
/// for the rest of the frame it has one between the last two steps, so that it looks smooth.
class Body : public Component {
public:
    float mass() const { return mass_; }
    Body& SetMass(float mass);
    /// The share of its velocity that it loses in a second.
    float drag() const { return drag_; }
    Body& SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    Body& SetAngularDrag(float drag);
    bool usesGravity() const { return usesGravity_; }
    Body& SetUsesGravity(bool usesGravity);
    /// A kinematic body is moved only through its object. It pushes others, ignores forces and has no velocity.
    bool kinematic() const { return kinematic_; }
    Body& SetKinematic(bool kinematic);
    Freeze frozen() const { return frozen_; }
    Body& SetFrozen(Freeze frozen);
    bool interpolated() const { return interpolated_; }
    Body& SetInterpolated(bool interpolated);

    /// No body's velocity carries it through a static or kinematic solid, and a body made only of triggers halts for
    /// one step at each thing it enters. A swept body also minds dynamic solids; if it is made only of triggers, it
    /// also minds the way along which its object was moved, as a projectile should.
    bool swept() const { return swept_; }
    Body& SetSwept(bool swept);

    /// Layers that it meets, or does not meet, whatever the layer matrix says. Excluding wins.
    LayerMask includedLayers() const { return included_; }
    Body& SetIncludedLayers(LayerMask layers);
    LayerMask excludedLayers() const { return excluded_; }
    Body& SetExcludedLayers(LayerMask layers);

    /// In the world. Unless it is set, it is the middle of the solid colliders.
    Vec3 centerOfMass() const;
    /// In its object's space.
    Body& SetLocalCenterOfMass(Vec3 center);

    Vec3 velocity() const { return state_->velocity; }
    float speed() const { return Length(velocity()); }
    Body& SetVelocity(Vec3 velocity);
    /// In radians a second, about the world's axes.
    Vec3 angularVelocity() const { return state_->angularVelocity; }
    Body& SetAngularVelocity(Vec3 velocity);

    // Pushes take effect in the next step in which the body is active, with the mass that it has then.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along its object's axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// A body at rest falls asleep, and wakes when it is touched, pushed, moved or left without support.
    bool sleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnMoved(const Object& origin) override;

private:
    friend class Joint;
    friend class physics::Simulation;

    /// Pushes that wait for the next step.
    struct Push {
        Vec3 impulse;
        Vec3 velocityChange;

        void Add(Vec3 amount, ForceMode mode);
    };

    struct State {
        physics::Motion* motion = nullptr;
        Vec3 velocity;
        Vec3 angularVelocity;
        Push linear;
        Push angular;
        /// The joints at either end of which it is or was.
        std::vector<Ref<Joint>> joints;
    };

    /// Whether it can take `amount` as a push or a velocity, in which case it is woken.
    bool Accept(Vec3 amount);
    Body& Reweigh();
    Body& Refilter();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    LayerMask included_;
    LayerMask excluded_;
    std::optional<Vec3> localCenterOfMass_;
    Freeze frozen_ = Freeze::None;
    bool usesGravity_ = true;
    bool kinematic_ = false;
    bool interpolated_ = true;
    bool swept_ = false;
    Native<State> state_;
};

}  // namespace rubble
