#pragma once

#include <memory>

#include "engine/scene/routine.h"
#include "voxel/classic/mesh_builder.h"

namespace rubble::classic {

struct Model;

/// Keeps a model's mesh and collider in step with its grid. Builds may overlap; an older one never replaces a newer.
class ModelMesh {
public:
    /// Where a mesh object starts out under its model.
    static inline const Vec3 kStartPosition{-0.5f, 0.5f, 0.5f};

    explicit ModelMesh(Model& model) : model_(model) {}

    /// Starts a build of the grid as it is now. A `builder` that already has that in hand saves the work.
    void Rebuild(std::shared_ptr<MeshBuilder> builder = nullptr);
    /// Rebuilds once the latest build has finished. It may outlive the model.
    Routine RebuildInTurn() const;
    /// Abandons the latest build.
    void QuitRecalculation() const { recalculationI.Stop(); }
    /// Starts the build that was owed when the model's object was switched off.
    void CatchUp();
    bool busy() const { return recalculationI.running(); }

private:
    Routine CreateVoxelMesh(std::shared_ptr<MeshBuilder> builder, int build);
    void Show(const GridForm& form);
    void ShowNothing();
    void Assign(const GridForm& form) const;
    void ProcessPivot(const Bounds& bounds);

    Model& model_;
    RoutineHandle recalculationI;
    int startedBuild_ = 0;
    int shownBuild_ = 0;
    int shownVoxelCount_ = 0;
    bool pivotSet = false;
};

}  // namespace rubble::classic
