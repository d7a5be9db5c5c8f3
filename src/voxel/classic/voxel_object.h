#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "voxel/classic/model_settings.h"
#include "voxel/classic/voxel_data.h"

namespace rubble {

class MeshRenderer;
struct VoxFile;

namespace classic {
struct FragmentCache;
class MeshBuilder;
struct Model;
}  // namespace classic

/// A destructible model of the classic engine. When it starts it reads `path` and makes its first child, which
/// carries the mesh, the collider and the body; so a weapon finds the model with `GetInParents` from what it hit.
///
///     model.AddDestruction(0.7f, hit.point, hit.normal);   // about 21 voxels
///
/// Until it has loaded, it has no voxels and ignores hits. The copy of a loaded model loads afresh.
class VoxelObject : public Component, public classic::ModelSettings {
public:
    /// As a reach, stands for the model's `maxVoxelDistance`.
    static constexpr float kDefaultReach = -1;

    /// After a hit: its point and strength.
    Event<Vec3, float> onDestruction;
    /// The same, with the share of the loaded voxels that is gone.
    Event<Vec3, float, float> onDestructionPercentage;
    /// When a remesh finds no voxel left.
    Event<> onFullyDestructed;
    /// After every new mesh.
    Event<> onModelRuntimeCreated;

    const classic::VoxelData& data() const;
    /// The child that carries the mesh; its space is the voxel space. None until the model has loaded.
    Ref<Object> meshObject() const;
    /// Whether no hit, remesh or collapse is under way.
    bool settled() const;

    // Damage. Points and normals are in the world, and `overrideMax` is the reach in voxels.

    /// A hit, whether the model is `destructible` or not.
    void ComputeCollision(float relativeVel, Vec3 point, Vec3 normal, float overrideMax = kDefaultReach);
    /// A hit, if the model is `destructible`.
    void AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax = kDefaultReach);
    /// The same at a contact, as strong as its speed or as `force`, times the scale.
    void OnVoxelCollision(const Contact& collision, float _collisionScale);
    void OnVoxelCollision(float force, const Contact& collision, float _collisionScale);
    /// Whether such a hit would find a voxel.
    bool VoxelInArea(float relativeVel, Vec3 point, Vec3 normal, float overrideMax = kDefaultReach) const;
    /// Makes the next hit silent.
    void TurnOffTheSoundOfDestruct() { turnOffTheSound = true; }
    /// Brings back the loaded voxels of a model that `isResetable`.
    void ResetModel(bool removeFragments);

    // Nanites and colour. Any component may run these routines; they end when the model is gone.

    /// Eats the model from a point in voxel space, and then destroys its object.
    Routine DeleteModelStepByStep(Vec3 point);
    /// Eats what is left in grid order, and then destroys its object.
    Routine DeleteTheRestOfTheModelAfterNanites();
    /// Paints a model that is tagged as one of the three kinds of block.
    void ChangeColorOfBlock(Color color);
    /// Remeshes once the remesh under way has finished. A "car_block" has no mesh until this has run.
    Routine ChangeColorInASchedule();

    // Loading by hand

    /// Makes this the model of a grid, such as one from `VoxToVoxelData`.
    void BuildModel(classic::VoxelData grid, int modelIndex = 0);
    /// Cuts the loaded grid as its fragment list file says, or at random if it has none.
    void PrecalculateFragments(int modelIndex);
    /// Reads a file among the assets a frame from now. A failure is logged, and `callback` is then not called.
    Routine LoadAsset(std::string assetPath, std::function<void(const VoxFile&)> callback);

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    friend struct classic::Model;

    VoxelObject& AddSibling(int modelIndex) const;
    /// Copies of an untouched grid from the files share its first mesh and its fragments.
    void Build(classic::VoxelData grid, int modelIndex, std::shared_ptr<classic::MeshBuilder> firstMesh,
               classic::FragmentCache* fragments);
    void MakeMeshObject(int modelIndex);
    void FinishModel(std::shared_ptr<classic::MeshBuilder> firstMesh);
    /// Abandons every hit, build and search that is under way.
    void ForceJobDispose();
    classic::Model* model() const { return model_->get(); }

    bool turnOffTheSound = false;
    Ref<MeshRenderer> meshFiler;
    Native<std::shared_ptr<classic::Model>> model_;
};

}  // namespace rubble
