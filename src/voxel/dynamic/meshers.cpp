/*
 * Turns a voxel grid into a mesh in two stages that hand their buffers on to each other. `Prepare`
 * copies the palette and starts the sweep; `TakeFaces` then collects the quads and the palette
 * into a `MeshJob`, which runs either on the calling thread or on a worker. `Keep` parts the
 * result, giving the mesh to the caller and the quad lists back to `spareLists_` for the next
 * `Prepare`.
 */
#include "voxel/dynamic/meshers.h"

#include <algorithm>

#include "voxel/dynamic/job_frames.h"
#include "voxel/jobs/quad_mesh.h"

namespace rubble::dynamic {

void MesherBase::Prepare(const VoxelData& data) {
    isEmpty = data.length() == IVec3(0);
    if (isEmpty) return;
    palette_.assign(data.palette().begin(), data.palette().end());
    greedyJobs_ = PrepareMesher(jobs_, data.voxels(), std::move(spareLists_));
    spareLists_.clear();
}

// True as well when the list is empty, as it is before the first `Prepare` and after `TakeFaces`.
bool MesherBase::IsGreedyJobFinished() const { return std::ranges::all_of(greedyJobs_, &GreedyMesherJob::done); }

// The first pair of parentheses collects the job, the second runs it here on the calling thread.
SharedMesh MesherBase::CreateMeshInstantly() { return Keep(TakeFaces()()); }

void MesherBase::StartBuildMesh() { meshJob = jobs_.Run(TakeFaces()); }

MesherBase::MeshJob MesherBase::TakeFaces() {
    MeshJob job{.palette = std::move(palette_), .edge = edge_};
    for (GreedyMesherJob& greedyJob : greedyJobs_) job.faces.push_back(greedyJob.Take());
    greedyJobs_.clear();
    return job;
}

SharedMesh MesherBase::Keep(Built built) {
    spareLists_ = std::move(built.faces);
    return std::move(built.mesh);
}

MesherBase::Built MesherBase::MeshJob::operator()() {
    // Braced initialisers are evaluated from left to right, so the mesh is built from `faces`
    // before they are moved out. The two must keep this order.
    return {MeshOfQuads(faces, palette, {.edge = edge}), std::move(faces)};
}

namespace {

/// The list of the last build's job `index`, or a new one.
std::vector<MeshQuad> TakeList(std::vector<std::vector<MeshQuad>>& lists, std::size_t index) {
    return index < lists.size() ? std::move(lists[index]) : std::vector<MeshQuad>{};
}

/// One job that sweeps the whole grid in slices across the workers, into the list of the last build.
std::vector<Job<std::vector<MeshQuad>>> SlicedSweep(Jobs& jobs, const CellGrid& voxels,
                                                    std::vector<std::vector<MeshQuad>> lists) {
    std::vector<Job<std::vector<MeshQuad>>> started;
    // The job holds its own copy of the grid, and is `mutable` so that the list can be moved out
    // again. By `FramesFor`, a 128-cube is due after 1 frame and a 256-cube, with 16,777,216
    // cells, after 1 + 3 = 4.
    started.push_back(jobs.Run(
        [voxels, quads = TakeList(lists, 0)]() mutable {
            GreedyQuads(voxels, quads, SweepSplit::Slices);
            return std::move(quads);
        },
        FramesFor(voxels)));
    return started;
}

}  // namespace

std::vector<MesherBase::GreedyMesherJob> GreedyMesher::PrepareMesher(Jobs& jobs, const CellGrid& voxels,
                                                                     std::vector<QuadList> lists) const {
    return SlicedSweep(jobs, voxels, std::move(lists));
}

std::vector<MesherBase::GreedyMesherJob> TripleGreedyMesher::PrepareMesher(Jobs& jobs, const CellGrid& voxels,
                                                                           std::vector<QuadList> lists) const {
    return SlicedSweep(jobs, voxels, std::move(lists));
}

}  // namespace rubble::dynamic
