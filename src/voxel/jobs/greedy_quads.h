// The surface of a grid as few rectangles: neighbouring faces of one colour and direction are merged.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "voxel/jobs/cell_grid.h"

namespace rubble {

/// A rectangle of faces across `axis`. It is `width` cells along the next axis and `height` along the one after.
/// It takes 14 bytes, since a sweep of a noisy model writes a few hundred thousand of them.
struct MeshQuad {
    /// The cell whose lowest corner is the quad's lowest corner.
    std::array<std::uint16_t, 3> corner{};
    std::uint16_t width = 1;
    std::uint16_t height = 1;
    Cell cell = kEmptyCell;
    std::uint8_t axis = 0;
    /// Whether it looks towards the positive end of `axis`.
    bool positive = false;

    IVec3 origin() const { return {corner[0], corner[1], corner[2]}; }
    bool operator==(const MeshQuad&) const = default;
};

/// The largest side of a grid that a sweep takes.
inline constexpr int kLargestSweptSide = 0xffff;

/// The work items into which a sweep is cut, to run side by side. The result is the same.
enum class SweepSplit { None, Axes, Slices };

/// Replaces `quads` with those across x, then y, then z: plane after plane and row after row, each as wide as it can
/// be and then as high. `quads` keeps its room, and each thread keeps its own scratch, so that a worker that sweeps
/// again allocates nothing. Throws `std::length_error` for a side past `kLargestSweptSide`.
void GreedyQuads(const CellGrid& grid, std::vector<MeshQuad>& quads, SweepSplit split = SweepSplit::None);
/// The same across one axis.
void GreedyQuads(const CellGrid& grid, int axis, std::vector<MeshQuad>& quads);

inline std::vector<MeshQuad> GreedyQuads(const CellGrid& grid, SweepSplit split = SweepSplit::None) {
    std::vector<MeshQuad> quads;
    GreedyQuads(grid, quads, split);
    return quads;
}

inline std::vector<MeshQuad> GreedyQuads(const CellGrid& grid, int axis) {
    std::vector<MeshQuad> quads;
    GreedyQuads(grid, axis, quads);
    return quads;
}

}  // namespace rubble
