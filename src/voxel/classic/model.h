// The insides of a loaded `VoxelObject`: its grid, and a part for each thing that happens to it.
#pragma once

#include <optional>

#include "voxel/classic/model_body.h"
#include "voxel/classic/model_collapse.h"
#include "voxel/classic/model_debris.h"
#include "voxel/classic/model_fragments.h"
#include "voxel/classic/model_hits.h"
#include "voxel/classic/model_mesh.h"
#include "voxel/classic/voxel_object.h"

namespace rubble::classic {

struct Model {
    Model(VoxelObject& owner, VoxelData grid)
        : component(owner), data(std::move(grid)), initialVoxelCount(data.GetVoxelCount()) {
        if (component.isResetable) dataCopy = data;
    }
    Model(const Model&) = delete;

    /// Null if the component is gone or has not loaded.
    static Model* Of(const Ref<VoxelObject>& component) { return component ? component->model() : nullptr; }

    Game& game() const { return component.game(); }
    Object& object() const { return component.object(); }
    Object& meshObject() const { return *component.meshObject(); }

    /// Holds the settings and the events, and runs the parts' routines.
    VoxelObject& component;
    VoxelData data;
    std::optional<VoxelData> dataCopy;
    int initialVoxelCount;

    ModelBody body{*this};
    ModelMesh mesh{*this};
    ModelHits hits{*this};
    ModelDebris debris{*this};
    ModelFragments fragments{*this};
    ModelCollapse collapse{*this};
};

}  // namespace rubble::classic
