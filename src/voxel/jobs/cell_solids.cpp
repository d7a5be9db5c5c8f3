#include "voxel/jobs/cell_solids.h"

#include "voxel/jobs/bit_rows.h"

namespace rubble {
namespace {

/// Takes the cells of `box` out of `open` if it holds them all.
bool Claim(bits::Volume& open, const CellBox& box) {
    for (int z = box.min.z; z < box.end.z; ++z) {
        for (int y = box.min.y; y < box.end.y; ++y) {
            if (!bits::AllSet(open.At(y, z), box.min.x, box.end.x)) return false;
        }
    }
    for (int z = box.min.z; z < box.end.z; ++z) {
        for (int y = box.min.y; y < box.end.y; ++y) bits::Clear(open.At(y, z), box.min.x, box.end.x);
    }
    return true;
}

void Grow(bits::Volume& open, CellBox& box, int axis, int limit) {
    for (; box.end[axis] < limit; ++box.end[axis]) {
        CellBox slice = box;
        slice.min[axis] = slice.end[axis]++;
        if (!Claim(open, slice)) return;
    }
}

}  // namespace

std::vector<CellBox> MergedBoxes(const CellGrid& grid) {
    const IVec3 size = grid.size();
    bits::Volume open(size.x, size.y, size.z);
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) std::ranges::copy(grid.SolidBits(y, z), open.At(y, z).begin());
    }
    // From the ground up, and flat before high: a floor stays one box, with no seams for things to catch on.
    std::vector<CellBox> boxes;
    for (int y = 0; y < size.y; ++y) {
        for (int z = 0; z < size.z; ++z) {
            bits::ForEachRun(open.At(y, z), [&](int first, int end) {
                CellBox box{{first, y, z}, {end, y + 1, z + 1}};
                Grow(open, box, 2, size.z);
                Grow(open, box, 1, size.y);
                boxes.push_back(box);
            });
        }
    }
    return boxes;
}

}  // namespace rubble
