#pragma once

#include <memory>

#include "engine/nav/nav_types.h"
#include "engine/scene/component.h"

namespace rubble {

class Walker;

/// Walks its object over the navigation mesh, around other agents, after the frame's per-frame steps.
///
/// Enabling it snaps the object to the nearest mesh, as soon as there is any near; disabling it drops its path and
/// ends a stop. Setting the object's position warps it, and it goes on to its destination from there. Under a parent
/// that has a rigid body it rides along, off the mesh. A body of its own that is not kinematic gets its velocity.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 60;
    /// In degrees a second; at 0 the agent leaves the rotation alone.
    float angularSpeed = 540;
    /// It has arrived when this near to the end of its path.
    float stoppingDistance = 0;
    /// How high the object is held above the mesh.
    float baseOffset = 0;
    /// The room it takes among other agents, in world units. With a radius of 0 it walks through them.
    float radius = 2;
    float height = 8;
    /// Whether its paths may take links. A crossing that has begun is always finished.
    bool autoCrossLinks = true;

    /// Heads for the reachable point nearest to `destination`. The path is there when the call returns, and it is
    /// cheap to call every frame. Does nothing, and returns false, if the agent is disabled or off the mesh.
    bool SetDestination(Vec3 destination);
    Vec3 destination() const;
    void ResetPath();
    /// True from `SetDestination` until it arrives, for a partial path too, unless it stands at that one's end.
    bool hasPath() const;
    PathStatus pathStatus() const;
    /// Along the path; 0 once it has arrived, and infinite off the mesh.
    float remainingDistance() const;
    /// The path that it would walk to `target`, without links. Invalid if it is disabled or off the mesh.
    NavPath CalculatePath(Vec3 target) const;

    /// A stopped agent brakes, but keeps its path and takes new ones. Does nothing if the agent is disabled.
    void SetStopped(bool stopped);
    bool stopped() const;
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Puts the object at `position` and drops the path. Returns whether there is mesh to stand on.
    bool Warp(Vec3 position);

    /// False while it crosses a link.
    bool isOnMesh() const;
    bool isOnLink() const { return currentLink().valid; }
    /// The link that it is crossing. Putting the object at its end finishes the crossing.
    LinkCrossing currentLink() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

private:
    friend class Crowd;

    /// Up to date with the mesh and the object. Only while it is live.
    Walker& walker() const;

    Native<std::shared_ptr<Walker>> walker_;
};

}  // namespace rubble
