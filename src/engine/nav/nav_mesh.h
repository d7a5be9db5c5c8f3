#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/nav/nav_types.h"

namespace rubble {

/// Neighbouring polygons, in the order they are walked through.
using Corridor = std::vector<std::uint32_t>;

/// The tiled mesh and the searches on it. For the main thread.
///
/// It knows its islands, the sets of polygons that are joined, so it never searches for a way that is not there.
class NavMesh {
public:
    static constexpr int kAnyIsland = -1;

    NavMesh();
    ~NavMesh();

    /// Replaces a tile, or removes it if `data` is empty. Returns false if the mesh has no room for it.
    bool SetTile(IVec2 place, std::span<const unsigned char> data);
    /// Counts the changes. A polygon of a tile that was replaced is no longer valid.
    std::uint32_t version() const { return version_; }
    bool IsValid(std::uint32_t polygon) const;
    int IslandOf(std::uint32_t polygon);

    /// The spot nearest to `point` of those inside `limit`, or none.
    NavSpot NearestWithin(Vec3 point, const Bounds& limit, int island = kAnyIsland);
    /// The same at any distance. A crowd that asks about one point pays once.
    NavSpot Nearest(Vec3 point, int island = kAnyIsland);

    /// Moves a short way towards `to`, sliding along walls. `passed` gets the polygons on the way.
    NavSpot Slide(const NavSpot& from, Vec3 to, Corridor& passed) const;
    /// Whether the straight line to `to` stays on the mesh. `passed` gets the polygons as far as it does.
    bool Trace(const NavSpot& from, Vec3 to, Corridor& passed) const;
    /// A short corridor between two spots of an island. A very long one is cut off.
    void Search(const NavSpot& from, const NavSpot& to, Corridor& corridor) const;
    /// Fills `corners` with the start and as many corners of the taut line through `corridor` as fit.
    std::span<Vec3> Corners(Vec3 from, Vec3 to, const Corridor& corridor, std::span<Vec3> corners) const;

private:
    struct Detour;

    struct Answer {
        Vec3 point;
        int island = kAnyIsland;
        std::uint32_t version = 0;
        NavSpot spot;
    };

    void FindIslands();
    int& IslandSlot(std::uint32_t polygon);

    std::unique_ptr<Detour> detour_;
    std::uint32_t version_ = 1;
    /// Around all its tiles.
    Bounds bounds_;
    int tileCount_ = 0;
    /// By tile and polygon.
    std::vector<std::vector<int>> islands_;
    std::uint32_t islandsVersion_ = 0;
    Answer lastAnywhere_;
    Answer lastOnIsland_;
};

}  // namespace rubble
