#include "rivals/binary_mesher.h"

#include <bit>

namespace rubble::rivals {
namespace {

constexpr int kInnerMask = kChunkSide;

}  // namespace

std::vector<PaddedChunk> ChunksOf(const CellGrid& grid) {
    std::vector<PaddedChunk> chunks;
    const IVec3 size = grid.size();
    IVec3 origin;
    for (origin.z = 0; origin.z < size.z; origin.z += kChunkSide) {
        for (origin.y = 0; origin.y < size.y; origin.y += kChunkSide) {
            for (origin.x = 0; origin.x < size.x; origin.x += kChunkSide) {
                PaddedChunk& chunk = chunks.emplace_back(PaddedChunk{origin, {}});
                chunk.cells.resize(kPaddedSide * kPaddedSide * kPaddedSide);
                for (int z = 0; z < kPaddedSide; ++z) {
                    for (int y = 0; y < kPaddedSide; ++y) {
                        for (int x = 0; x < kPaddedSide; ++x) {
                            const IVec3 p = origin + IVec3(x, y, z) - 1;
                            if (grid.Contains(p)) chunk.cells[x + kPaddedSide * (y + kPaddedSide * z)] = grid.At(p);
                        }
                    }
                }
            }
        }
    }
    return chunks;
}

void BinaryMesher::Mesh(const std::vector<PaddedChunk>& chunks, std::vector<BinaryQuad>& quads) {
    quads.clear();
    for (const PaddedChunk& chunk : chunks) MeshChunk(chunk, quads);
}

void BinaryMesher::MeshChunk(const PaddedChunk& chunk, std::vector<BinaryQuad>& quads) {
    // columns_[axis][v][u]: bit t is the cell t - 1 along `axis`, at u and v along the next two axes.
    for (auto& axis : columns_) {
        for (Plane& plane : axis) plane.fill(0);
    }
    const auto at = [&](IVec3 p) { return chunk.cells[p.x + kPaddedSide * (p.y + kPaddedSide * p.z)]; };
    for (int z = 0; z < kPaddedSide; ++z) {
        for (int y = 0; y < kPaddedSide; ++y) {
            for (int x = 0; x < kPaddedSide; ++x) {
                if (at({x, y, z}) == kEmptyCell) continue;
                columns_[0][z][y] |= Word{1} << x;
                columns_[1][x][z] |= Word{1} << y;
                columns_[2][y][x] |= Word{1} << z;
            }
        }
    }
    const Word inner = ((Word{1} << kInnerMask) - 1) << 1;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const bool positive : {false, true}) {
            // Sort the faces into a plane for each colour and slice.
            planes_.clear();
            planeOf_.clear();
            for (int pv = 1; pv <= kChunkSide; ++pv) {
                for (int pu = 1; pu <= kChunkSide; ++pu) {
                    const Word column = columns_[axis][pv][pu];
                    const Word open = positive ? column & ~(column >> 1) : column & ~(column << 1);
                    for (Word faces = open & inner; faces; faces &= faces - 1) {
                        const int t = std::countr_zero(faces);
                        IVec3 p;
                        p[axis] = t;
                        p[u] = pu;
                        p[v] = pv;
                        const Cell cell = at(p);
                        const std::uint32_t key = std::uint32_t{cell} << 8 | static_cast<std::uint32_t>(t);
                        const auto [found, added] = planeOf_.try_emplace(key, static_cast<int>(planes_.size()));
                        if (added) planes_.push_back({cell, t, {}});
                        planes_[found->second].rows[pv - 1] |= Word{1} << (pu - 1);
                    }
                }
            }
            // Merge each plane: runs of bits along u, then as many rows along v as match them.
            for (ColorPlane& plane : planes_) {
                for (int row = 0; row < kChunkSide; ++row) {
                    for (int first = 0; first < kChunkSide;) {
                        const Word rest = plane.rows[row] >> first;
                        if (rest == 0) break;
                        first += std::countr_zero(rest);
                        const int width = std::countr_one(plane.rows[row] >> first);
                        const Word run = (width == 64 ? ~Word{0} : (Word{1} << width) - 1) << first;
                        plane.rows[row] &= ~run;
                        int height = 1;
                        while (row + height < kChunkSide && (plane.rows[row + height] & run) == run) {
                            plane.rows[row + height] &= ~run;
                            ++height;
                        }
                        BinaryQuad& quad = quads.emplace_back();
                        quad.corner = chunk.origin;
                        quad.corner[axis] += plane.slice - 1 + (positive ? 1 : 0);
                        quad.corner[u] += first;
                        quad.corner[v] += row;
                        quad.width = width;
                        quad.height = height;
                        quad.cell = plane.cell;
                        quad.axis = static_cast<std::uint8_t>(axis);
                        quad.positive = positive;
                        first += width;
                    }
                }
            }
        }
    }
}

}  // namespace rubble::rivals
