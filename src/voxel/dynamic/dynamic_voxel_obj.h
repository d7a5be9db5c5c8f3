// The destructible object that weapons, blasts and builders talk to.
//
//     if (const auto target = hit.object->GetInParents<DynamicVoxelObj>()) target->AddDestruction_Sphere(hit.point, 3);
//
// A request is worked on over the next few frames: its cells are found and emptied, the voxels fly off as fragments,
// the mesh and the collider follow, and whatever has come loose falls.
#pragma once

#include "voxel/dynamic/destructor.h"
#include "voxel/dynamic/fragmenters.h"
#include "voxel/dynamic/isolated_voxel_obj.h"

namespace rubble {

/// Points are in the world, but radii and extents are counted in voxels. A request returns whether it was accepted:
/// one that is smaller than a voxel, or comes while another is being worked on, is dropped.
class DynamicVoxelObj : public IsolatedVoxelObj {
public:
    std::shared_ptr<const dynamic::DynSettings> dynamicSettings;
    /// Where the last accepted request began.
    Vec3 lastDestructionPoint;

    /// Raised before a request is accepted; a listener may block it.
    Event<DynamicVoxelObj&, dynamic::VoxDestructionEventArgs&> onVoxDestruction;
    /// With the cells that a request covered, also those that were empty already.
    Event<std::vector<int>> onVoxelsRemoved;
    /// With the voxels left and the voxels at the start. Only an object tagged "block" raises it, once for each
    /// fragment grid that it sheds; it needs `calculateVoxelCount` to know its start.
    Event<int, int> onVoxsRemovedReturnCurActiveVoxs;
    Event<Object&> onFragmentSpawned;

    bool AddDestruction(const dynamic::DestructionData& data, dynamic::FragmenterSettings fragmenterSettings = {});
    // These ignore the settings that they are given, and use the object's defaults.
    bool AddDestruction_Sphere(Vec3 position, float sphereRadius, dynamic::FragmenterSettings = {});
    bool AddDestruction_Cube(Vec3 position, float cubeHalfExtends, dynamic::FragmenterSettings = {});
    bool AddDestruction_Line(Vec3 start, Vec3 end, float radius, dynamic::FragmenterSettings = {});
    /// Whether a blast there is worth setting off. It always is, because it may reach other objects too.
    bool CheckIsVoxelsInArea(Vec3 /*start*/, Vec3 /*end*/, float /*radius*/, dynamic::FragmenterSettings = {}) const {
        return true;
    }

    /// Gives every voxel one colour.
    void ChangeColor(Color color);

    void QuickSetup(Ref<VoxelManager> manager) override;

    void OnEnable() override;
    void OnFrame() override;

protected:
    void CreateJobs() override;
    void DisposeAll() override;
    bool AssertVoxelObject() const override;
    bool CanDestroyObject() const override { return !fragmenterActive() && IsolatedVoxelObj::CanDestroyObject(); }

private:
    struct State {
        std::unique_ptr<dynamic::IDestructor> destructor;
        /// Null in the mode that only removes.
        std::unique_ptr<dynamic::IFragmenter> fragmenter;
        RoutineHandle routine;
    };

    bool destructionActive() const { return destruction_->routine.running(); }
    bool fragmenterActive() const { return destruction_->fragmenter && destruction_->fragmenter->active(); }
    Routine Destruct(dynamic::DestructionData request, dynamic::FragmenterSettings settings);
    bool TakesWholeObject(int coveredCells, const dynamic::FragmenterSettings& settings) const;
    void FinishFragmenting();
    void SpawnFragment(dynamic::Fragment fragment);
    void SpawnVoxel(const dynamic::LooseVoxel& voxel);

    Native<State> destruction_;
};

/// Hides a fragment after a random while, and frees all that it holds.
class DestroyFragmentAfterTime : public Component {
public:
    static constexpr float kShortestLife = 0.5f;

    /// The longest that it may last.
    float time_to_destroy = 2;

    void DestroyFragment();

    void OnStart() override;
};

}  // namespace rubble
