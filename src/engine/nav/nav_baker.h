#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/jobs.h"
#include "engine/nav/navigation.h"
#include "engine/nav/tile_builder.h"

namespace rubble {

/// Keeps the mesh's tiles in step with the claims on them. See `NavData`.
class NavBaker {
public:
    NavBaker(Game& game, NavMesh& mesh, const NavSettings& settings) : game_(game), mesh_(mesh), settings_(settings) {}

    void Update(const NavData& owner, const Bounds& box, NavFilter filter);
    void UpdateAsync(const NavData& owner, const Bounds& box, NavFilter filter);
    bool IsUpdating(const NavData& owner) const;
    void Drop(const NavData& owner);

    /// Takes in the updates that workers have finished.
    void Poll();

private:
    struct Claim {
        const NavData* owner;
        IVec2 firstTile;
        IVec2 lastTile;
        /// What it takes its colliders from.
        Bounds reach;
        NavFilter filter;

        bool Covers(IVec2 place) const { return glm::clamp(place, firstTile, lastTile) == place; }
    };
    struct PlacedTile {
        IVec2 place;
        std::shared_ptr<const NavTile> tile;
        /// Counts the updates, so that a slow one cannot undo a later one.
        std::uint64_t update = 0;
    };
    /// All that a worker needs for an update.
    struct Order {
        std::vector<NavSource> sources;
        NavSettings settings;
        std::vector<PlacedTile> tiles;

        std::vector<PlacedTile> Bake();
    };
    struct Pending {
        const NavData* owner;
        Job<std::vector<PlacedTile>> job;
    };

    Order Prepare(const NavData& owner, const Bounds& box, NavFilter filter);
    std::vector<NavSource> CollectSources(const Bounds& reach) const;
    void Install(const std::vector<PlacedTile>& baked);
    void RemoveUnclaimed();

    Game& game_;
    NavMesh& mesh_;
    const NavSettings& settings_;
    std::vector<Claim> claims_;
    std::vector<Pending> pending_;
    std::map<std::pair<int, int>, PlacedTile> tiles_;
    std::uint64_t updates_ = 0;
};

}  // namespace rubble
