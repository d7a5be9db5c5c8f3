/*
 * Bakes the tiles under each owner's box and puts them into the mesh, at once or through a job.
 * `Prepare` records the owner's claim and gathers colliders and tiles into an order, `Bake` builds
 * the tiles from that order alone, and `Install` hands the results to the mesh. For `UpdateAsync`,
 * the last step waits until `Poll` finds the job done. The claims decide which tiles exist: one
 * that no claim covers is removed.
 */
#include "engine/nav/nav_baker.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace rubble {
namespace {

// How long an update takes when jobs have a fixed timing.
constexpr int kLeastFrames = 2;
constexpr int kMostFrames = 30;
constexpr int kTilesPerFrame = 8;

IVec2 TileAt(Vec3 point) {
    constexpr float kFarthestTile = 256;
    // Clamped while still a float, so that a huge box gives a bounded range, at most 513 tiles
    // along each axis.
    return glm::clamp(glm::floor(Vec2(point.x, point.z) / kNavTileSize), -kFarthestTile, kFarthestTile);
}

// Bodies that physics moves and anything at or under an agent are left out, as the mesh would be
// wrong once they moved on.
bool MovesAbout(const Collider& collider) {
    const Ref<Body> body = collider.body();
    return (body && !body->kinematic()) || collider.object().GetInParents<NavAgent>();
}

}  // namespace

void NavBaker::Update(const NavData& owner, const Bounds& box, NavFilter filter) {
    Install(Prepare(owner, box, std::move(filter)).Bake());
}

void NavBaker::UpdateAsync(const NavData& owner, const Bounds& box, NavFilter filter) {
    Order order = Prepare(owner, box, std::move(filter));
    // 100 tiles get 12 frames; 8 tiles would get 1, which is raised to 2, and from 240 tiles on it
    // stays at 30.
    const int frames = std::clamp(static_cast<int>(order.tiles.size()) / kTilesPerFrame, kLeastFrames, kMostFrames);
    pending_.push_back(
        {&owner, game_.jobs().Run([order = std::move(order)]() mutable { return order.Bake(); }, frames)});
}

bool NavBaker::IsUpdating(const NavData& owner) const {
    return std::ranges::count(pending_, &owner, &Pending::owner) > 0;
}

void NavBaker::Drop(const NavData& owner) {
    std::erase_if(pending_, [&](const Pending& pending) { return pending.owner == &owner; });
    std::erase_if(claims_, [&](const Claim& claim) { return claim.owner == &owner; });
    RemoveUnclaimed();
}

void NavBaker::Poll() {
    for (Pending& pending : pending_) {
        if (pending.job.done()) Install(pending.job.Take());
    }
    // Erased only after the loop, since erasing within it would invalidate its iterators.
    std::erase_if(pending_, [](const Pending& pending) { return !pending.job; });
}

std::vector<NavBaker::PlacedTile> NavBaker::Order::Bake() {
    // Each call writes only its own element, so no lock is needed. The tiles are moved out at the
    // end, so an order can be baked once.
    ParallelFor(static_cast<int>(tiles.size()), [this](int index) {
        PlacedTile& placed = tiles[index];
        placed.tile = BuildTile(placed.place, sources, settings, placed.tile);
    });
    return std::move(tiles);
}

NavBaker::Order NavBaker::Prepare(const NavData& owner, const Bounds& box, NavFilter filter) {
    const IVec2 first = TileAt(box.min);
    const IVec2 last = TileAt(box.max);
    const Bounds column = ReachOfTiles(first, last, settings_);
    std::erase_if(claims_, [&](const Claim& claim) { return claim.owner == &owner; });
    // The claim reaches over the full width of its tiles, but only over the heights of its box.
    claims_.push_back(
        {&owner, first, last, {WithY(column.min, box.min.y), WithY(column.max, box.max.y)}, std::move(filter)});
    RemoveUnclaimed();

    Order order{CollectSources(column), settings_};
    ++updates_;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // A new place gets an empty entry now, because `Install` skips tiles that have none.
            // That is also how results for a tile removed in the meantime are discarded.
            const PlacedTile& current = tiles_.try_emplace({x, z}, PlacedTile{{x, z}}).first->second;
            order.tiles.push_back({current.place, current.tile, updates_});
        }
    }
    return order;
}

std::vector<NavSource> NavBaker::CollectSources(const Bounds& reach) const {
    std::vector<NavSource> sources;
    for (const Ref<Collider>& collider : game_.physics().SolidsIn(reach)) {
        if (MovesAbout(*collider)) continue;
        Geometry geometry = collider->geometry();
        if (geometry.empty()) continue;
        const Bounds bounds = geometry.bounds();
        const auto accepts = [&](const Claim& claim) {
            return claim.reach.Intersects(bounds) && claim.filter(*collider);
        };
        // Every claim is asked, not just the updating owner's, because a tile that two claims
        // share must hold the ground of both.
        if (std::ranges::any_of(claims_, accepts)) sources.push_back({std::move(geometry), bounds});
    }
    return sources;
}

void NavBaker::Install(const std::vector<PlacedTile>& baked) {
    for (const PlacedTile& fresh : baked) {
        const auto found = tiles_.find({fresh.place.x, fresh.place.y});
        // If update 5 was installed before update 4 finished, the entry holds 5 and the tile from
        // 4 is skipped.
        if (found == tiles_.end() || found->second.update > fresh.update) continue;
        const std::shared_ptr<const NavTile> old = std::exchange(found->second, fresh).tile;
        // An unchanged tile stays in the mesh as it is, which keeps its polygons valid and the
        // mesh's version the same.
        if (old && fresh.tile && old->digest == fresh.tile->digest) continue;
        if (!mesh_.SetTile(fresh.place, fresh.tile ? fresh.tile->data : std::span<const unsigned char>())) {
            game_.log().Warning("The navigation mesh has no room for its tile {}, {}", fresh.place.x, fresh.place.y);
        }
    }
}

void NavBaker::RemoveUnclaimed() {
    std::erase_if(tiles_, [this](const auto& entry) {
        const IVec2 place = entry.second.place;
        if (std::ranges::any_of(claims_, [&](const Claim& claim) { return claim.Covers(place); })) return false;
        mesh_.SetTile(place, {});
        return true;
    });
}

}  // namespace rubble
