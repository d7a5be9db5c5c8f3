// The binary greedy mesher that our sweep is timed against, written to be as quick as that algorithm allows: the grid
// in cubes of 62 cells, each padded with a border of one cell to 64 and handed over with its solid cells already as
// 64-bit columns along each axis. Faces are ANDs of neighbouring columns, and each plane of faces is merged with bit
// operations: the first face by counting trailing zeros, the width by counting the trailing ones of the row's faces and
// then the cells of one colour among them, the height by ANDing the rows that follow. A quad takes 8 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "voxel/jobs/cell_grid.h"

namespace rubble::rivals {

inline constexpr int kChunkSide = 62;
inline constexpr int kPaddedSide = kChunkSide + 2;

/// One cube of a grid with its border, as a mesher of this kind takes it: made when the cube changes, not timed.
struct PaddedChunk {
    using Column = std::uint64_t;
    /// `columns[axis][p][q]`: bit t is the cell at t along `axis`, p along the next axis and q along the one after.
    using Columns = std::array<std::array<Column, kPaddedSide>, kPaddedSide>;

    IVec3 origin;
    /// x fastest, then y, then z; cells outside the grid are empty.
    std::vector<Cell> cells;
    std::array<Columns, 3> columns{};

    Cell At(IVec3 p) const { return cells[p.x + kPaddedSide * (p.y + kPaddedSide * p.z)]; }
};

/// The cubes that cover a grid.
std::vector<PaddedChunk> ChunksOf(const CellGrid& grid);

/// A rectangle of faces in one cube, packed into 8 bytes: its corner, width and height in 6 bits each, its axis and
/// direction, and its cell.
class BinaryQuad {
public:
    BinaryQuad(IVec3 corner, int width, int height, int axis, bool positive, Cell cell)
        : bits_(std::uint64_t(corner.x) | std::uint64_t(corner.y) << 6 | std::uint64_t(corner.z) << 12 |
                std::uint64_t(width - 1) << 18 | std::uint64_t(height - 1) << 24 | std::uint64_t(axis) << 30 |
                std::uint64_t(positive) << 32 | std::uint64_t(cell) << 48) {}

    /// In the cube's cells, from its first inner cell.
    IVec3 corner() const { return {Field(0), Field(6), Field(12)}; }
    /// Along the axis after `axis`, and along the one after that.
    int width() const { return Field(18) + 1; }
    int height() const { return Field(24) + 1; }
    int axis() const { return static_cast<int>(bits_ >> 30 & 3); }
    bool positive() const { return bits_ >> 32 & 1; }
    Cell cell() const { return static_cast<Cell>(bits_ >> 48); }

private:
    int Field(int shift) const { return static_cast<int>(bits_ >> shift & 63); }

    std::uint64_t bits_;
};
static_assert(sizeof(BinaryQuad) == 8);

/// The quads of a list of cubes, each cube's after the one before.
struct BinaryMesh {
    std::vector<BinaryQuad> quads;
    /// Where each cube's quads end.
    std::vector<std::size_t> ends;
};

/// Keeps its room from one call to the next, as a mesher on a worker would.
class BinaryMesher {
public:
    /// Replaces `mesh` with that of the cubes.
    void Mesh(const std::vector<PaddedChunk>& chunks, BinaryMesh& mesh);

private:
    template <int D>
    void MeshAxis(const PaddedChunk& chunk, std::vector<BinaryQuad>& quads);
    template <int D>
    void MergePlane(const PaddedChunk& chunk, int slice, bool positive, std::vector<BinaryQuad>& quads);

    /// The faces of one plane, a row of bits for each row of cells, with a clear row past the last.
    std::array<std::uint64_t, kPaddedSide> faces_{};
};

}  // namespace rubble::rivals
