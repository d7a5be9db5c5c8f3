#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/event.h"

namespace rubble {

/// An upright capsule that goes where it is told, sliding along solids and climbing steps. It has no gravity of its
/// own, bodies cannot push it over, and setting its object's position teleports it. It meets nothing below its object.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    /// The steepest slope it walks up.
    float slopeLimit = 50;
    /// The highest step it climbs.
    float stepOffset = 0.6f;
    /// The gap that it keeps to solids.
    float skinWidth = 0.04f;
    /// Raised inside `Move`, once the object has its new position, for each collider that was in the way.
    Event<RayHit> onTouch;

    /// Gets out of whatever has moved into it, then goes as far as it can. Does nothing unless it is live.
    void Move(Vec3 motion);
    /// Whether the last move, which must have gone downwards, met something below.
    bool grounded() const { return grounded_; }
    /// What the last move covered, over the frame's time.
    Vec3 velocity() const { return velocity_; }

    Geometry geometry() const override;

private:
    Vec3 velocity_;
    bool grounded_ = false;
};

}  // namespace rubble
