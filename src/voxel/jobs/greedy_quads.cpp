#include "voxel/jobs/greedy_quads.h"

#include <array>

#include "engine/core/jobs.h"
#include "voxel/jobs/bit_rows.h"

namespace rubble {
namespace {

using bits::kWordBits;
using bits::Word;
using BitSquare = std::array<Word, kWordBits>;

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
            BitSquare square{};
            Word any = 0;
            for (int i = 0; i < std::min(kWordBits, count - top); ++i) {
                any |= square[i] = source(top + i)[left / kWordBits];
            }
            if (!any) continue;
            Transpose(square);
            for (int i = 0; i < std::min(kWordBits, width - left); ++i) target(left + i)[top / kWordBits] = square[i];
        }
    }
}

/// The sweep across axis D. Within a plane, bits run along U and rows along V.
template <int D>
class Sweep {
public:
    explicit Sweep(const CellGrid& grid)
        : size_(grid.size()), solid_(size_[U], size_[V], size_[D] + 2), faces_(size_[U], size_[V], 2) {
        for (int z = 0; z < size_.z; ++z) layers_.push_back(grid.LayerCells(z).data());
        ReadSolids(grid);
    }

    std::vector<Quad> Run() {
        for (int plane = 0; plane <= size_[D]; ++plane) {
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
    /// There is an empty layer on either side of the grid.
    bits::Row Solid(int d, int v) { return solid_.At(v, d + 1); }
    bits::Row Faces(bool positive, int v) { return faces_.At(v, positive); }

    void ReadSolids(const CellGrid& grid) {
        if constexpr (D == 0) {
            for (int z = 0; z < size_.z; ++z) {
                TransposeRows(
                    size_.y, size_.x, [&](int y) { return grid.SolidBits(y, z); }, [&](int x) { return Solid(x, z); });
            }
        } else if constexpr (D == 1) {
            for (int y = 0; y < size_.y; ++y) {
                TransposeRows(
                    size_.z, size_.x, [&](int z) { return grid.SolidBits(y, z); }, [&](int x) { return Solid(y, x); });
            }
        } else {
            for (int z = 0; z < size_.z; ++z) {
                for (int y = 0; y < size_.y; ++y) std::ranges::copy(grid.SolidBits(y, z), Solid(z, y).begin());
            }
        }
    }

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
    bits::Volume solid_;
    bits::Volume faces_;
    std::vector<Quad> quads_;
};

}  // namespace

std::vector<Quad> GreedyQuads(const CellGrid& grid, int axis) {
    if (grid.solidCount() == 0) return {};
    if (axis == 0) return Sweep<0>(grid).Run();
    if (axis == 1) return Sweep<1>(grid).Run();
    return Sweep<2>(grid).Run();
}

std::vector<Quad> GreedyQuads(const CellGrid& grid, Workers workers) {
    constexpr int kAxes = 3;
    std::array<std::vector<Quad>, kAxes> parts;
    const auto sweep = [&](int axis) { parts[axis] = GreedyQuads(grid, axis); };
    if (workers == Workers::Many) {
        ParallelFor(kAxes, sweep);
    } else {
        for (int axis = 0; axis < kAxes; ++axis) sweep(axis);
    }
    std::vector<Quad> quads = std::move(parts[0]);
    for (int axis = 1; axis < kAxes; ++axis) quads.insert(quads.end(), parts[axis].begin(), parts[axis].end());
    return quads;
}

}  // namespace rubble
