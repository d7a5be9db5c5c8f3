#pragma once

#include <vector>

#include "engine/nav/nav_mesh.h"

namespace rubble {

/// The way between two spots of an island. Either end may move, and seldom is a new search needed.
class Route {
public:
    /// The next point to make for.
    struct Waypoint {
        Vec3 position;
        bool isGoal = false;
    };

    /// It begins and ends at `here`.
    explicit Route(NavMesh& mesh, const NavSpot& here = {}) : mesh_(&mesh) { Reset(here); }

    const NavSpot& here() const { return here_; }
    const NavSpot& goal() const { return goal_; }
    /// Whether all its polygons are still in the mesh.
    bool IsValid() const;
    /// Whether a new search might find a shorter way.
    bool stale() const { return stale_; }
    void MarkStale() { stale_ = true; }

    void Reset(NavSpot here);
    void Plan(NavSpot goal);
    /// Like `Plan`, but much cheaper if the goal has moved only a little.
    void MoveGoal(const NavSpot& goal);
    /// Moves its start towards `position`, as far as walls allow.
    void MoveTo(Vec3 position);
    /// Cuts the next corner if that is only a corner of the corridor, and not of a wall.
    void Straighten();

    Waypoint Next() const;
    std::vector<Vec3> Corners() const;
    float Length() const;

private:
    NavMesh* mesh_;
    NavSpot here_;
    NavSpot goal_;
    Corridor corridor_;
    Corridor passed_;
    bool stale_ = false;
};

/// The way from `here` to the spot nearest to `target` that can be reached.
NavPath FindPathFrom(NavMesh& mesh, const NavSpot& here, Vec3 target);

}  // namespace rubble
