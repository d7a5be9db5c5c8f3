// The cells of a voxel model, in the form that both engines keep them in and that every job reads.
//
// Cell (x, y, z) has the index x + X·(y + Y·z). It is centred on the point (x, y, z) and is one unit wide.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/math.h"

namespace rubble {

/// What is in a cell: `kEmptyCell`, or one more than the index of its colour in the model's palette.
using Cell = std::uint16_t;
inline constexpr Cell kEmptyCell = 0;

constexpr Cell CellOfColor(int colorIndex) { return static_cast<Cell>(colorIndex + 1); }
constexpr int ColorOfCell(Cell cell) { return cell - 1; }

/// The cells from `min` up to, but not including, `end` on each axis.
struct CellBox {
    IVec3 min;
    IVec3 end;

    IVec3 size() const { return end - min; }
    bool empty() const { return glm::any(glm::lessThanEqual(end, min)); }
    /// The space that the cells take up when each is `edge` wide.
    Bounds ToBounds(float edge = 1) const { return {(Vec3(min) - 0.5f) * edge, (Vec3(end) - 0.5f) * edge}; }
    /// Grows to take in `other`.
    void Add(const CellBox& other) {
        *this = empty() ? other : CellBox{glm::min(min, other.min), glm::max(end, other.end)};
    }
    /// Calls `visit` with each cell's position, in index order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int z = min.z; z < end.z; ++z) {
            for (int y = min.y; y < end.y; ++y) {
                for (int x = min.x; x < end.x; ++x) visit(IVec3(x, y, z));
            }
        }
    }
    bool operator==(const CellBox&) const = default;
};

/// `length` cells in a row along x.
struct CellRun {
    IVec3 start;
    int length = 0;

    CellBox box() const { return {start, start + IVec3(length, 1, 1)}; }
};

/// A grid of cells, at a little over two bytes each.
///
/// Copies share their z layers until one of them writes to a layer, so a copy is nearly free whatever the size:
/// a job takes one as its snapshot, and models of one file share their cells until they are hit.
class CellGrid {
public:
    CellGrid() = default;
    explicit CellGrid(IVec3 size, Cell fill = kEmptyCell);

    /// A grid that holds `cellOf(voxel)` at (`voxel.x`, `voxel.y`, `voxel.z`) for each of `voxels`, a later voxel
    /// winning where two share a place, as a model file lists them. `cellOf` is called once for each voxel, in list
    /// order, and never gives `kEmptyCell`. Each layer that holds a voxel is made once, and the cells go straight into
    /// it, which costs a quarter of setting them one by one. Throws `std::out_of_range` if a voxel lies outside;
    /// `cellOf` may have been called for the voxels before it.
    template <class Voxel, class CellOf>
    static CellGrid Filled(IVec3 size, std::span<const Voxel> voxels, CellOf cellOf);

    IVec3 size() const { return size_; }
    CellBox box() const { return {{}, size_}; }
    int cellCount() const { return size_.x * size_.y * size_.z; }
    /// How many cells are not empty. It is kept up to date, not counted.
    int solidCount() const { return solidCount_; }

    bool Contains(IVec3 p) const {
        return p.x >= 0 && p.y >= 0 && p.z >= 0 && p.x < size_.x && p.y < size_.y && p.z < size_.z;
    }
    int IndexOf(IVec3 p) const { return p.x + size_.x * (p.y + size_.y * p.z); }
    IVec3 PositionOf(int index) const {
        return {index % size_.x, index / size_.x % size_.y, index / (size_.x * size_.y)};
    }
    /// The cells of this grid whose centres may lie in `bounds`, with a margin against rounding.
    CellBox CellsAround(const Bounds& bounds) const;

    // A position or an index given to these must be in the grid.
    Cell At(IVec3 p) const { return layers_[p.z]->cells[p.x + size_.x * p.y]; }
    Cell At(int index) const { return At(PositionOf(index)); }
    void Set(IVec3 p, Cell cell);
    void Set(int index, Cell cell) { Set(PositionOf(index), cell); }
    void Erase(const CellRun& run);

    /// The X·Y cells of one layer, x fastest.
    std::span<const Cell> LayerCells(int z) const { return layers_[z]->cells; }
    /// A row along x as one bit a cell, set where it is solid; see `bit_rows.h`.
    std::span<const std::uint64_t> SolidBits(int y, int z) const {
        return {layers_[z]->solid.data() + y * wordsPerRow_, static_cast<std::size_t>(wordsPerRow_)};
    }

    bool operator==(const CellGrid& other) const;

private:
    static constexpr int kSolidWordBits = 64;

    struct Layer {
        std::vector<Cell> cells;
        std::vector<std::uint64_t> solid;
    };

    /// Where a layer's cells and its solid bits begin.
    struct LayerStart {
        Cell* cells = nullptr;
        std::uint64_t* solid = nullptr;
    };

    Layer& OwnLayer(int z);
    std::span<std::uint64_t> SolidBits(Layer& layer, int y) const;
    /// Gives layer `z` an empty layer of its own.
    LayerStart MakeLayer(int z);
    /// Sets the solid bits of layer `z`, which is this grid's own, from its cells, and counts them in.
    void MarkSolid(int z);

    IVec3 size_;
    int wordsPerRow_ = 0;
    int solidCount_ = 0;
    std::vector<std::shared_ptr<Layer>> layers_;
};

template <class Voxel, class CellOf>
CellGrid CellGrid::Filled(IVec3 size, std::span<const Voxel> voxels, CellOf cellOf) {
    CellGrid grid(size);
    const IVec3 end = grid.size_;
    // Each layer that is written to is made at its first voxel; the others go on sharing the empty one.
    std::vector<Cell*> layers(end.z);
    for (const Voxel& voxel : voxels) {
        const int x = voxel.x, y = voxel.y, z = voxel.z;
        if (x < 0 || y < 0 || z < 0 || x >= end.x || y >= end.y || z >= end.z) {
            throw std::out_of_range("A voxel lies outside its grid");
        }
        Cell*& layer = layers[z];
        if (!layer) [[unlikely]] {
            layer = grid.MakeLayer(z).cells;
        }
        layer[x + end.x * y] = cellOf(voxel);
    }
    // Setting a bit beside each cell would read and write a word for each voxel; the bits of a whole layer are
    // found from its cells in one pass instead.
    for (int z = 0; z < end.z; ++z) {
        if (layers[z]) grid.MarkSolid(z);
    }
    return grid;
}

}  // namespace rubble
