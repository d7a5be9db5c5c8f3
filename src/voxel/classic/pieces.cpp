/*
 * Cuts voxels out of a model into grids of their own and turns the resulting forms into objects.
 * `PieceOf` yields a form and the corner where it belongs, and the two components hang that form
 * on their object as a rotated child with mesh and convex collider. A `VoxelStruct` is built once,
 * while a `VoxelFragment` can be hidden and put back repeatedly.
 */
#include "voxel/classic/pieces.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace classic {

Quat UprightRotation() { return Euler(-90, 0, 0); }

PieceVoxel PieceVoxelAt(const VoxelData& grid, int index) {
    return {grid.To3D(index), TruncateToBytes(grid.Blocks[index].color * 255)};
}

IVec3 GetMinV3I(const VoxelData& grid, std::span<const int> indices) {
    IVec3 least = grid.Size;
    for (const int index : indices) least = glm::min(least, grid.To3D(index));
    return least;
}

Piece PieceOf(std::span<const PieceVoxel> voxels) {
    // The box's upper end is exclusive, hence the `+ 1`. Voxels at (2, 3, 4) and (4, 3, 4) span
    // (2, 3, 4) to (5, 4, 5), so the piece's grid is 3 by 1 by 1 and they land in its x cells 0
    // and 2.
    CellBox box;
    for (const PieceVoxel& voxel : voxels) box.Add({voxel.position, voxel.position + 1});
    VoxelData grid(box.size());
    for (const PieceVoxel& voxel : voxels) {
        grid.Blocks.Set(voxel.position - box.min, grid.Blocks.CellOf(Color::FromBytes(voxel.color)));
    }
    return {box.min, FormOf(grid)};
}

Piece PieceOf(const VoxelData& grid, const CellGroup& group) {
    // The copied cells are indices into the model's colours, so the colour list must come along
    // unchanged.
    return {group.box.min, FormOf(VoxelData(VoxelBlocks(CopyGroup(grid.GetVoxels(), group), grid.Blocks.colors())))};
}

}  // namespace classic

namespace {

void AddMeshChild(Object& piece, const classic::GridForm& form, const Material& material) {
    Object& child = piece.AddChild("VoxelModel 1").SetLocalRotation(classic::UprightRotation());
    child.Add<MeshRenderer>(form.mesh, material);
    child.Add<MeshCollider>(form.shape, /*convex=*/true);
}

}  // namespace

void VoxelStruct::BuildObject(const classic::GridForm& form, const Material& material, Ref<VoxelObject> origin) {
    if (form.voxelCount == 0) return object().Destroy();
    AddMeshChild(object(), form, material);
    voxOrigin = origin;
    if (!origin) RemoveNow();
}

void VoxelFragment::BuildObject(const classic::GridForm& form, std::vector<int> indices, const Material& material,
                                VoxelObject& origin) {
    if (form.voxelCount == 0) {
        game().log().Error("Meshbuilder returned invalid fragment Mesh!");
        return object().Destroy();
    }
    fragment = std::move(indices);
    voxOrigin = origin;
    // Must be read before `ResetFrag`, which writes the position back from this field.
    startPosition = object().localPosition();
    ResetFrag();
    AddMeshChild(object(), form, material);
}

void VoxelFragment::StartCountUntilDestroy() {
    constexpr float kShortestLife = 5, kLongestLife = 10;
    After(game().random().Float(kShortestLife, kLongestLife), &VoxelFragment::DestroyFrag);
}

void VoxelFragment::ResetFrag() {
    // A pending `DestroyFrag` would otherwise hide the fragment after a later release.
    CancelCalls();
    // The inverse cancels the mesh child's own rotation: +90 and then -90 degrees about x leave
    // the mesh aligned with the fragment's parent.
    object().SetActive(false).SetLocalPose(startPosition, Inverse(classic::UprightRotation()), Vec3(1));
    if (const Ref<Body> body = Get<Body>()) body->SetVelocity({}).SetAngularVelocity({});
}

}  // namespace rubble
