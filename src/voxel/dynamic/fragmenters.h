// The ways in which removed voxels become things that fly off.
#pragma once

#include <cstdint>
#include <memory>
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

/// Turns the voxels of one request at a time into fragments, on a worker. Each destruction mode has its own kind.
class IFragmenter {
public:
    virtual ~IFragmenter() = default;

    /// Works on a copy of `data`, so the caller may empty the cells at once. Settings of another mode's kind give
    /// way to the defaults.
    virtual void StartFragmenting(const VoxelData& data, std::vector<int> removedVoxels, const DynSettings& defaults,
                                  const FragmenterSettings& settings) = 0;
    /// Whether its fragments are single voxels, and not grids.
    virtual bool UseVoxelFragments() const { return false; }

    /// From the start until the fragments are taken.
    bool active() const { return static_cast<bool>(fragmenterJob); }
    bool IsFinished() const { return fragmenterJob.done(); }
    Fragments CreateFragments() { return fragmenterJob.Take(); }

protected:
    Job<Fragments> fragmenterJob;
};

/// Null for the mode that only removes.
std::unique_ptr<IFragmenter> MakeFragmenter(DestructionMode mode, Jobs& jobs, Random& random);

/// The request's own settings if they are of the kind of `defaults`, else those.
template <class Kind>
Kind SettingsOr(const FragmenterSettings& given, const Kind& defaults) {
    const Kind* const own = std::get_if<Kind>(&given);
    return own ? *own : defaults;
}

}  // namespace rubble::dynamic
