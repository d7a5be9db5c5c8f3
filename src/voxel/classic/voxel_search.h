// Finding voxels in a grid: those nearest to a point, and neighbours for a random walk. Points are in voxel space.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "voxel/classic/voxel_data.h"

namespace rubble::classic {

/// What a search returns when it finds nothing.
inline constexpr int kNoVoxel = -1;

/// Whether a search takes voxels that are nanite green.
enum class Green { Take, Skip };

/// Hands out the voxels around a point, nearest first and in index order at equal distance. It looks only as far as
/// it has to, so the cost of a hit does not depend on the size of the model.
class NearestVoxels {
public:
    /// Nothing at this squared distance or beyond is found, whatever the reach.
    static constexpr float kHorizonSquared = 999;

    NearestVoxels(Vec3 point, float reach, Green green = Green::Take);

    /// The nearest voxel that is active now and has not been handed out. Between calls `grid` may only lose voxels.
    int Next(const VoxelData& grid);

private:
    bool GatherNextShell(const VoxelData& grid);

    Vec3 point_;
    float reach_;
    Green green_;
    float radius_ = 0;                          ///< Every voxel nearer than this has been gathered.
    std::vector<std::pair<float, int>> shell_;  ///< A heap of squared distances and indices.
};

int GetNearestVoxel(const VoxelData& grid, Vec3 point, float reach);
/// The same, passing over green voxels.
int GetNearestVoxelForNanites(const VoxelData& grid, Vec3 point, float reach);

/// An active voxel that shares a face with the one at `index` and is not green.
int GetRandomNeighboar(const VoxelData& grid, int index, Random& random);
/// The same, green or not.
int GetRandomNeighboarForNanites(const VoxelData& grid, int index, Random& random);

}  // namespace rubble::classic
