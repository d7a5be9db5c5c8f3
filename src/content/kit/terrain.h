// Ground that never breaks, painted like a map: a grid of columns, each with a height and a cover. Equal neighbours
// merge into a few large faces and boxes, and no face lies over another. Points are (x, z).
//
//     Terrain terrain({{-190, -150}, {190, 150}}, grounds::kGrass);
//     terrain.Mottle(grounds::kGrass, grounds::kLushGrass).Hill({60, 90}, 40, 6).Pond({-50, 20}, {24, 16});
//     AddGround(sandbox.scenery, terrain);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/scene/object.h"

namespace rubble {
struct MeshData;
}

namespace rubble::content {

enum class Cover : std::uint8_t {
    /// Things may be scattered on it.
    Soil,
    Paved,
    /// It ripples, but carries like any ground.
    Water,
};

/// One column of the ground.
struct Plot {
    Color top;
    /// Below the edge of a drop.
    Color side;
    Cover cover = Cover::Soil;
    float height = 0;

    constexpr Plot At(float newHeight) const { return {top, side, cover, newHeight}; }
    constexpr Plot Colored(Color newTop) const { return {newTop, side, cover, height}; }
    bool operator==(const Plot&) const = default;
};

namespace grounds {
inline constexpr Plot kGrass{Color::Hex(0x74c445), Color::Hex(0x94633c)};
inline constexpr Plot kLushGrass = kGrass.Colored(Color::Hex(0x69bb42));
inline constexpr Plot kDryGrass = kGrass.Colored(Color::Hex(0x84cc4a));
inline constexpr Plot kSand{Color::Hex(0xf0d9a0), Color::Hex(0xd9b97c)};
inline constexpr Plot kSnow{Color::Hex(0xf2f6fa), Color::Hex(0x9aa6bd)};
inline constexpr Plot kDirt{Color::Hex(0xd2a868), Color::Hex(0x94633c), Cover::Paved};
inline constexpr Plot kAsphalt{Color::Hex(0x5c6272), Color::Hex(0x4a4f5c), Cover::Paved};
inline constexpr Plot kPaving{Color::Hex(0xd8d2c4), Color::Hex(0xa9a59c), Cover::Paved};
inline constexpr Plot kPlanks{Color::Hex(0xc99556), Color::Hex(0x6e4429), Cover::Paved};
inline constexpr Plot kShallows{Color::Hex(0x6fd3ee), Color::Hex(0x6fd3ee), Cover::Water, -0.5f};
inline constexpr Plot kWater = kShallows.Colored(Color::Hex(0x45b3eb));
inline constexpr Plot kDeepSea = kWater.Colored(Color::Hex(0x389fe6));
}  // namespace grounds

/// Smooth noise in 0..1 that changes over about one unit.
float Noise(Vec2 point, int seed = 0);

/// The ground that a box covers.
inline Rect Footprint(const Bounds& box) { return {{box.min.x, box.min.z}, {box.max.x, box.max.z}}; }

/// Painting calls return the terrain, so that they chain. What lies outside it is ignored.
class Terrain {
public:
    /// `cell` is about the width of a column: the coarser, the cheaper are slopes and curves.
    Terrain(const Rect& extent, const Plot& plot, float cell = 1);

    const Rect& extent() const { return extent_; }
    IVec2 size() const { return size_; }
    const Plot& operator[](IVec2 column) const { return plots_[column.x + size_.x * column.y]; }
    /// The columns from `first` up to, but not including, `end`.
    Rect RectOf(IVec2 first, IVec2 end) const;
    /// The column nearest to a point.
    const Plot& PlotAt(Vec2 point) const { return (*this)[glm::min(ColumnAt(point), size_ - 1)]; }
    /// The point on the surface.
    Vec3 SurfaceAt(Vec2 point) const { return {point.x, PlotAt(point).height, point.y}; }

    /// Hands `change` each column whose middle is in `rect`, and that middle.
    Terrain& Change(const Rect& rect, const std::function<void(Vec2, Plot&)>& change);
    Terrain& Fill(const Rect& rect, const Plot& plot);
    Terrain& Oval(Vec2 center, Vec2 radii, const Plot& plot);
    /// Squares of `plot` and of a slightly darker shade.
    Terrain& Tile(const Rect& rect, const Plot& plot, float square = 4);
    /// A way along a line of points, which follows the rise and fall of the ground.
    Terrain& Trail(const std::vector<Vec2>& points, float width, const Plot& plot);
    /// Lays blocky patches over about `share` of the ground that has the colour of `ground`.
    Terrain& Mottle(const Plot& ground, const Plot& patch, float share = 0.4f, int seed = 0);
    /// Rises in steps that a walker or a car climbs, to a flat top that is `plateau` in radius.
    Terrain& Hill(Vec2 center, float radius, float height, float plateau = 0);
    /// Water to wade in, inside a rim of `bank`.
    Terrain& Pond(Vec2 center, Vec2 radii, const Plot& bank = grounds::kSand);

private:
    IVec2 ColumnAt(Vec2 point) const;

    Rect extent_;
    IVec2 size_;
    Vec2 cell_;
    std::vector<Plot> plots_;
};

/// Only the look of it, as a new child. `decor` is joined to its mesh.
Object& AddTerrainLook(Object& parent, const Terrain& terrain, MeshData decor);
/// Its look and its solid, tagged as ground.
Object& AddGround(Object& parent, const Terrain& terrain);

}  // namespace rubble::content
