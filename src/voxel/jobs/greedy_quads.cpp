#include "voxel/jobs/greedy_quads.h"

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>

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
void SolidPlanes(const CellGrid& grid, bits::Volume& planes) {
    const IVec3 size = grid.size();
    planes.Reshape(size[(D + 1) % 3], size[(D + 2) % 3], size[D] + 2);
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
}

/// What a sweep writes as it goes, kept by each thread from one sweep to the next so that its pages stay mapped.
struct PlaneScratch {
    /// Which cells of the plane have a face looking towards the negative and the positive end.
    bits::Volume faces;
    /// For the faces that look towards the negative and the positive end: where there is one, the cell on its solid
    /// side; elsewhere whatever was there before.
    std::array<std::vector<Cell>, 2> cells;
    std::vector<const Cell*> layers;
};

/// Only work that calls no other job may use it, so that no job of another sweep can take a turn on this thread.
PlaneScratch& ThreadPlaneScratch() {
    thread_local PlaneScratch scratch;
    return scratch;
}

/// The sweep across axis D. Within a plane, bits run along U and rows along V.
template <int D>
class Sweep {
public:
    Sweep(const CellGrid& grid, const bits::Volume& solidPlanes, std::vector<MeshQuad>& quads)
        : size_(grid.size()), solid_(solidPlanes), scratch_(ThreadPlaneScratch()), quads_(quads) {
        scratch_.faces.Reshape(size_[U], size_[V], 2);
        for (std::vector<Cell>& cells : scratch_.cells) cells.resize(static_cast<std::size_t>(size_[U]) * size_[V]);
        scratch_.layers.clear();
        for (int z = 0; z < size_.z; ++z) scratch_.layers.push_back(grid.LayerCells(z).data());
        layers_ = scratch_.layers.data();
        cells_ = {scratch_.cells[0].data(), scratch_.cells[1].data()};
    }

    void Run(int firstPlane, int endPlane) {
        for (int plane = firstPlane; plane < endPlane; ++plane) {
            if (!MarkFaces(plane)) continue;
            if constexpr (D == 2) {
                // Rows across z lie along x, as the cells do, so the cells behind the faces are read in place.
                solidLayers_ = {layers_[std::min(plane, size_.z - 1)], layers_[std::max(plane - 1, 0)]};
            } else {
                for (int v = 0; v < size_[V]; ++v) GatherRow(plane, v);
            }
            for (int v = 0; v < size_[V]; ++v) MergeRow(plane, v);
        }
    }

private:
    static constexpr int U = (D + 1) % 3;
    static constexpr int V = (D + 2) % 3;

    Cell At(int d, int u, int v) const {
        if constexpr (D == 0) return layers_[v][d + size_.x * u];
        if constexpr (D == 1) return layers_[u][v + size_.x * d];
        return layers_[d][u + size_.x * v];
    }
    bits::ConstRow Solid(int d, int v) const { return solid_.At(v, d + 1); }
    bits::Row Faces(bool positive, int v) { return scratch_.faces.At(v, positive); }
    const Cell* CellRow(bool positive, int v) const {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(size_[U]) * v;
        if constexpr (D == 2) return solidLayers_[positive] + start;
        return cells_[positive] + start;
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

    /// Copies the cells behind a row's faces side by side, so that colours are compared along a row of memory.
    void GatherRow(int plane, int v) {
        // Copying every cell from the first face of a word to its last costs less than finding each face, and
        // the cells between them are in the grid too.
        const auto gather = [&](bool positive, int d) {
            const bits::ConstRow faces = Faces(positive, v);
            Cell* const row = cells_[positive] + static_cast<std::ptrdiff_t>(size_[U]) * v;
            for (int word = 0; word < std::ssize(faces); ++word) {
                if (!faces[word]) continue;
                const int first = word * kWordBits + std::countr_zero(faces[word]);
                const int end = (word + 1) * kWordBits - std::countl_zero(faces[word]);
                for (int u = first; u < end; ++u) row[u] = At(d, u, v);
            }
        };
        gather(true, plane - 1);
        gather(false, plane);
    }

    void MergeRow(int plane, int v) {
        const bits::Row positive = Faces(true, v);
        const bits::Row negative = Faces(false, v);
        for (int word = 0; word < std::ssize(positive); ++word) {
            // The word's faces stay in registers while its quads are taken, since each quad waits for the last.
            std::array<Word, 2> left{negative[word], positive[word]};
            while (const Word open = left[0] | left[1]) {
                const int u = word * kWordBits + std::countr_zero(open);
                const bool towardsPositive = left[1] >> (u % kWordBits) & 1;
                TakeQuad(plane, u, v, towardsPositive, left[towardsPositive]);
            }
            positive[word] = negative[word] = 0;
        }
    }

    /// Whether the cells behind the faces of row `v` from `u` up to `end` are all `cell`.
    bool AllOfColor(bool positive, int v, int u, int end, Cell cell) const {
        static_assert(sizeof(Cell) == 2);
        constexpr int kCellsInWord = sizeof(Word) / sizeof(Cell);
        const Cell* const row = CellRow(positive, v);
        // Four cells to a word: the rows of a floor are long, and every cell of them is compared.
        const Word cells = Word{cell} * 0x0001'0001'0001'0001;
        Word differences = 0;
        int i = u;
        for (; i + kCellsInWord <= end; i += kCellsInWord) {
            Word four;
            std::memcpy(&four, row + i, sizeof(four));
            differences |= four ^ cells;
        }
        for (; i < end; ++i) differences |= row[i] ^ cell;
        return differences == 0;
    }

    /// Takes the quad whose first face is at `u` of row `v`; `here` holds the faces of that word of the row.
    void TakeQuad(int plane, int u, int v, bool positive, Word& here) {
        const Cell* const row = CellRow(positive, v);
        const Cell cell = row[u];
        const int words = bits::WordsFor(size_[U]);
        const int word = u / kWordBits;
        const int bit = u % kWordBits;
        Word* const faces = Faces(positive, 0).data() + word;
        const int run = std::countr_one(here >> bit);
        int end = u + 1;
        int top = v + 1;
        if (bit + run < kWordBits) {
            // The run ends within its word, as nearly every run of a noisy model does: one mask serves each row.
            const int runEnd = u + run;
            while (end < runEnd && row[end] == cell) ++end;
            const Word mask = (~Word{0} >> (kWordBits - (end - u))) << bit;
            here &= ~mask;
            for (; top < size_[V]; ++top) {
                Word& below = faces[static_cast<std::ptrdiff_t>(top) * words];
                if ((below & mask) != mask) break;
                if (end - u == 1 ? CellRow(positive, top)[u] != cell : !AllOfColor(positive, top, u, end, cell)) break;
                below &= ~mask;
            }
        } else {
            faces[static_cast<std::ptrdiff_t>(v) * words] = here;
            const int runEnd = bits::Find(Faces(positive, v), u, false);
            while (end < runEnd && row[end] == cell) ++end;
            top = v;
            do {
                bits::Clear(Faces(positive, top++), u, end);
            } while (top < size_[V] && bits::AllSet(Faces(positive, top), u, end) &&
                     AllOfColor(positive, top, u, end, cell));
            here = faces[static_cast<std::ptrdiff_t>(v) * words];
        }
        MeshQuad& quad = quads_.emplace_back();
        quad.corner[D] = static_cast<std::uint16_t>(plane);
        quad.corner[U] = static_cast<std::uint16_t>(u);
        quad.corner[V] = static_cast<std::uint16_t>(v);
        quad.width = static_cast<std::uint16_t>(end - u);
        quad.height = static_cast<std::uint16_t>(top - v);
        quad.cell = cell;
        quad.axis = D;
        quad.positive = positive;
    }

    IVec3 size_;
    const bits::Volume& solid_;
    PlaneScratch& scratch_;
    const Cell* const* layers_ = nullptr;
    std::array<Cell*, 2> cells_{};
    /// Across z: the layers behind the faces of the plane that looks towards the negative and the positive end.
    std::array<const Cell*, 2> solidLayers_{};
    std::vector<MeshQuad>& quads_;
};

/// The solid planes of a sweep that runs on one thread, kept for the next.
bits::Volume& ThreadSolidPlanes() {
    thread_local bits::Volume planes;
    return planes;
}

template <int D>
void SweepAxis(const CellGrid& grid, std::vector<MeshQuad>& quads) {
    bits::Volume& solidPlanes = ThreadSolidPlanes();
    SolidPlanes<D>(grid, solidPlanes);
    Sweep<D>(grid, solidPlanes, quads).Run(0, grid.size()[D] + 1);
}

void SweepAxis(const CellGrid& grid, int axis, std::vector<MeshQuad>& quads) {
    if (grid.solidCount() == 0) return;
    if (axis == 0) return SweepAxis<0>(grid, quads);
    return axis == 1 ? SweepAxis<1>(grid, quads) : SweepAxis<2>(grid, quads);
}

/// Runs `count` work items side by side, each into a list of its own, and puts their quads one list after another.
void Gather(int count, std::vector<MeshQuad>& quads, const std::function<void(int, std::vector<MeshQuad>&)>& item) {
    std::vector<std::vector<MeshQuad>> parts(count);
    ParallelFor(count, [&](int index) { item(index, parts[index]); });
    for (const auto& part : parts) quads.insert(quads.end(), part.begin(), part.end());
}

/// The slices of one axis, a batch to a work item.
template <int D>
void SweepSlices(const CellGrid& grid, std::vector<MeshQuad>& quads) {
    // The work items share these, and another sweep's items could run on this thread while it waits for them.
    bits::Volume solidPlanes;
    SolidPlanes<D>(grid, solidPlanes);
    const int planes = grid.size()[D] + 1;
    Gather((planes + kSlicesInBatch - 1) / kSlicesInBatch, quads, [&](int index, std::vector<MeshQuad>& part) {
        Sweep<D>(grid, solidPlanes, part).Run(index * kSlicesInBatch, std::min((index + 1) * kSlicesInBatch, planes));
    });
}

void SweepSlices(const CellGrid& grid, int axis, std::vector<MeshQuad>& quads) {
    if (grid.solidCount() == 0) return;
    if (axis == 0) return SweepSlices<0>(grid, quads);
    return axis == 1 ? SweepSlices<1>(grid, quads) : SweepSlices<2>(grid, quads);
}

void RequireSweptSides(const CellGrid& grid) {
    if (glm::any(glm::greaterThan(grid.size(), IVec3(kLargestSweptSide)))) {
        throw std::length_error("A grid is too long for its quads");
    }
}

}  // namespace

void GreedyQuads(const CellGrid& grid, int axis, std::vector<MeshQuad>& quads) {
    RequireSweptSides(grid);
    quads.clear();
    SweepAxis(grid, axis, quads);
}

void GreedyQuads(const CellGrid& grid, std::vector<MeshQuad>& quads, SweepSplit split) {
    RequireSweptSides(grid);
    quads.clear();
    switch (split) {
        case SweepSplit::None:
            for (int axis = 0; axis < kAxes; ++axis) SweepAxis(grid, axis, quads);
            break;
        case SweepSplit::Axes:
            Gather(kAxes, quads, [&](int axis, std::vector<MeshQuad>& part) { SweepAxis(grid, axis, part); });
            break;
        case SweepSplit::Slices:
            Gather(kAxes, quads, [&](int axis, std::vector<MeshQuad>& part) { SweepSlices(grid, axis, part); });
            break;
    }
}

}  // namespace rubble
