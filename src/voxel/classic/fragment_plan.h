// How a model is divided into pre-calculated fragments, and which of them a hit releases.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "voxel/classic/voxel_data.h"

namespace rubble::classic {

/// The grid indices of each fragment. A slot may be empty.
using FragmentPlan = std::vector<std::vector<int>>;

/// Model 0 of "houses/barn.vox" has its fragments listed in "houses/barn_0.txt".
std::string FragmentListPath(std::string_view modelPath, int modelIndex);

struct FragmentList {
    FragmentPlan plan;
    /// The slots left empty because their entry held something other than indices of the grid.
    std::vector<int> faultySlots;
};

/// Reads text such as "1,2,3;4,5": fragments between semicolons, grid indices between commas. None for a list of more
/// entries than the grid has voxels, which cannot divide it, and would make an object of each.
std::optional<FragmentList> ReadFragmentList(std::string_view text, const VoxelData& grid);

/// Carves the whole grid into spheres with random radii.
FragmentPlan CarveFragments(const VoxelData& grid, float minRadius, float maxRadius, Random& random);

/// Picks the fragments nearest to a point.
struct FragmentJob {
    /// The world position of the fragment in each slot that has one.
    std::vector<std::optional<Vec3>> positions;
    Vec3 targetPoint;
    int getCount = 0;

    /// At most `getCount` slots, nearest first and in table order at equal distance.
    std::vector<int> operator()() const;
};

/// A `FragmentJob` on a worker.
class FragmentBuilder {
public:
    FragmentBuilder(Jobs& jobs, FragmentJob fragmentJob) : handle(jobs.Run(std::move(fragmentJob))) {}

    /// Waits for the job if need be.
    std::vector<int> GetFragments() { return handle.Take(); }

private:
    Job<std::vector<int>> handle;
};

}  // namespace rubble::classic
