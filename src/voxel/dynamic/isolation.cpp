/*
 * Splits a grid into connected groups of solid cells and separates those that have lost their
 * anchor. CCL_Job works on a copy of the voxels; since the object may lose more cells meanwhile,
 * VoxelOverride then applies the outcome to the live data. IsolationProcessorJob copies each loose
 * part into a grid of its own, and Labels gives the same split as one number per cell.
 */
#include "voxel/dynamic/isolation.h"

#include <limits>

#include "voxel/dynamic/job_frames.h"

namespace rubble::dynamic {
namespace {

constexpr int kMainLabel = 1;
constexpr int kFirstLooseLabel = 2;
constexpr int kLastLabel = std::numeric_limits<std::uint16_t>::max();

bool Touches(const CellBox& box, IVec3 size, IsolationOrigin face) {
    // The value holds both axis and side: 3 is axis 1 on its low side, touched when box.min[1] is
    // 0. None has no face and must not get here.
    const int axis = static_cast<int>(face) / 2;
    const bool positive = static_cast<int>(face) % 2 == 0;
    return positive ? box.end[axis] == size[axis] : box.min[axis] == 0;
}

/// Whether a pass in index order meets no solid neighbour before this solid cell, and so hands it a new label.
bool OpensLabel(const CellGrid& grid, IVec3 p) {
    for (int axis = 0; axis < 3; ++axis) {
        IVec3 lower = p;
        if (--lower[axis] >= 0 && grid.At(lower) != kEmptyCell) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint16_t> Isolation::Labels() const {
    std::vector<std::uint16_t> labels(voxels.cellCount());
    std::vector<int> partLabels;
    // Empty cells keep 0. Without an anchor the first group is the main body and opens label 1
    // itself, so counting starts there.
    int nextLabel = origin == IsolationOrigin::None ? kMainLabel : kFirstLooseLabel;
    voxels.box().ForEach([&](IVec3 p) {
        if (voxels.At(p) == kEmptyCell) return;
        labels[voxels.IndexOf(p)] = kMainLabel;
        if (!OpensLabel(voxels, p)) return;
        // A part keeps the smallest label handed to any of its cells, which is that of its first.
        const std::size_t part = partLabels.size();
        // Relies on looseParts being in order of their first cells, so that one index is enough.
        // The labels in between go to the main body or to branches that join a part further on.
        if (part < looseParts.size() && looseParts[part].runs.front().start == p) partLabels.push_back(nextLabel);
        ++nextLabel;
    });
    // The labels grow, so the last one tells whether all fit in 16 bits. If not, the parts are
    // numbered 2, 3, 4 and so on, and from index 65533 on they share 65535.
    const bool overflows = !partLabels.empty() && partLabels.back() > kLastLabel;
    for (int part = 0; part < std::ssize(looseParts); ++part) {
        const int label = overflows ? std::min(kFirstLooseLabel + part, kLastLabel) : partLabels[part];
        for (const CellRun& run : looseParts[part].runs) {
            std::fill_n(labels.begin() + voxels.IndexOf(run.start), run.length, label);
        }
    }
    return labels;
}

Isolation CCL_Job(const CellGrid& voxels, IsolationOrigin origin) {
    Isolation isolation{.voxels = voxels, .mainBody = voxels, .origin = origin};
    std::vector<CellGroup> groups = FindGroups(voxels);
    for (CellGroup& group : groups) {
        // With no face to hold on to, the first group stays. A grid without groups never enters
        // the loop, so front() has an element.
        const bool anchored =
            origin == IsolationOrigin::None ? &group == &groups.front() : Touches(group.box, voxels.size(), origin);
        if (anchored) continue;
        EraseGroup(isolation.mainBody, group);
        isolation.looseParts.push_back(std::move(group));
    }
    return isolation;
}

void VoxelOverride(VoxelData& data, const Isolation& isolation) {
    // An object only ever loses cells, so an equal count means that the worker has done all the erasing already.
    if (data.GetActiveVoxelCount() == isolation.voxels.solidCount()) return data.Reduce(isolation.mainBody);
    // Cells have gone since the search, say 90 are left of 100; the worker's grid would bring the
    // other 10 back.
    CellGrid rest = data.voxels();
    for (const CellGroup& part : isolation.looseParts) EraseGroup(rest, part);
    data.Reduce(std::move(rest));
}

std::vector<Fragment> IsolationProcessorJob(const VoxelData& data, const Isolation& isolation) {
    std::vector<Fragment> fragments;
    for (const CellGroup& part : isolation.looseParts) {
        // Copied from the grid that was searched, because FinishIsolation has already cut these
        // cells out of the live data.
        fragments.push_back({data.WithVoxels(CopyGroup(isolation.voxels, part)), part.box.min});
    }
    return fragments;
}

void CCL_Isolator::Begin(const VoxelData& data) {
    cclJob = jobs_->Run([voxels = data.voxels(), origin = origin_] { return CCL_Job(voxels, origin); },
                        FramesFor(data.voxels()));
}

void IsolationProcessor::ProcessIsolationData(const VoxelData& data, Isolation isolation) {
    processorJob =
        jobs_->Run([data, isolation = std::move(isolation)] { return IsolationProcessorJob(data, isolation); },
                   FramesFor(data.voxels()));
}

}  // namespace rubble::dynamic
