// A voxel model in the making, in the game's axes: x right, y up, z forward. Things face +z and stand on y = 0.
//
// Coordinates name the lines between cells. A box from x = -3 to x = 3 is six cells wide and centred, and a ball
// about x = 0 is an even number wide. The grid grows in any direction as it is drawn on.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "forge/kit/brush.h"

namespace rubble::forge {

/// The cells from `min` up to, but not including, `max`.
struct Region {
    IVec3 min;
    IVec3 max;

    static Region Between(IVec3 a, IVec3 b) { return {glm::min(a, b), glm::max(a, b)}; }

    IVec3 size() const { return max - min; }
    Vec3 center() const { return Vec3(min + max) / 2.0f; }
    bool Contains(IVec3 c) const {
        return c.x >= min.x && c.y >= min.y && c.z >= min.z && c.x < max.x && c.y < max.y && c.z < max.z;
    }
    Region Grown(IVec3 margin) const { return {min - margin, max + margin}; }
    /// The same outline between two other heights.
    Region Layers(int bottom, int top) const { return {{min.x, bottom, min.z}, {max.x, top, max.z}}; }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (int z = min.z; z < max.z; ++z) {
            for (int y = min.y; y < max.y; ++y) {
                for (int x = min.x; x < max.x; ++x) visit(IVec3(x, y, z));
            }
        }
    }
};

/// Where something that was made facing +z is turned to face. Right is +x, the model's own right hand.
enum class Side { Front, Right, Back, Left, Top, Bottom };

inline constexpr Side kFourSides[] = {Side::Front, Side::Right, Side::Back, Side::Left};

/// Where a point goes when +z is turned to `side`.
IVec3 Facing(Side side, IVec3 point);

/// Drawing calls return the model, so that they chain.
class Model {
public:
    Paint operator[](IVec3 cell) const { return room_.Contains(cell) ? cells_[IndexOf(cell)] : kAir; }
    /// The box around the filled cells; of no size if there are none.
    Region bounds() const;
    /// Visits the filled cells.
    void ForEach(const std::function<void(IVec3, Paint)>& visit) const;

    // Shapes. Two corners may come in any order.

    /// One cell, named by its lowest corner.
    Model& Dot(IVec3 cell, const Brush& brush);
    Model& Box(Region region, const Brush& brush);
    Model& Box(IVec3 a, IVec3 b, const Brush& brush) { return Box(Region::Between(a, b), brush); }
    /// A radius of 2 takes one row off each edge.
    Model& RoundBox(Region region, float radius, const Brush& brush);
    Model& RoundBox(IVec3 a, IVec3 b, float radius, const Brush& brush) {
        return RoundBox(Region::Between(a, b), radius, brush);
    }
    /// The four upright sides of a box.
    Model& Walls(Region region, const Brush& brush, int thickness = 1);
    Model& Walls(IVec3 a, IVec3 b, const Brush& brush) { return Walls(Region::Between(a, b), brush); }
    /// All six sides.
    Model& Shell(Region region, const Brush& brush);
    /// The twelve edges.
    Model& Edges(Region region, const Brush& brush, int thickness = 1);
    /// The four upright edges: legs, or corner posts.
    Model& Posts(Region region, const Brush& brush, int thickness = 1);

    Model& Ball(Vec3 center, Vec3 radii, const Brush& brush);
    Model& Ball(Vec3 center, float radius, const Brush& brush) { return Ball(center, Vec3(radius), brush); }
    /// Between the centres of its two ends, in any direction.
    Model& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Brush& brush);
    Model& Cylinder(Vec3 from, Vec3 to, float radius, const Brush& brush) {
        return Cone(from, to, radius, radius, brush);
    }
    /// A hollow cylinder: a tyre, a barrel, a hoop.
    Model& Tube(Vec3 from, Vec3 to, float radius, float thickness, const Brush& brush);
    /// From one cell to another, both included, with every cell sharing a face with the next.
    Model& Line(IVec3 from, IVec3 to, const Brush& brush);
    /// An outline pulled along `axis`. Its points are (z, y) for x, which is a side view; (x, z) for y; (x, y) for z.
    Model& Prism(Axis axis, int from, int to, const std::vector<Vec2>& outline, const Brush& brush);
    /// Any other shape: the cells of `region` whose centres pass the test.
    Model& Fill(Region region, const std::function<bool(Vec3)>& contains, const Brush& brush);

    // Whole models

    /// Draws `other`, turned to face `side`, with its origin at `at`.
    Model& Stamp(const Model& other, IVec3 at = {}, Side side = Side::Front);
    /// Paints a flat picture, placed as by `Stamp`, onto the first filled cells at or behind it: a face on a round
    /// head.
    Model& Decal(const Model& picture, IVec3 at, Side side = Side::Front);
    /// Adds the mirror image across the plane where `axis` is 0, in the cells that are empty.
    Model& Mirror(Axis axis = Axis::X);
    /// Passes the brush over every filled cell.
    Model& Coat(const Brush& brush);
    /// Paints the filled cells that are open to `side`: snow, moss, sunlight.
    Model& CoatSide(Side side, const Brush& brush);
    /// Changes every shade of one paint for the same shade of another.
    Model& Recolor(Paint from, Paint to);

    Model Flipped(Axis axis = Axis::X) const;
    /// With every cell `factor` cells a side.
    Model Scaled(int factor) const;

private:
    std::size_t IndexOf(IVec3 cell) const {
        const IVec3 offset = cell - room_.min, size = room_.size();
        return offset.x + size.x * (offset.y + static_cast<std::size_t>(size.y) * offset.z);
    }
    void MakeRoomFor(IVec3 cell);
    /// The cells of `region` that lie within `thickness` of its ends on at least `axes` of the three axes.
    Model& Rim(Region region, IVec3 thickness, int axes, const Brush& brush);

    Region room_;
    std::vector<Paint> cells_;
};

}  // namespace rubble::forge
