/*
 * Cuts a cell grid into padded cubes and turns each cube into rectangles of exposed faces that
 * share one cell value. ChunksOf enters each solid cell in a flat array and as one bit in the
 * columns of each axis. Mesh then goes through the axes, and for each slice and direction
 * MergePlane finds the faces from the columns alone, reading the array only to compare cells. The
 * planes share `faces_`, whose row past the last must stay zero because it ends the growth of a
 * rectangle.
 */
#include "rivals/binary_mesher.h"

#include <bit>

namespace rubble::rivals {
namespace {

using Column = PaddedChunk::Column;

/// The bits of a column that lie inside the cube, not on its border.
constexpr Column kInner = ~Column{0} >> 2 << 1;
// How far apart in `cells` two neighbours along each axis are: 1, 64 and 4096.
constexpr std::array<int, 3> kStride{1, kPaddedSide, kPaddedSide* kPaddedSide};

}  // namespace

std::vector<PaddedChunk> ChunksOf(const CellGrid& grid) {
    std::vector<PaddedChunk> chunks;
    const IVec3 size = grid.size();
    IVec3 origin;
    for (origin.z = 0; origin.z < size.z; origin.z += kChunkSide) {
        for (origin.y = 0; origin.y < size.y; origin.y += kChunkSide) {
            for (origin.x = 0; origin.x < size.x; origin.x += kChunkSide) {
                PaddedChunk& chunk = chunks.emplace_back();
                chunk.origin = origin;
                chunk.cells.resize(kPaddedSide * kPaddedSide * kPaddedSide);
                CellBox{{}, IVec3(kPaddedSide)}.ForEach([&](IVec3 p) {
                    // Cell 0 of a cube is its border, so cell 1 lies at the origin: in a cube that
                    // starts at x = 62, p.x = 0 reads grid cell 61 and p.x = 63 reads 124. With
                    // the neighbours' cells in the border, no face appears between two solid cells
                    // where cubes meet.
                    const IVec3 at = origin + p - 1;
                    if (!grid.Contains(at) || grid.At(at) == kEmptyCell) return;
                    chunk.cells[p.x + kPaddedSide * (p.y + kPaddedSide * p.z)] = grid.At(at);
                    for (int axis = 0; axis < 3; ++axis) {
                        chunk.columns[axis][p[(axis + 1) % 3]][p[(axis + 2) % 3]] |= Column{1} << p[axis];
                    }
                });
            }
        }
    }
    return chunks;
}

void BinaryMesher::Mesh(const std::vector<PaddedChunk>& chunks, BinaryMesh& mesh) {
    mesh.quads.clear();
    mesh.ends.clear();
    for (const PaddedChunk& chunk : chunks) {
        MeshAxis<0>(chunk, mesh.quads);
        MeshAxis<1>(chunk, mesh.quads);
        MeshAxis<2>(chunk, mesh.quads);
        // A cube without faces repeats the end before it, so cube i has the quads from ends[i -
        // 1], or from 0 for the first, up to ends[i].
        mesh.ends.push_back(mesh.quads.size());
    }
}

template <int D>
void BinaryMesher::MeshAxis(const PaddedChunk& chunk, std::vector<BinaryQuad>& quads) {
    for (int slice = 1; slice <= kChunkSide; ++slice) {
        MergePlane<D>(chunk, slice, false, quads);
        MergePlane<D>(chunk, slice, true, quads);
    }
}

template <int D>
void BinaryMesher::MergePlane(const PaddedChunk& chunk, int slice, bool positive, std::vector<BinaryQuad>& quads) {
    constexpr int U = (D + 1) % 3;
    constexpr int V = (D + 2) % 3;
    // Columns along U, at v along V and d along D: a face is a solid cell whose neighbour across D is empty.
    const PaddedChunk::Columns& columns = chunk.columns[U];
    // Slices run from 1 to 62, so this stays within 0 to 63 and may fall on the border.
    const int beyond = positive ? slice + 1 : slice - 1;
    Column any = 0;
    for (int v = 1; v <= kChunkSide; ++v) {
        any |= faces_[v - 1] = (columns[v][slice] & ~columns[v][beyond] & kInner) >> 1;
    }
    if (!any) return;

    // Row r and bit i of the plane are the cell at v = r + 1 and u = i + 1.
    const Cell* const plane = chunk.cells.data() + slice * kStride[D] + kStride[U] + kStride[V];
    for (int row = 0; row < kChunkSide; ++row) {
        while (faces_[row]) {
            const int first = std::countr_zero(faces_[row]);
            const Cell* const start = plane + row * kStride[V] + first * kStride[U];
            const Cell cell = *start;
            // The run of faces, then the part of it of one colour.
            const int run = std::countr_one(faces_[row] >> first);
            int width = 1;
            while (width < run && start[width * kStride[U]] == cell) ++width;
            // A width of 1 to 62 keeps the right shift between 2 and 63; a shift by 64 would be
            // undefined. With first = 5 and width = 3 the mask is bits 5 to 7.
            const Column mask = (~Column{0} >> (64 - width)) << first;
            // Faces are cleared once a rectangle has them, which is what moves the scan along the
            // row and ends it.
            faces_[row] &= ~mask;
            int height = 1;
            // Row 62 is never filled, so the test fails there at the latest and the loop needs no
            // bound of its own.
            for (; (faces_[row + height] & mask) == mask; ++height) {
                const Cell* const next = start + height * kStride[V];
                int same = 0;
                while (same < width && next[same * kStride[U]] == cell) ++same;
                // A row with even one other cell under the mask keeps all its faces for later
                // rectangles.
                if (same < width) break;
                faces_[row + height] &= ~mask;
            }
            IVec3 corner;
            // Counted from the first inner cell, the cell at slice s has its lower side at s - 1
            // and its upper side at s.
            corner[D] = positive ? slice : slice - 1;
            corner[U] = first;
            corner[V] = row;
            quads.emplace_back(corner, width, height, D, positive, cell);
        }
    }
}

}  // namespace rubble::rivals
