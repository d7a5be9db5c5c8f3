/*
 * Searches outwards from a point in spherical shells and hands out voxels nearest first. `Next`
 * empties the heap of the current shell before `GatherNextShell` fills it from a wider one, so
 * distances never fall from one call to the next. The random walk works apart from this and tests
 * the six face neighbours of one voxel.
 */
#include "voxel/classic/voxel_search.h"

#include <algorithm>
#include <functional>

namespace rubble::classic {
namespace {

// The shells end at radii 3, 4.8, 7.68, 12.29 and so on, until the horizon cuts the last one
// short.
constexpr float kFirstShellRadius = 3;
constexpr float kShellGrowth = 1.6f;

bool Accepts(const VoxelData& grid, IVec3 position, Green green) {
    const Cell cell = grid.GetVoxels().At(position);
    return cell != kEmptyCell && (green == Green::Take || !IsSameColor(grid.Blocks.ColorOf(cell), kNaniteGreen));
}

int RandomNeighbour(const VoxelData& grid, int index, Random& random, Green green) {
    constexpr int kDirections = 6;
    // Wraps round from a random start, so no direction is tried twice: from 4 the order is 4, 5,
    // 0, 1, 2, 3, where 4 steps by -1 along axis 1.
    const int first = random.Int(0, kDirections);
    for (int attempt = 0; attempt < kDirections; ++attempt) {
        const int direction = (first + attempt) % kDirections;
        IVec3 position = grid.To3D(index);
        position[direction % 3] += direction < 3 ? 1 : -1;
        if (grid.GetVoxels().Contains(position) && Accepts(grid, position, green)) return grid.To1D(position);
    }
    return kNoVoxel;
}

}  // namespace

NearestVoxels::NearestVoxels(Vec3 point, float reach, Green green) : point_(point), reach_(reach), green_(green) {}

int NearestVoxels::Next(const VoxelData& grid) {
    do {
        while (!shell_.empty()) {
            std::ranges::pop_heap(shell_, std::greater());
            const int index = shell_.back().second;
            shell_.pop_back();
            // The voxel may have gone since its shell was gathered.
            if (grid.Blocks.active(index)) return index;
        }
    } while (GatherNextShell(grid));
    return kNoVoxel;
}

bool NearestVoxels::GatherNextShell(const VoxelData& grid) {
    const float inner = radius_ * radius_;
    // A negative reach ends the search at once, as the radius starts at 0.
    if (!IsFinite(point_) || radius_ > reach_ || inner >= kHorizonSquared) return false;
    radius_ = std::max(kFirstShellRadius, radius_ * kShellGrowth);
    const float outer = std::min(radius_ * radius_, kHorizonSquared);

    const CellGrid& cells = grid.GetVoxels();
    const float extent = std::min(std::sqrt(outer), reach_);
    cells.CellsAround({point_ - extent, point_ + extent}).ForEach([&](IVec3 position) {
        if (!Accepts(grid, position, green_)) return;
        const float squared = LengthSquared(Vec3(position) - point_);
        // Only the lower bound is included, so a voxel on a border falls into exactly one shell.
        if (squared >= inner && squared < outer && std::sqrt(squared) <= reach_) {
            shell_.emplace_back(squared, cells.IndexOf(position));
        }
    });
    std::ranges::make_heap(shell_, std::greater());
    return true;
}

int GetNearestVoxel(const VoxelData& grid, Vec3 point, float reach) { return NearestVoxels(point, reach).Next(grid); }

int GetNearestVoxelForNanites(const VoxelData& grid, Vec3 point, float reach) {
    return NearestVoxels(point, reach, Green::Skip).Next(grid);
}

int GetRandomNeighboar(const VoxelData& grid, int index, Random& random) {
    return RandomNeighbour(grid, index, random, Green::Skip);
}

int GetRandomNeighboarForNanites(const VoxelData& grid, int index, Random& random) {
    return RandomNeighbour(grid, index, random, Green::Take);
}

}  // namespace rubble::classic
