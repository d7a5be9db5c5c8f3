// The surface of a grid as few rectangles: neighbouring faces of one colour and direction are merged.
#pragma once

#include <vector>

#include "voxel/jobs/cell_grid.h"

namespace rubble {

/// A rectangle of faces across `axis`. It is `width` cells along the next axis and `height` along the one after.
struct MeshQuad {
    /// The cell whose lowest corner is the quad's lowest corner.
    IVec3 origin;
    int width = 1;
    int height = 1;
    Cell cell = kEmptyCell;
    std::uint8_t axis = 0;
    /// Whether it looks towards the positive end of `axis`.
    bool positive = false;

    bool operator==(const MeshQuad&) const = default;
};

/// The quads across one axis: plane after plane and row after row, each as wide as it can be and then as high.
std::vector<MeshQuad> GreedyQuads(const CellGrid& grid, int axis);

/// The work items into which a sweep is cut, to run side by side. The result is the same.
enum class SweepSplit { None, Axes, Slices };

/// The quads across x, then y, then z.
std::vector<MeshQuad> GreedyQuads(const CellGrid& grid, SweepSplit split = SweepSplit::None);

}  // namespace rubble
