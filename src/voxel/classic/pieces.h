// Pieces: voxels that have left a model, or are ready to, as objects of their own.
#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "voxel/classic/mesh_builder.h"

namespace rubble {

class VoxelObject;

namespace classic {

/// Stands a z-up grid upright. Every mesh object has this local rotation.
Quat UprightRotation();

/// A voxel on its way from a model to a piece.
struct PieceVoxel {
    IVec3 position;
    Color32 color;
};

PieceVoxel PieceVoxelAt(const VoxelData& grid, int index);

/// The least x, y and z among cells of a grid, or its size if there are none.
IVec3 GetMinV3I(const VoxelData& grid, std::span<const int> indices);

struct Piece {
    /// The cell of the model at which the piece's own grid begins.
    IVec3 corner;
    GridForm form;
};

/// `voxels` must not be empty.
Piece PieceOf(std::span<const PieceVoxel> voxels);
/// Those voxels of the group that are still active.
Piece PieceOf(const VoxelData& grid, const CellGroup& group);

}  // namespace classic

/// A loose piece: debris, or a part that has collapsed.
class VoxelStruct : public Component {
public:
    Ref<VoxelObject> voxOrigin;

    /// Gives the object its mesh and collider, or destroys it if the form is empty. The component stays only if
    /// there is an origin to remember.
    void BuildObject(const classic::GridForm& form, const Material& material, Ref<VoxelObject> origin);
};

/// A pre-calculated fragment, which waits hidden inside its model until a hit releases it.
class VoxelFragment : public Component {
public:
    Ref<VoxelObject> voxOrigin;
    /// The model's cells that it stands for.
    std::vector<int> fragment;

    /// Gives the object, which is in its place in the model, its mesh and collider, and hides it. An empty form is an
    /// error, which costs the object.
    void BuildObject(const classic::GridForm& form, std::vector<int> indices, const Material& material,
                     VoxelObject& origin);
    /// Hides it where it lies, some seconds from now.
    void StartCountUntilDestroy();
    /// Hides it and puts it back in its place under its parent.
    void ResetFrag();

private:
    void DestroyFrag() { object().SetActive(false); }

    /// In voxel space, so that it holds wherever the model has gone.
    Vec3 startPosition;
};

}  // namespace rubble
