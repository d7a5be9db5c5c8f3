#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/detail/roster.h"
#include "engine/scene/layer.h"

namespace rubble {
class Body;
}

namespace rubble::physics {

struct Proxy;

/// A body is at rest while no point of it is faster than this.
inline constexpr float kRestSpeed = 0.25f;
/// A body whose island has been at rest this long falls asleep, in seconds.
inline constexpr float kTimeToSleep = 0.5f;

/// The simulation's record of a live body.
struct Motion {
    Body* body = nullptr;
    std::uint32_t id = 0;
    /// Neither kinematic nor wholly frozen.
    bool dynamic = false;
    std::vector<Proxy*> proxies;
    /// The body's own say over which layers it meets, kept here so that the workers need not read the body.
    LayerMask includedLayers;
    LayerMask excludedLayers;

    // Poses of its object: simulated, a step earlier, and as the scene was last known to have it.
    Pose pose;
    Pose previous;
    Pose shown;
    Vec3 scale{1};
    /// Where the last step left it, before game code moved it.
    std::optional<Pose> departure;
    /// What game code sets is not interpolated in the next step, or every such write would lose a part of a step.
    bool positionSet = false;
    bool rotationSet = false;

    // Along its object's axes, in world units. They hold while `weighed`.
    bool weighed = false;
    Vec3 localCenter;
    Vec3 inertia{1};
    /// How far its solids reach from the centre.
    float reach = 0;

    // What a step works with. A kinematic body has the velocities at which it is being moved.
    Vec3 center;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 inverseMass;
    glm::mat3 inverseInertia{0};

    float restTime = 0;
    /// The momentum that it may be about to pass on, which decides whom it wakes.
    float shove = 0;
    bool movedLastStep = false;
    bool queuedToShow = false;
    int solverSlot = kNoSlot;
    int awakeSlot = kNoSlot;
    int staleSlot = kNoSlot;
    int drivenSlot = kNoSlot;

    bool awake() const { return awakeSlot != kNoSlot; }
    /// 1 for each world axis that is not frozen.
    Vec3 freeMoves() const;
    Vec3 freeTurns() const;

    /// Works out the centre and the inertia from its solid colliders, if they have changed.
    void Weigh(std::optional<Vec3> centerInObject);
    /// Sets the centre, inverse mass and inverse inertia for its pose.
    void Orient();
    /// Sets the velocities of a kinematic body from how it has been moved since the last step.
    void InferVelocity();

    Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(angularVelocity, point - center); }
    void Push(Vec3 impulse, Vec3 point);
    /// The speed that a unit impulse along `direction` gives the point where it acts.
    float Yield(Vec3 direction, Vec3 point) const;
};

}  // namespace rubble::physics
