// Where creatures can walk: one tiled mesh, built from solid colliders, and the agents that move on it.
//
// A map puts a `NavSurface` in its scene and a `NavAgent` on whatever walks. Colliders of agents, of character
// controllers and of bodies that physics moves are never part of the mesh.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_types.h"
#include "engine/scene/ref.h"

namespace rubble {

class Collider;
class Crowd;
class Game;
class NavBaker;
class NavMesh;

/// Picks the colliders that the mesh is built from. It is kept, so it captures handles and values only.
using NavFilter = std::function<bool(const Collider&)>;

/// A claim on a box of the mesh, which stays built until every claim on it is dropped.
///
/// Claims may overlap. They share the tiles, which are built from what any of them accepts, so agents walk from
/// one box into the next and an update of one box freshens the others where they meet. A box grows to whole tiles.
class NavData {
public:
    explicit NavData(NavBaker& baker);
    NavData(const NavData&) = delete;
    ~NavData();

    /// Builds `box` from the colliders as they are now. Tiles whose sources have not changed cost next to nothing.
    void Update(const Bounds& box, NavFilter filter);
    /// The same on workers; the old mesh serves meanwhile.
    void UpdateAsync(const Bounds& box, NavFilter filter);
    /// Whether an update on workers has yet to arrive.
    bool updating() const;

private:
    NavBaker& baker_;
};

class Navigation {
public:
    explicit Navigation(Game& game);
    ~Navigation();

    /// Used by the updates that follow.
    NavSettings settings;

    /// A new claim, as yet on nothing. It must be dropped before the game is.
    std::unique_ptr<NavData> AddData();

    /// The point of the mesh nearest to `point`, if there is one within `maxDistance`.
    std::optional<Vec3> Sample(Vec3 point, float maxDistance) const;
    /// The way between the points of the mesh nearest to `from` and `to`. It takes no links.
    NavPath FindPath(Vec3 from, Vec3 to) const;

    /// Takes in the updates that are ready and moves the agents.
    void Step();

    // For the engine's own components.
    NavMesh& mesh() const { return *mesh_; }
    Crowd& crowd() const { return *crowd_; }

private:
    Game& game_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavBaker> baker_;
    std::unique_ptr<Crowd> crowd_;
};

}  // namespace rubble
