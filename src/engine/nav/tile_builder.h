// Turns solid geometry into tiles of the navigation mesh. Everything here may run on a worker.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/nav/nav_types.h"
#include "engine/physics/geometry.h"

namespace rubble {

/// The side of a tile, in world units.
inline constexpr float kNavTileSize = 32;

struct NavSource {
    Geometry geometry;
    Bounds bounds;
};

struct NavTile {
    /// Stands for everything that it was built from.
    std::uint64_t digest = 0;
    /// In Detour's format; empty if there is nowhere to walk.
    std::vector<unsigned char> data;
};

/// The box, endless in height, from which the tiles `first` to `last` take their geometry.
Bounds ReachOfTiles(IVec2 first, IVec2 last, const NavSettings& settings);

/// The tile at `place`: null if no source comes near it, and `known` itself if that was built from the same.
std::shared_ptr<const NavTile> BuildTile(IVec2 place, std::span<const NavSource> sources, const NavSettings& settings,
                                         std::shared_ptr<const NavTile> known);

}  // namespace rubble
