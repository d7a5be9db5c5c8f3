#include "voxel/dynamic/meshers.h"

#include <algorithm>

#include "voxel/dynamic/job_frames.h"
#include "voxel/jobs/quad_mesh.h"

namespace rubble::dynamic {

void MesherBase::Prepare(const VoxelData& data) {
    isEmpty = data.length() == IVec3(0);
    if (isEmpty) return;
    palette_.assign(data.palette().begin(), data.palette().end());
    greedyJobs_ = PrepareMesher(jobs_, data.voxels());
}

bool MesherBase::IsGreedyJobFinished() const { return std::ranges::all_of(greedyJobs_, &GreedyMesherJob::done); }

SharedMesh MesherBase::CreateMeshInstantly() { return TakeFaces()(); }

void MesherBase::StartBuildMesh() { meshJob = jobs_.Run(TakeFaces()); }

MesherBase::MeshJob MesherBase::TakeFaces() {
    MeshJob job{.palette = std::move(palette_), .edge = edge_};
    for (GreedyMesherJob& greedyJob : greedyJobs_) job.faces.push_back(greedyJob.Take());
    greedyJobs_.clear();
    return job;
}

SharedMesh MesherBase::MeshJob::operator()() const {
    std::vector<MeshQuad> quads;
    for (const std::vector<MeshQuad>& part : faces) quads.insert(quads.end(), part.begin(), part.end());
    return MeshOfQuads(quads, palette, {.edge = edge});
}

std::vector<MesherBase::GreedyMesherJob> GreedyMesher::PrepareMesher(Jobs& jobs, const CellGrid& voxels) const {
    std::vector<GreedyMesherJob> started;
    started.push_back(jobs.Run([voxels] { return GreedyQuads(voxels, SweepSplit::Slices); }, FramesFor(voxels)));
    return started;
}

std::vector<MesherBase::GreedyMesherJob> TripleGreedyMesher::PrepareMesher(Jobs& jobs, const CellGrid& voxels) const {
    std::vector<GreedyMesherJob> started;
    started.push_back(jobs.Run([voxels] { return GreedyQuads(voxels, SweepSplit::Slices); }, FramesFor(voxels)));
    return started;
}

}  // namespace rubble::dynamic
