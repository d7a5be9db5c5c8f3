// What lies around a map: cliffs, wooded hills and sea out to the haze, and the unseen walls that keep all inside.
//
//     AddSurroundings(sandbox.scenery, Footprint(area), {.sea = {.south = true}});
//     AddBorders(sandbox.scenery, area);
#pragma once

#include <vector>

#include "content/kit/terrain.h"

namespace rubble::content {

/// The look of a country.
struct Biome {
    /// From the foot of its hills to their peaks.
    std::vector<Plot> belts;
    /// The crowns of its woods; none for a bare country.
    std::vector<Color> leaves;
    /// The height of a terrace next to the map.
    float terrace = 4;
};

namespace biomes {
Biome Meadows();
/// Tall red terraces.
Biome Badlands();
Biome Snowfields();
}  // namespace biomes

struct Surroundings {
    /// North is +z and east +x.
    struct Sides {
        bool north = false, east = false, south = false, west = false;
    };

    Biome biome = biomes::Meadows();
    /// Where the map ends in water. Elsewhere it ends in a cliff.
    Sides sea;
    /// The height of the map's rim, and how far the far peaks rise above that.
    float level = 0;
    float peaks = 170;
    int seed = 1;
};

/// How far the sea lies below the map's rim.
inline constexpr float kSeaDepth = 1;

/// A tree of a few blocks, for woods that are seen from afar.
void AddFarTree(MeshData& mesh, Vec3 foot, float height, Color leaves, bool conifer);

/// The ground of the surroundings at a point outside the map, for standing things on it.
Plot SurroundingsAt(Vec2 point, const Rect& map, const Surroundings& look);
/// They are only to look at.
Object& AddSurroundings(Object& parent, const Rect& map, const Surroundings& look = {});

/// Walls and a lid far above that stop the fastest car, and below the map the trigger "map_border".
Object& AddBorders(Object& parent, const Bounds& area);

}  // namespace rubble::content
