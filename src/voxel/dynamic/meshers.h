// Building an object's mesh in two steps on the workers: first its faces are found, then they are assembled.
#pragma once

#include <vector>

#include "engine/core/jobs.h"
#include "engine/render/mesh.h"
#include "voxel/dynamic/voxel_data.h"
#include "voxel/jobs/greedy_quads.h"

namespace rubble::dynamic {

/// After `Prepare` and once the faces are found, call either `CreateMeshInstantly`, or `StartBuildMesh` and in due
/// course `CompleteMeshBuilding`. A step that is called early waits for the one before.
class IVoxMesher {
public:
    virtual ~IVoxMesher() = default;

    /// The width of a voxel in the mesh.
    virtual float edge() const = 0;

    /// Works on a copy of `data`, which may change meanwhile.
    virtual void Prepare(const VoxelData& data) = 0;
    virtual bool IsGreedyJobFinished() const = 0;
    virtual SharedMesh CreateMeshInstantly() = 0;
    virtual void StartBuildMesh() = 0;
    virtual bool IsMeshJobFinished() const = 0;
    virtual SharedMesh CompleteMeshBuilding() = 0;
};

/// All of a greedy mesher but how its sweep is shared out.
class MesherBase : public IVoxMesher {
public:
    MesherBase(Jobs& jobs, float edge) : jobs_(jobs), edge_(edge) {}

    float edge() const override { return edge_; }
    void Prepare(const VoxelData& data) override;
    bool IsGreedyJobFinished() const override;
    SharedMesh CreateMeshInstantly() override;
    void StartBuildMesh() override;
    bool IsMeshJobFinished() const override { return meshJob.done(); }
    SharedMesh CompleteMeshBuilding() override { return isEmpty ? nullptr : GetMeshFromJob(); }

protected:
    using QuadList = std::vector<MeshQuad>;
    using GreedyMesherJob = Job<QuadList>;

    /// Starts the jobs whose quads, one list after another, make the mesh. Each job fills one of `lists`, which
    /// are as many as the mesher has jobs, or fewer on the first build.
    virtual std::vector<GreedyMesherJob> PrepareMesher(Jobs& jobs, const CellGrid& voxels,
                                                       std::vector<QuadList> lists) const = 0;

private:
    /// The mesh, and the lists that its quads came in, to be filled again by the next build.
    struct Built {
        SharedMesh mesh;
        std::vector<QuadList> faces;
    };

    /// What is left to do once the faces are found.
    struct MeshJob {
        std::vector<QuadList> faces;
        std::vector<Color> palette;
        float edge;

        Built operator()();
    };

    MeshJob TakeFaces();
    SharedMesh Keep(Built built);
    SharedMesh GetMeshFromJob() { return Keep(meshJob.Take()); }

    Jobs& jobs_;
    float edge_;
    /// Whether the grid has no cells, and so no mesh.
    bool isEmpty = false;
    std::vector<Color> palette_;
    std::vector<GreedyMesherJob> greedyJobs_;
    Job<Built> meshJob;
    /// The lists of the last build, kept so that a worker writes its quads into pages that are already mapped.
    std::vector<QuadList> spareLists_;
};

/// One job sweeps all three axes, cut into batches of slices that the workers take side by side.
class GreedyMesher final : public MesherBase {
public:
    using MesherBase::MesherBase;

private:
    std::vector<GreedyMesherJob> PrepareMesher(Jobs& jobs, const CellGrid& voxels,
                                               std::vector<QuadList> lists) const override;
};

/// Like `GreedyMesher`, which an axis a job would leave to the worker across x, the slowest.
class TripleGreedyMesher final : public MesherBase {
public:
    using MesherBase::MesherBase;

private:
    std::vector<GreedyMesherJob> PrepareMesher(Jobs& jobs, const CellGrid& voxels,
                                               std::vector<QuadList> lists) const override;
};

}  // namespace rubble::dynamic
