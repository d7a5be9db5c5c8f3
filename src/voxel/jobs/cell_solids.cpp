#include "voxel/jobs/cell_solids.h"

#include <limits>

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

/// How far the solid reaches in one direction along x, at each corner of the grid's y-z face.
class Relief {
public:
    explicit Relief(IVec3 size) : columns_(size.y + 3), heights_(columns_ * (size.z + 3), kNone) {}

    /// Takes in the four corners of row (y, z).
    void Raise(int y, int z, int height) {
        for (const int index : {Index(y, z), Index(y + 1, z), Index(y, z + 1), Index(y + 1, z + 1)}) {
            heights_[index] = std::max(heights_[index], height);
        }
    }

    /// A corner that does not stand out from between two opposite neighbours is no vertex of the hull.
    bool IsPeak(int y, int z) const {
        const int index = Index(y, z);
        const auto standsOut = [&](int step) {
            return 2 * heights_[index] > heights_[index - step] + heights_[index + step];
        };
        return heights_[index] != kNone && standsOut(1) && standsOut(columns_);
    }
    int height(int y, int z) const { return heights_[Index(y, z)]; }

private:
    static constexpr int kNone = std::numeric_limits<int>::min() / 4;

    int Index(int y, int z) const { return y + 1 + columns_ * (z + 1); }

    int columns_;
    std::vector<int> heights_;
};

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

std::vector<Vec3> HullPoints(const CellGrid& grid, float edge) {
    const IVec3 size = grid.size();
    Relief left(size);
    Relief right(size);
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            bits::ForEachRun(grid.SolidBits(y, z), [&](int first, int end) {
                left.Raise(y, z, -first);
                right.Raise(y, z, end);
            });
        }
    }
    std::vector<Vec3> points;
    for (int z = 0; z <= size.z; ++z) {
        for (int y = 0; y <= size.y; ++y) {
            if (left.IsPeak(y, z)) points.push_back((Vec3(-left.height(y, z), y, z) - 0.5f) * edge);
            if (right.IsPeak(y, z)) points.push_back((Vec3(right.height(y, z), y, z) - 0.5f) * edge);
        }
    }
    return points;
}

}  // namespace rubble
