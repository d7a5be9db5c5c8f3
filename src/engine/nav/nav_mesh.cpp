/*
 * Wraps a Detour mesh of tiles and the queries on it. `SetTile` makes all the changes and raises
 * `version_` with each, which is how the island numbers and the remembered nearest spots are found
 * to be out of date. A path takes shape in steps: a spot on the mesh, a corridor of polygons from
 * `Search`, then the corner points from `Corners`. `Slide`, `Trace` and `Search` share one result
 * buffer, so even these const methods must not run at the same time.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <new>

#include "engine/nav/tile_builder.h"

namespace rubble {
namespace {

// Together they take the 22 bits that Detour has for naming a polygon.
constexpr int kMostTiles = 4096;
// 4096 tiles take 12 bits and 1024 polygons take 10, so doubling one means halving the other.
constexpr int kMostPolygonsInTile = 1024;

constexpr int kMostSearchNodes = 8192;
// Also the size of the shared `found` buffer, so no query may be given a higher limit than this.
constexpr int kLongestCorridor = 512;
constexpr int kLongestSlide = 16;
constexpr int kUnvisited = -1;

Vec3 ToVec3(const float* values) { return {values[0], values[1], values[2]}; }

Bounds Overlap(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// Lets a Detour query hand its polygons to a function.
template <class Visit>
struct PolygonVisitor final : dtPolyQuery {
    explicit PolygonVisitor(Visit visit) : visit(visit) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }
    Visit visit;
};

}  // namespace

// `query` keeps a pointer to `mesh`, so the two live together in one heap object that stays put.
struct NavMesh::Detour {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, kLongestCorridor> found;
};

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {
    const dtNavMeshParams layout{{}, kNavTileSize, kNavTileSize, kMostTiles, kMostPolygonsInTile};
    if (dtStatusFailed(detour_->mesh.init(&layout))) throw std::bad_alloc();
    if (dtStatusFailed(detour_->query.init(&detour_->mesh, kMostSearchNodes))) throw std::bad_alloc();
}

// Defined here because `unique_ptr` needs the complete `Detour` to delete it.
NavMesh::~NavMesh() = default;

bool NavMesh::SetTile(IVec2 place, std::span<const unsigned char> data) {
    dtNavMesh& mesh = detour_->mesh;
    // The old tile goes first, since Detour refuses a second one at the same place. This also
    // frees a slot, so a full mesh can still replace tiles. If the new tile is then refused, the
    // place stays empty.
    if (const dtTileRef old = mesh.getTileRefAt(place.x, place.y, 0)) {
        mesh.removeTile(old, nullptr, nullptr);
        ++version_;
        // The bounds start afresh only when the last tile goes. Until then they never shrink, so
        // they may be larger than the tiles that are left.
        if (--tileCount_ == 0) bounds_ = {};
    }
    if (data.empty()) return true;
    const auto& header = *reinterpret_cast<const dtMeshHeader*>(data.data());
    if (tileCount_ == kMostTiles || header.polyCount > kMostPolygonsInTile) return false;

    // Detour writes its links into the data, so it gets a copy.
    auto* const copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::ranges::copy(data, copy);
    // Once added, the copy belongs to Detour, which frees it with the tile. After a failure it is
    // still ours to free.
    if (dtStatusFailed(mesh.addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        return false;
    }
    bounds_.Add(Bounds{ToVec3(header.bmin) - 1.0f, ToVec3(header.bmax) + 1.0f});
    ++tileCount_;
    ++version_;
    return true;
}

bool NavMesh::IsValid(std::uint32_t polygon) const { return detour_->mesh.isValidPolyRef(polygon); }

// The islands are found again only when asked for after a change, so many new tiles cost one pass.
// `polygon` must be valid, because its bits are used directly as indices.
int NavMesh::IslandOf(std::uint32_t polygon) {
    if (islandsVersion_ != version_) FindIslands();
    return IslandSlot(polygon);
}

NavSpot NavMesh::NearestWithin(Vec3 point, const Bounds& limit, int island) {
    constexpr float kFirstRadius = 4;
    if (!IsFinite(point) || !limit.Intersects(bounds_)) return {};

    NavSpot best;
    float bestDistance = kInfinity;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (island != kAnyIsland && IslandOf(polygon) != island) return;
        Vec3 closest;
        detour_->query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        const float distance = Distance(point, closest);
        if (distance >= bestDistance || !limit.Contains(closest)) return;
        best = {polygon, closest};
        bestDistance = distance;
    });

    // Most points are near the mesh, so the search begins small.
    const Bounds whole = Overlap(limit, bounds_);
    const Vec3 middle = whole.ClosestPoint(point);
    // The box grows until it has covered every place that could be nearer than the best spot. If
    // radius 4 turns up a spot at distance 6, the next radius is 6 rather than 8, and that round
    // settles it. If nothing turns up, the radius doubles until the box covers all of `whole`.
    for (float radius = kFirstRadius;; radius = std::min(2 * radius, bestDistance)) {
        const Bounds box = Overlap(whole, {middle - radius, middle + radius});
        const Vec3 center = box.center();
        const Vec3 halfSize = box.size() / 2.0f;
        detour_->query.queryPolygons(&center.x, &halfSize.x, &detour_->filter, &visitor);
        if (bestDistance <= radius || (box.min == whole.min && box.max == whole.max)) return best;
    }
}

NavSpot NavMesh::Nearest(Vec3 point, int island) {
    // Searches with and without an island have an answer each, so alternating between them does
    // not push either out. Versions start at 1 and an unused answer has 0, so it never matches.
    Answer& last = island == kAnyIsland ? lastAnywhere_ : lastOnIsland_;
    if (last.version != version_ || last.point != point || last.island != island) {
        last = {point, island, version_, NearestWithin(point, bounds_, island)};
    }
    return last.spot;
}

NavSpot NavMesh::Slide(const NavSpot& from, Vec3 to, Corridor& passed) const {
    auto& [mesh, query, filter, found] = *detour_;
    int count = 0;
    Vec3 reached;
    query.moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &reached.x, found.data(), &count,
                           kLongestSlide);
    passed.assign(found.begin(), found.begin() + count);
    // Without any polygon there is no valid end, so the walker's spot is kept.
    if (passed.empty()) return from;

    NavSpot spot{passed.back()};
    // The slide does not follow the height of the mesh, so its end is put onto the surface of the
    // last polygon.
    query.closestPointOnPoly(spot.polygon, &reached.x, &spot.position.x, nullptr);
    return spot;
}

bool NavMesh::Trace(const NavSpot& from, Vec3 to, Corridor& passed) const {
    auto& [mesh, query, filter, found] = *detour_;
    int count = 0;
    float hitAt = 0;
    Vec3 normal;
    query.raycast(from.polygon, &from.position.x, &to.x, &filter, &hitAt, &normal.x, found.data(), &count,
                  kLongestCorridor);
    passed.assign(found.begin(), found.begin() + count);
    // `hitAt` is the fraction of the way at which a wall was met: 0.5 is halfway, and a clear line
    // gives a value far above 1. It stays 0 if the query fails.
    return hitAt >= 1 && count > 0;
}

void NavMesh::Search(const NavSpot& from, const NavSpot& to, Corridor& corridor) const {
    // A clear straight line saves the full search. The trace ignores height, so it may end on a
    // floor above or below; hence the check of the last polygon.
    if (Trace(from, to.position, corridor) && corridor.back() == to.polygon) return;
    auto& [mesh, query, filter, found] = *detour_;
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, found.data(), &count,
                   kLongestCorridor);
    corridor.assign(found.begin(), found.begin() + count);
    // The corridor is never left empty: at the least it holds the polygon that it starts from.
    if (corridor.empty()) corridor = {from.polygon};
}

std::span<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, const Corridor& corridor, std::span<Vec3> corners) const {
    int count = 0;
    // Detour writes the points as plain floats, three to a corner. `corners` must not be empty, as
    // its first element is taken.
    detour_->query.findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()),
                                    &corners.front().x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
    return corners.first(count);
}

void NavMesh::FindIslands() {
    islandsVersion_ = version_;
    const dtNavMesh& mesh = detour_->mesh;
    std::vector<dtPolyRef> polygons;
    islands_.clear();
    // Unused slots get an empty list, so that a tile's index in Detour is also its index in
    // `islands_`. The loop ends when `tileCount_` tiles were seen, so that count must match the
    // mesh.
    for (int index = 0, seen = 0; seen < tileCount_; ++index) {
        const dtMeshTile* const tile = mesh.getTile(index);
        const int count = tile->header ? tile->header->polyCount : 0;
        islands_.emplace_back(count, kUnvisited);
        for (int polygon = 0; polygon < count; ++polygon) polygons.push_back(mesh.getPolyRefBase(tile) | polygon);
        seen += tile->header != nullptr;
    }

    std::vector<dtPolyRef> frontier;
    // An island is numbered by the first of its polygons in the list, so numbers can have gaps: if
    // polygons 0 to 4 are joined and 5 is not, the islands are 0 and 5.
    for (int island = 0; island < std::ssize(polygons); ++island) {
        frontier = {polygons[island]};
        while (!frontier.empty()) {
            const dtPolyRef next = frontier.back();
            frontier.pop_back();
            // Several neighbours may have added the same polygon; passing over visited ones is
            // what ends the fill.
            if (IslandSlot(next) != kUnvisited) continue;
            IslandSlot(next) = island;
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
            for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                frontier.push_back(tile->links[link].ref);
            }
        }
    }
}

int& NavMesh::IslandSlot(std::uint32_t polygon) {
    return islands_[detour_->mesh.decodePolyIdTile(polygon)][detour_->mesh.decodePolyIdPoly(polygon)];
}

}  // namespace rubble
