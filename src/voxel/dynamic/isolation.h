// Finding the parts of an object that no longer hang together with its anchored part, and cutting them out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/jobs.h"
#include "voxel/dynamic/settings.h"
#include "voxel/dynamic/voxel_data.h"
#include "voxel/jobs/cell_groups.h"

namespace rubble::dynamic {

/// A grid split into its main body and its loose parts.
struct Isolation {
    /// The grid that was searched.
    CellGrid voxels;
    /// The same without the loose parts.
    CellGrid mainBody;
    /// In order of their lowest cell.
    std::vector<CellGroup> looseParts;
    IsolationOrigin origin = IsolationOrigin::None;

    /// A label for every cell: 0 if it is empty, 1 in the main body, and from 2 up in a loose part.
    std::vector<std::uint16_t> Labels() const;
};

/// The main body is every group that touches the anchor face, which may be none; without a face, the first group.
Isolation CCL_Job(const CellGrid& voxels, IsolationOrigin origin);
/// Empties the loose parts in `data`, which may have lost other cells since it was searched.
void VoxelOverride(VoxelData& data, const Isolation& isolation);
/// Each loose part as a grid of its own, in the colours of `data`.
std::vector<Fragment> IsolationProcessorJob(const VoxelData& data, const Isolation& isolation);

/// Searches a copy of an object's grid for loose parts.
class IVoxIsolation {
public:
    virtual ~IVoxIsolation() = default;

    virtual void Begin(const VoxelData& data) = 0;
    /// From the beginning until the results are taken.
    virtual bool active() const = 0;
    virtual bool IsFinished() const = 0;
    virtual Isolation GetResults() = 0;
};

/// Searches by labelling the connected groups, on a worker.
class CCL_Isolator final : public IVoxIsolation {
public:
    CCL_Isolator(Jobs& jobs, IsolationOrigin origin) : jobs_(&jobs), origin_(origin) {}

    void Begin(const VoxelData& data) override;
    bool active() const override { return static_cast<bool>(cclJob); }
    bool IsFinished() const override { return cclJob.done(); }
    Isolation GetResults() override { return cclJob.Take(); }

private:
    Jobs* jobs_;
    IsolationOrigin origin_;
    Job<Isolation> cclJob;
};

/// Cuts the loose parts out on a worker.
class IsolationProcessor {
public:
    explicit IsolationProcessor(Jobs& jobs) : jobs_(&jobs) {}

    void ProcessIsolationData(const VoxelData& data, Isolation isolation);
    bool active() const { return static_cast<bool>(processorJob); }
    bool ProcessorCompleted() const { return processorJob.done(); }
    std::vector<Fragment> CreateFragments() { return processorJob.Take(); }

private:
    Jobs* jobs_;
    Job<std::vector<Fragment>> processorJob;
};

}  // namespace rubble::dynamic
