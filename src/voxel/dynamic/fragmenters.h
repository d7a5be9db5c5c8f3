// The ways in which removed voxels become things that fly off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "voxel/dynamic/settings.h"
#include "voxel/dynamic/voxel_data.h"

namespace rubble::dynamic {

/// Marsaglia's 32-bit generator. A seed of 0 always gives the lowest value.
class Xorshift {
public:
    explicit Xorshift(std::uint32_t seed) : state_(seed) { Step(); }

    /// From `min` up to, but not including, `end`.
    int Int(int min, int end);

private:
    void Step();

    std::uint32_t state_;
};

/// A voxel that flies off by itself.
struct LooseVoxel {
    IVec3 position;
    Color color;
};

struct Fragments {
    std::vector<Fragment> grids;
    std::vector<LooseVoxel> voxels;
};

// In these three, `removedVoxels` are cell indices in increasing order, and the empty ones are passed over.

/// One grid that just holds all the voxels.
Fragments SingleFragmenterJob(const VoxelData& data, std::vector<int> removedVoxels);
/// Shares the voxels out among eighths of spheres, each reaching from a random voxel towards higher coordinates.
Fragments SphereFragmenterJob(const VoxelData& data, std::vector<int> removedVoxels, SphereFragmenterData settings,
                              std::uint32_t seed);
/// A random share of the voxels, one by one.
Fragments VoxelFragmenterJob(const VoxelData& data, std::vector<int> removedVoxels, VoxelFragmenterData settings,
                             std::uint32_t seed);

/// Runs the job of a destruction mode on a worker, for one request at a time.
class Fragmenter {
public:
    Fragmenter(Jobs& jobs, Random& random) : jobs_(&jobs), random_(&random) {}

    /// Works on a copy of `data`, so the caller may empty the cells at once. Settings of another mode's kind give
    /// way to the defaults.
    void StartFragmenting(const VoxelData& data, std::vector<int> removed, const DynSettings& defaults,
                          const FragmenterSettings& settings);
    /// From the start until the fragments are taken.
    bool active() const { return static_cast<bool>(job_); }
    bool IsFinished() const { return job_.done(); }
    Fragments CreateFragments() { return job_.Take(); }

private:
    std::uint32_t NextSeed();

    Jobs* jobs_;
    Random* random_;
    Job<Fragments> job_;
};

/// The request's own settings if they are of the kind of `defaults`, else those.
template <class Kind>
Kind SettingsOr(const FragmenterSettings& given, const Kind& defaults) {
    const Kind* const own = std::get_if<Kind>(&given);
    return own ? *own : defaults;
}

}  // namespace rubble::dynamic
