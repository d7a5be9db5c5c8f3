// The plain binary greedy mesher that our sweep is timed against: the grid in cubes of 62 cells, each read with a
// border of one cell into 64-bit columns, faces found by shifts, and each plane of one colour merged on its own.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "voxel/jobs/cell_grid.h"

namespace rubble::rivals {

inline constexpr int kChunkSide = 62;
inline constexpr int kPaddedSide = kChunkSide + 2;

/// One cube of a grid with its border, x fastest, then y, then z; cells outside the grid are empty.
struct PaddedChunk {
    IVec3 origin;
    std::vector<Cell> cells;
};

/// The cubes that cover a grid. Reading them is not timed, as the mesher takes its cubes ready.
std::vector<PaddedChunk> ChunksOf(const CellGrid& grid);

/// A rectangle of faces across `axis`, `width` cells along the next axis and `height` along the one after, in the
/// grid's cells.
struct BinaryQuad {
    IVec3 corner;
    int width = 1;
    int height = 1;
    Cell cell = kEmptyCell;
    std::uint8_t axis = 0;
    bool positive = false;
};

/// Keeps its room from one call to the next, as a mesher on a worker would.
class BinaryMesher {
public:
    /// Replaces `quads` with those of the cubes.
    void Mesh(const std::vector<PaddedChunk>& chunks, std::vector<BinaryQuad>& quads);

private:
    using Word = std::uint64_t;
    using Plane = std::array<Word, kPaddedSide>;

    struct ColorPlane {
        Cell cell;
        int slice;
        Plane rows;
    };

    void MeshChunk(const PaddedChunk& chunk, std::vector<BinaryQuad>& quads);

    /// Solid cells as columns along each axis, indexed by the other two axes.
    std::array<std::array<Plane, kPaddedSide>, 3> columns_{};
    std::vector<ColorPlane> planes_;
    std::unordered_map<std::uint32_t, int> planeOf_;
};

}  // namespace rubble::rivals
