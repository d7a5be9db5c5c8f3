#pragma once

#include <optional>

#include "engine/nav/avoidance.h"
#include "engine/nav/route.h"
#include "engine/scene/ref.h"

namespace rubble {

class Body;
class NavAgent;
class NavLink;
class Navigation;

/// The state of a live agent: where it is on the mesh, where it is going and how fast.
class Walker {
public:
    Walker(NavAgent& agent, Navigation& navigation);

    bool stopped = false;
    Vec3 velocity;

    /// Catches up with what has happened to the mesh and to its object. Everything else relies on it.
    void Sync();
    /// Finds out whether it now rides on something.
    void NoticeParent();
    /// Drops its path and takes its place anew from its object.
    void Restart();

    bool SetDestination(Vec3 destination);
    void DropPath();

    /// None off the mesh and on a link.
    const NavSpot& spot() const { return route_.here(); }
    const LinkCrossing& crossing() const { return crossing_; }
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    PathStatus status() const { return status_; }
    float RemainingDistance() const;
    Disc disc() const;

    /// Plays a frame as the disc at `index`.
    void Step(float seconds, const Neighbourhood& neighbourhood, int index);

private:
    /// The spots that a destination stands for.
    struct Aim {
        Vec3 destination;
        std::uint32_t meshVersion = 0;
        int island = 0;
        NavSpot wanted;
        NavSpot reachable;
    };

    Vec3 feet() const;
    Body* dynamicBody() const;
    void FollowMesh();
    void FollowObject();
    void Land();
    void Replan();
    bool Retarget();
    std::optional<std::pair<NavSpot, NavSpot>> FindLink() const;
    void Upkeep(float seconds);
    void Walk(float seconds, const Neighbourhood& neighbourhood, int index);
    void Accelerate(Vec3 wanted, float seconds);
    void Arrive();
    void Cross(float seconds);
    void Turn(float seconds);
    void Place(Vec3 feet);

    NavAgent& agent_;
    Navigation& navigation_;
    NavMesh& mesh_;
    Route route_;
    Aim aim_;
    Vec3 destination_;
    PathStatus status_ = PathStatus::Invalid;
    bool hasPath_ = false;
    bool riding_ = false;
    /// The far end of the link that its route leads to, if it leads to one.
    std::optional<Vec3> linkEnd_;
    LinkCrossing crossing_;

    /// What it last knew of the mesh and of its object.
    std::uint32_t meshVersion_ = 0;
    Vec3 placedAt_;
    float untilUpkeep_;
    int upkeeps_;
};

}  // namespace rubble
