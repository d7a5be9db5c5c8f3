/*
 * Builds one tile at a time: `BuildTile` gathers the sources near the tile as filled boxes and
 * loose triangles, and returns the known tile if their digest is unchanged. Otherwise a `Pipeline`
 * turns them into columns of solid cells, finds the open floor above those, outlines it as
 * polygons and packs these for Detour. Each stage reads what the one before left in the pipeline's
 * members, so a pipeline serves a single run. Nothing is kept between calls except through the
 * tile that the caller hands back in.
 */
#include "engine/nav/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <string_view>

#include "engine/physics/collision_shape.h"

namespace rubble {
namespace {

constexpr float kCellSize = 0.5f;
constexpr float kCellHeight = 0.125f;
// 32 units at half a unit a cell make 64 cells.
constexpr int kTileCells = static_cast<int>(kNavTileSize / kCellSize);
/// Keeps a face that lies exactly between two cells out of the second.
constexpr float kHair = 0.005f;
// Stands for endless height, yet is finite, so that sums and differences with it stay finite too.
constexpr float kFarthest = 1e6f;

// In cells.
constexpr int kSmallestIsland = 12;
// 400 cells are 100 square units. Smaller regions are merged into a neighbour where that is
// possible.
constexpr int kSmallestRegion = 400;
// Lets an outline stray up to 0.65 units from the jagged edge of the cells, which gives fewer
// corners.
constexpr float kOutlineError = 1.3f;
// In world units.
constexpr float kHeightSampleSpacing = 2;
/// More than half a step of a terraced hill, which would otherwise be traced step by step.
constexpr float kHeightError = 0.4f;

int RadiusInCells(const NavSettings& settings) { return CeilToInt(settings.agentRadius / kCellSize); }
/// A tile looks this far into its neighbours, so that their edges agree.
int BorderInCells(const NavSettings& settings) { return RadiusInCells(settings) + 3; }

struct SolidBox {
    Pose pose;
    Vec3 halfSize;

    Bounds bounds() const {
        const glm::mat3 axes = glm::mat3_cast(pose.rotation);
        // The absolute axes add up how far each half side reaches along the world's axes. A cube
        // with half sides of 1, turned by 45 degrees about the upright, reaches 1.41 along x and
        // z.
        const Vec3 reach = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize;
        return {pose.position - reach, pose.position + reach};
    }
};

/// What lies in one tile. Boxes are filled, so that nobody walks inside a thick wall; the rest is only a skin.
struct TileGeometry {
    std::vector<SolidBox> boxes;
    std::vector<Vec3> corners;
    float floor = kInfinity;

    void Add(const NavSource& source, const Bounds& reach) {
        const Geometry& geometry = source.geometry;
        // The lowest point of whole sources, even where it lies outside the tile. `Rasterise`
        // starts its cells below it.
        floor = std::min(floor, source.bounds.min.y);
        // A plain box is filled as it is, and a concave shape that is made of boxes is taken
        // apart. Whatever else there is, round and convex shapes included, comes in as triangles.
        if (!geometry.shape && geometry.radius == 0) {
            boxes.push_back({geometry.pose, geometry.halfSize});
        } else if (geometry.shape && !geometry.convex && !geometry.shape->boxes().empty()) {
            AddBoxesOf(geometry, reach);
        } else {
            AppendTriangles(geometry, reach, corners);
        }
    }

    void AddBoxesOf(const Geometry& geometry, const Bounds& reach) {
        const auto place = [&](const Bounds& part) {
            const auto& [position, rotation] = geometry.pose;
            // A negative scale mirrors the part's centre, but the half size must stay positive: a
            // side of 4 scaled by -0.5 gives 1.
            return SolidBox{{position + rotation * (part.center() * geometry.scale), rotation},
                            glm::abs(part.size() * geometry.scale) / 2.0f};
        };
        geometry.shape->WalkParts([&](const Bounds& part) { return place(part).bounds().Intersects(reach); },
                                  [&](int part) {
                                      boxes.push_back(place(geometry.shape->boxes()[part]));
                                      return true;
                                  });
    }
};

template <class T>
std::uint64_t HashOf(std::span<const T> items) {
    // Hashes raw bytes, so `T` must be free of padding. Values that are equal but differ in their
    // bytes, such as 0 and -0, cost at worst a needless build. `std::hash` is repeatable only
    // within one run of the program, so a digest must not be stored for the next.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(items.data()), items.size_bytes()});
}

std::uint64_t DigestOf(const TileGeometry& geometry, const NavSettings& settings) {
    // The order of the geometry counts as well. The tile's place is not included, so digests are
    // comparable only between builds of the same place.
    const std::uint64_t parts[] = {HashOf<SolidBox>(geometry.boxes), HashOf<Vec3>(geometry.corners),
                                   HashOf<NavSettings>({&settings, 1})};
    return HashOf<std::uint64_t>(parts);
}

/// The stretch of an upright line that lies inside a solid.
struct Column {
    // Starts out boundless, and each pair of the box's faces then cuts it shorter. Both ends are
    // heights above the point that the column was cut at.
    float bottom = -kInfinity;
    float top = kInfinity;
    /// The cosine of the top's slope.
    float levelness = 0;
};

/// Cuts `box` along the cell whose middle is `cell`. The box is widened to fill every cell that it touches.
Column CutColumn(const SolidBox& box, const glm::mat3& axes, Vec3 cell) {
    constexpr float kUpright = 1e-4f;
    Column column;
    for (int index = 0; index < 3; ++index) {
        // Each axis is turned to point up, so that the far face of its pair is the one that bounds
        // the column from above.
        const Vec3 axis = axes[index].y < 0 ? -axes[index] : axes[index];
        const float along = Dot(axis, cell - box.pose.position);
        // Widens the box by almost half a cell. With a half size of 1 the reach is 1.245, so a
        // cell whose middle is 0.75 away is in, and the next, at 1.25, just stays out.
        const float reach = box.halfSize[index] + (std::abs(axis.x) + std::abs(axis.z)) * (kCellSize / 2 - kHair);
        if (axis.y < kUpright) {
            // The line runs along these two faces, so it lies wholly between them or misses the
            // box. A top below the bottom marks a miss.
            if (std::abs(along) > reach) return {0, -1};
            continue;
        }
        column.bottom = std::max(column.bottom, (-reach - along) / axis.y);
        // The lowest of the tops is where the line leaves the box, so the slope must come from
        // that same face.
        if (const float top = (reach - along) / axis.y; top < column.top) column = {column.bottom, top, axis.y};
    }
    return column;
}

// Lets a `unique_ptr` release what Recast and Detour allocate through their own functions. The
// function is part of the type, so the pointer carries no extra state.
template <auto Free>
struct Freeing {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

/// Recast's stages, each of which returns whether there is anything left to go on with.
class Pipeline {
public:
    // Headroom is rounded up and the step down, so rounding never lets the walker through where it
    // does not fit: 6 units are 48 steps of height, and a step of 1.5 is 12.
    Pipeline(IVec2 place, const NavSettings& settings)
        : place_(place),
          settings_(settings),
          headroom_(CeilToInt(settings.agentHeight / kCellHeight)),
          step_(FloorToInt(settings.stepHeight / kCellHeight)) {}

    std::vector<unsigned char> Run(const TileGeometry& geometry) {
        if (Rasterise(geometry) && FindRegions() && MakePolygons()) return Pack();
        // No data is a result too: `BuildTile` still wraps it in a tile with a digest, which
        // spares the same fruitless work next time.
        return {};
    }

private:
    bool Rasterise(const TileGeometry& geometry) {
        const Bounds reach = ReachOfTiles(place_, place_, settings_);
        const Vec3 min = WithY(reach.min, std::floor(geometry.floor) - 1);
        const Vec3 max = WithY(reach.max, min.y + RC_SPAN_MAX_HEIGHT * kCellHeight);
        // The same width as `reach`, but counted in cells: 64 and a border of 6 on either side
        // make 76, or 38 units.
        const int side = kTileCells + 2 * BorderInCells(settings_);
        if (!rcCreateHeightfield(&context_, *solid_, side, side, &min.x, &max.x, kCellSize, kCellHeight)) return false;

        // Slopes are compared by cosine, where a larger value is flatter: 50 degrees give 0.643,
        // so a slope of 45, at 0.707, passes.
        const float leastLevelness = std::cos(settings_.maxSlope * kDegToRad);
        for (const SolidBox& box : geometry.boxes) Fill(box, min, leastLevelness);
        for (std::size_t first = 0; first < geometry.corners.size(); first += 3) {
            const Vec3 a = geometry.corners[first], b = geometry.corners[first + 1], c = geometry.corners[first + 2];
            // The winding decides which way a face looks. One that looks down has a negative y and
            // is not walkable, but still goes in as an obstacle.
            const bool walkable = Normalized(Cross(b - a, c - a)).y >= leastLevelness;
            rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid_);
        }
        return true;
    }

    void Fill(const SolidBox& box, Vec3 origin, float leastLevelness) {
        const auto cellAt = [&](float offset) {
            // Cuts boxes that stick out down to the field, which is square, so its width serves
            // for z too. A box that lies wholly beside it is left with edge cells, where
            // `CutColumn` finds a miss.
            return std::clamp(FloorToInt(offset / kCellSize), 0, solid_->width - 1);
        };
        const glm::mat3 axes = glm::mat3_cast(box.pose.rotation);
        const Bounds bounds = box.bounds();
        const Vec3 from = bounds.min - origin;
        const Vec3 to = bounds.max - origin;
        for (int z = cellAt(from.z), lastZ = cellAt(to.z); z <= lastZ; ++z) {
            for (int x = cellAt(from.x), lastX = cellAt(to.x); x <= lastX; ++x) {
                const Column column = CutColumn(box, axes, origin + Vec3(x + 0.5f, 0, z + 0.5f) * kCellSize);
                if (column.top < column.bottom) continue;
                // Stays one below the limit, so that there is room for a top at least one step
                // higher.
                const int bottom = std::clamp(FloorToInt(column.bottom / kCellHeight), 0, RC_SPAN_MAX_HEIGHT - 1);
                const int top =
                    std::clamp(CeilToInt((column.top - kHair) / kCellHeight), bottom + 1, RC_SPAN_MAX_HEIGHT);
                // Steep tops are added as well, since they still block the way and take headroom
                // from what lies below.
                const bool walkable = column.levelness >= leastLevelness;
                // The final 1 is a tolerance: where spans merge and their tops differ by no more
                // than one step, the walkable mark wins.
                rcAddSpan(&context_, *solid_, x, z, bottom, top, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
            }
        }
    }

    bool FindRegions() {
        // Makes low obstacles walkable if they can be stepped onto from walkable ground. The
        // headroom filter has to follow, because this may mark spans that have too little space
        // above them.
        rcFilterLowHangingWalkableObstacles(&context_, step_, *solid_);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *solid_);
        // The order matters: erosion takes a radius off along walls and drops, the distance field
        // measures what is left, and the regions grow from that field.
        return rcBuildCompactHeightfield(&context_, headroom_, step_, *solid_, *open_) &&
               rcErodeWalkableArea(&context_, RadiusInCells(settings_), *open_) &&
               rcBuildDistanceField(&context_, *open_) &&
               rcBuildRegions(&context_, *open_, BorderInCells(settings_), kSmallestIsland, kSmallestRegion);
    }

    bool MakePolygons() {
        // A longest edge of 0 leaves long edges whole. Recast also takes the border off again
        // here, so the polygons cover only the tile itself. An empty mesh ends the run before
        // heights are sampled.
        return rcBuildContours(&context_, *open_, kOutlineError, 0, *outlines_) &&
               rcBuildPolyMesh(&context_, *outlines_, DT_VERTS_PER_POLYGON, *polygons_) && polygons_->npolys > 0 &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kHeightSampleSpacing, kHeightError, *heights_);
    }

    std::vector<unsigned char> Pack() {
        // Recast leaves the flags at 0, and Detour's query filter passes over polygons that have
        // no flag set.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        // Recast lifts these by a cell, which would make feet hover.
        for (int vertex = 0; vertex < heights_->nverts; ++vertex) heights_->verts[3 * vertex + 1] -= kCellHeight;

        // Fields that are not named stay zero, so the tile holds no off-mesh connections. `tileY`
        // counts tiles along the world's z.
        dtNavMeshCreateParams tile{.verts = polygons_->verts,
                                   .vertCount = polygons_->nverts,
                                   .polys = polygons_->polys,
                                   .polyFlags = polygons_->flags,
                                   .polyAreas = polygons_->areas,
                                   .polyCount = polygons_->npolys,
                                   .nvp = polygons_->nvp,
                                   .detailMeshes = heights_->meshes,
                                   .detailVerts = heights_->verts,
                                   .detailVertsCount = heights_->nverts,
                                   .detailTris = heights_->tris,
                                   .detailTriCount = heights_->ntris,
                                   .tileX = place_.x,
                                   .tileY = place_.y,
                                   .walkableHeight = settings_.agentHeight,
                                   .walkableRadius = settings_.agentRadius,
                                   .walkableClimb = settings_.stepHeight,
                                   .cs = kCellSize,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        std::copy_n(polygons_->bmin, 3, tile.bmin);
        std::copy_n(polygons_->bmax, 3, tile.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        // A failure here looks just like a tile with nowhere to walk.
        if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
        // Detour allocated the block, so `dtFree` must release it, once the return value has been
        // copied from it.
        const Owned<unsigned char, dtFree> owner(data);
        return {data, data + size};
    }

    IVec2 place_;
    NavSettings settings_;
    int headroom_;
    int step_;
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    Owned<rcHeightfield, rcFreeHeightField> solid_{rcAllocHeightfield()};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open_{rcAllocCompactHeightfield()};
    Owned<rcContourSet, rcFreeContourSet> outlines_{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons_{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights_{rcAllocPolyMeshDetail()};
};

}  // namespace

Bounds ReachOfTiles(IVec2 first, IVec2 last, const NavSettings& settings) {
    const float border = BorderInCells(settings) * kCellSize;
    // The y of a place is the world's z. With a border of 3 units, tile (0, 0) reaches from -3 to
    // 35 along both x and z.
    const Vec2 min = Vec2(first) * kNavTileSize - border;
    const Vec2 max = Vec2(last + 1) * kNavTileSize + border;
    return {{min.x, -kFarthest, min.y}, {max.x, kFarthest, max.y}};
}

std::shared_ptr<const NavTile> BuildTile(IVec2 place, std::span<const NavSource> sources, const NavSettings& settings,
                                         std::shared_ptr<const NavTile> known) {
    const Bounds reach = ReachOfTiles(place, place, settings);
    TileGeometry geometry;
    for (const NavSource& source : sources) {
        // The border counts too, so a source that stands only in the next tile can still shape
        // this one.
        if (source.bounds.Intersects(reach)) geometry.Add(source, reach);
    }
    // Null means that there is no geometry at all, unlike a tile with empty data, which has some
    // but no floor to walk on.
    if (geometry.boxes.empty() && geometry.corners.empty()) return nullptr;

    const std::uint64_t digest = DigestOf(geometry, settings);
    // Returning the same pointer lets a caller tell by comparison that nothing has changed.
    if (known && known->digest == digest) return known;
    return std::make_shared<const NavTile>(NavTile{digest, Pipeline(place, settings).Run(geometry)});
}

}  // namespace rubble
