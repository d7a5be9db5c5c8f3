#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "voxel/dynamic/collider_baker.h"
#include "voxel/dynamic/meshers.h"
#include "voxel/dynamic/settings.h"
#include "voxel/dynamic/voxel_data.h"

namespace rubble {

class MeshRenderer;
class VoxelManager;

/// Owns a grid of voxels, keeps a mesh and a collider in step with it, and removes itself when it is empty.
/// Its data comes from a `VoxDataProvider` on the same object, or from the object that it broke off.
///
/// In editor mode a call does all its work at once, leaves only the mesh and the collider, and removes nothing.
class VoxelObjBase : public Component {
public:
    enum class ScaleType {
        /// `objectScale` is the edge of one voxel.
        Voxel,
        /// It is the length of the grid's diagonal.
        Units,
    };

    /// Moves the mesh's object so that `pivotPlacement`, in 0..1 across the first mesh, lies on this object's origin.
    bool setPivot = true;
    Vec3 pivotPlacement{0.5f};
    ScaleType scaleType = ScaleType::Voxel;
    float objectScale = 1;
    /// On an unrotated child.
    Ref<MeshRenderer> targetFilter;
    /// A mesh collider or a box collider beside the mesh, or none.
    Ref<Collider> targetCollider;
    std::shared_ptr<const dynamic::MeshSettingsObj> meshSettings;

    /// Whether to keep the two counts below: of the data as it was assigned, and as it was last meshed.
    bool calculateVoxelCount = false;
    int startVoxelCount = 0;
    int currentVoxelCount = 0;

    /// The mesh is null when no voxel is left.
    Event<SharedMesh> onMeshGenerated;
    Event<dynamic::VoxelData> onVoxelDataLoaded;
    /// Raised just before it removes itself.
    Event<> onVoxelDestroy;

    /// Null while it has none.
    const dynamic::VoxelData* voxelData() const { return state_->voxelData ? &*state_->voxelData : nullptr; }
    int activeVoxelCount() const { return voxelData() ? voxelData()->GetActiveVoxelCount() : 0; }
    /// Whether it holds usable data and passed its checks.
    bool isValidObject() const { return state_->isValidObject; }
    float GetSingleVoxelSize() const;
    /// A random colour of its palette; white without one.
    Color GetColorFromVoxelData() const;
    /// Between the world and voxel space, where each cell is centred on its coordinates.
    Vec3 VoxelToWorld(Vec3 point) const;
    Vec3 WorldToVoxel(Vec3 point) const;

    /// Replaces its data. The call is ignored while a mesh is being built.
    void AssignVoxelData(std::optional<dynamic::VoxelData> data, bool editorMode = false);
    /// Checks the settings and starts a mesh, from which the pivot is placed anew.
    void Create(bool editorMode = false);
    /// Drops the data, the mesh and the collider's shape.
    void Clear();
    /// Gives a bare object its mesh child and the manager's standard settings.
    virtual void QuickSetup(Ref<VoxelManager> manager);
    /// Its body stays frozen until the collider of `source`, from which it was just cut, has made room for it.
    void BreakOffFrom(VoxelObjBase& source);

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { DisposeAll(); }

protected:
    virtual void CreateJobs();
    /// Drops the data and abandons all work on it.
    virtual void DisposeAll();
    /// Logs the first setting that is wrong.
    virtual bool AssertVoxelObject() const;
    virtual bool CanDestroyObject() const { return true; }

    /// Only while it has data.
    dynamic::VoxelData& data() { return *state_->voxelData; }
    /// Requests made while a mesh is being built add up to one more.
    void RequestMesh() { state_->meshRegenerationRequested = true; }
    void RequestDestruction() { state_->objectDestructionRequested = true; }
    /// Logs `problem` as an error unless `holds`.
    bool Require(bool holds, std::string_view problem) const;

private:
    /// All that belongs to one data set.
    struct State {
        std::optional<dynamic::VoxelData> voxelData;
        std::unique_ptr<dynamic::IVoxMesher> mesher;
        dynamic::ColliderBaker colliderBaker;
        RoutineHandle meshRoutine;
        /// What the mesh shows, and what the collider has the shape of.
        std::shared_ptr<dynamic::BuiltModel> cMesh;
        std::shared_ptr<dynamic::BuiltModel> baked;
        bool isValidObject = false;
        bool meshRegenerationRequested = false;
        bool colliderBakeRequested = false;
        bool objectDestructionRequested = false;
        bool bodyReleaseRequested = false;
    };

    bool meshRegenerationActive() const { return state_->meshRoutine.running(); }
    bool colliderBakeActive() const { return state_->colliderBaker.active(); }
    Routine GenerateMesh(bool editorMode);
    void SetMesh(std::shared_ptr<dynamic::BuiltModel> model, bool editorMode);
    void FitCollider(bool editorMode);
    void EmptyCollider();
    void AdvanceBake();
    bool IsInsideSource() const;
    void DestroyVoxObj();

    Native<State> state_;
    Native<bool> isCreated;
    bool pivotInit = false;
    Ref<VoxelObjBase> source_;
    /// How many voxels the source had left once this object was cut from it.
    int sourceRemainder_ = 0;
};

}  // namespace rubble
