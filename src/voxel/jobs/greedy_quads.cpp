#include "voxel/jobs/greedy_quads.h"

#include <array>
#include <functional>

#include "engine/core/jobs.h"
#include "voxel/jobs/bit_rows.h"

namespace rubble {
namespace {

using bits::kWordBits;
using bits::Word;
using BitSquare = std::array<Word, kWordBits>;

constexpr int kAxes = 3;
/// Fewer would cost more to hand to a worker than to sweep.
constexpr int kSlicesInBatch = 64;

/// Swaps the two off-diagonal quarters of every square of side 2·Half, down to single bits.
template <int Half = kWordBits / 2>
void Transpose(BitSquare& square) {
    constexpr Word kLowHalves = ~Word{0} / ((Word{1} << Half) + 1);
    for (int block = 0; block < kWordBits; block += 2 * Half) {
        for (int row = block; row < block + Half; ++row) {
            const Word difference = ((square[row] >> Half) ^ square[row + Half]) & kLowHalves;
            square[row] ^= difference << Half;
            square[row + Half] ^= difference;
        }
    }
    if constexpr (Half > 1) Transpose<Half / 2>(square);
}

/// Turns `count` rows along x into `width` rows across them.
template <class Source, class Target>
void TransposeRows(int count, int width, Source source, Target target) {
    for (int top = 0; top < count; top += kWordBits) {
        for (int left = 0; left < width; left += kWordBits) {
            // Clearing the whole square first costs more than its rows do, so only the rows past the end are.
            BitSquare square;
            const int rows = std::min(kWordBits, count - top);
            Word any = 0;
            for (int i = 0; i < rows; ++i) any |= square[i] = source(top + i)[left / kWordBits];
            std::fill(square.begin() + rows, square.end(), Word{0});
            if (!any) continue;
            Transpose(square);
            for (int i = 0; i < std::min(kWordBits, width - left); ++i) target(left + i)[top / kWordBits] = square[i];
        }
    }
}

/// Which cells are solid, as planes across axis D with an empty one on either side. Within a plane, bits run along
/// the next axis and rows along the one after.
template <int D>
bits::Volume SolidPlanes(const CellGrid& grid) {
    const IVec3 size = grid.size();
    bits::Volume planes(size[(D + 1) % 3], size[(D + 2) % 3], size[D] + 2);
    if constexpr (D == 0) {
        for (int z = 0; z < size.z; ++z) {
            TransposeRows(
                size.y, size.x, [&](int y) { return grid.SolidBits(y, z); },
                [&](int x) { return planes.At(z, x + 1); });
        }
    } else if constexpr (D == 1) {
        for (int y = 0; y < size.y; ++y) {
            TransposeRows(
                size.z, size.x, [&](int z) { return grid.SolidBits(y, z); },
                [&](int x) { return planes.At(x, y + 1); });
        }
    } else {
        for (int z = 0; z < size.z; ++z) {
            for (int y = 0; y < size.y; ++y) std::ranges::copy(grid.SolidBits(y, z), planes.At(y, z + 1).begin());
        }
    }
    return planes;
}

/// The sweep across axis D. Within a plane, bits run along U and rows along V.
template <int D>
class Sweep {
public:
    Sweep(const CellGrid& grid, const bits::Volume& solidPlanes)
        : size_(grid.size()), solid_(solidPlanes), faces_(size_[U], size_[V], 2) {
        for (int z = 0; z < size_.z; ++z) layers_.push_back(grid.LayerCells(z).data());
    }

    std::vector<MeshQuad> Run(int firstPlane, int endPlane) {
        for (int plane = firstPlane; plane < endPlane; ++plane) {
            if (!MarkFaces(plane)) continue;
            for (int v = 0; v < size_[V]; ++v) MergeRow(plane, v);
        }
        return std::move(quads_);
    }

private:
    static constexpr int U = (D + 1) % 3;
    static constexpr int V = (D + 2) % 3;

    static IVec3 Position(int d, int u, int v) {
        IVec3 p;
        p[D] = d;
        p[U] = u;
        p[V] = v;
        return p;
    }
    Cell At(int d, int u, int v) const {
        const IVec3 p = Position(d, u, v);
        return layers_[p.z][p.x + size_.x * p.y];
    }
    bits::ConstRow Solid(int d, int v) const { return solid_.At(v, d + 1); }
    bits::Row Faces(bool positive, int v) { return faces_.At(v, positive); }

    /// Marks the faces between layer `plane` and the one before it, and tells whether there are any.
    bool MarkFaces(int plane) {
        const Word* const below = Solid(plane - 1, 0).data();
        const Word* const above = Solid(plane, 0).data();
        Word* const positive = Faces(true, 0).data();
        Word* const negative = Faces(false, 0).data();
        const int words = bits::WordsFor(size_[U]) * size_[V];
        if (std::equal(below, below + words, above)) return false;
        for (int i = 0; i < words; ++i) {
            positive[i] = below[i] & ~above[i];
            negative[i] = above[i] & ~below[i];
        }
        return true;
    }

    void MergeRow(int plane, int v) {
        const bits::Row positive = Faces(true, v);
        const bits::Row negative = Faces(false, v);
        for (int word = 0; word < std::ssize(positive); ++word) {
            while (const Word open = positive[word] | negative[word]) {
                const int u = word * kWordBits + std::countr_zero(open);
                TakeQuad(plane, u, v, bits::Test(positive, u));
            }
        }
    }

    /// Where the cells from `u` on stop being `cell`, at `end` at the latest.
    int EndOfColor(int d, int u, int end, int v, Cell cell) const {
        while (u < end && At(d, u, v) == cell) ++u;
        return u;
    }

    void TakeQuad(int plane, int u, int v, bool positive) {
        const int d = positive ? plane - 1 : plane;
        const Cell cell = At(d, u, v);
        const int end = EndOfColor(d, u + 1, bits::Find(Faces(positive, v), u, false), v, cell);
        int top = v;
        do {
            bits::Clear(Faces(positive, top++), u, end);
        } while (top < size_[V] && bits::AllSet(Faces(positive, top), u, end) &&
                 EndOfColor(d, u, end, top, cell) == end);
        quads_.push_back({Position(plane, u, v), end - u, top - v, cell, D, positive});
    }

    IVec3 size_;
    std::vector<const Cell*> layers_;
    const bits::Volume& solid_;
    bits::Volume faces_;
    std::vector<MeshQuad> quads_;
};

/// The quads of `count` work items, one list after another.
std::vector<MeshQuad> Gather(int count, bool sideBySide, const std::function<std::vector<MeshQuad>(int)>& item) {
    std::vector<std::vector<MeshQuad>> parts(count);
    const auto run = [&](int index) { parts[index] = item(index); };
    if (sideBySide && count > 1) {
        ParallelFor(count, run);
    } else {
        for (int index = 0; index < count; ++index) run(index);
    }
    std::vector<MeshQuad> quads = std::move(parts.front());
    for (const auto& part : std::span(parts).subspan(1)) quads.insert(quads.end(), part.begin(), part.end());
    return quads;
}

template <int D>
std::vector<MeshQuad> SweepAxis(const CellGrid& grid, bool bySlices) {
    const bits::Volume solidPlanes = SolidPlanes<D>(grid);
    const int planes = grid.size()[D] + 1;
    const int batch = bySlices ? kSlicesInBatch : planes;
    return Gather((planes + batch - 1) / batch, bySlices, [&](int index) {
        return Sweep<D>(grid, solidPlanes).Run(index * batch, std::min((index + 1) * batch, planes));
    });
}

std::vector<MeshQuad> SweepAxis(const CellGrid& grid, int axis, bool bySlices) {
    if (grid.solidCount() == 0) return {};
    if (axis == 0) return SweepAxis<0>(grid, bySlices);
    return axis == 1 ? SweepAxis<1>(grid, bySlices) : SweepAxis<2>(grid, bySlices);
}

}  // namespace

std::vector<MeshQuad> GreedyQuads(const CellGrid& grid, int axis) { return SweepAxis(grid, axis, false); }

std::vector<MeshQuad> GreedyQuads(const CellGrid& grid, SweepSplit split) {
    return Gather(kAxes, split != SweepSplit::None,
                  [&](int axis) { return SweepAxis(grid, axis, split == SweepSplit::Slices); });
}

}  // namespace rubble
