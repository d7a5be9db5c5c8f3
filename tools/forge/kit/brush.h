// Brushes: what a shape is filled with. Every paint is one; the others lay patterns or respect what is there.
//
// The game's shader already tints each voxel, and only faces of one colour merge, so keep patterns coarse.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "forge/kit/palette.h"

namespace rubble::forge {

enum class Axis { X, Y, Z };

class Brush {
public:
    /// Gives a cell's new paint from its place and its present paint.
    using Rule = std::function<Paint(IVec3 cell, Paint present)>;

    Brush(Paint paint) : paint_(paint) {}
    explicit Brush(Rule rule) : rule_(std::move(rule)) {}

    Paint operator()(IVec3 cell, Paint present) const { return rule_ ? rule_(cell, present) : paint_; }

private:
    Paint paint_;
    Rule rule_;
};

/// Paints only cells that are filled, and so keeps the shape.
Brush Over(Brush brush);
/// Fills only cells that are empty.
Brush Behind(Brush brush);
/// Paints only cells of one paint.
Brush Replacing(Paint paint, Brush brush);
/// Moves what is there along its ramp.
Brush Shading(int steps);

/// Bands that alternate along `axis`.
Brush Stripes(Axis axis, Paint first, Paint second, int width = 1);
Brush Checker(Paint first, Paint second, int size = 1);
/// A wall in which the odd brick stands out by its shade.
Brush Masonry(Paint paint, IVec2 brickSize = {3, 1});
/// Irregular patches about `size` across, which cover roughly `share` of the ground.
Brush Patches(Paint ground, Paint patch, float size = 4, float share = 0.4f);

/// Smooth noise in 0..1 that changes over about one unit.
float Noise(Vec3 point);
/// A number in 0..1 that is fixed for a cell and unrelated to its neighbours'.
float Hash(IVec3 cell);

}  // namespace rubble::forge
