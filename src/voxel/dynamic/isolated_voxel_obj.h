#pragma once

#include "voxel/dynamic/isolation.h"
#include "voxel/dynamic/voxel_obj_base.h"

namespace rubble {

/// A voxel object that sheds the parts which no longer hang together with its anchored face.
class IsolatedVoxelObj : public VoxelObjBase {
public:
    std::shared_ptr<const dynamic::IsoSettings> isoSettings;
    /// A model that does not touch this face of its grid comes loose as a whole.
    dynamic::IsolationOrigin isolationOrigin = dynamic::IsolationOrigin::YNeg;
    /// Where the objects that it sheds go; none makes them roots.
    Ref<Object> fragmentParent;

    Event<Object&> onIsolationFragmentCreated;
    /// With the labels of `Isolation::Labels`.
    Event<std::vector<std::uint16_t>> onIsolationDataReturned;

    void QuickSetup(Ref<VoxelManager> manager) override;

    void OnStart() override;
    void OnFrame() override;

protected:
    void CreateJobs() override;
    void DisposeAll() override;
    bool AssertVoxelObject() const override;
    bool CanDestroyObject() const override { return !isolating(); }

    void RequestIsolation();
    /// While it is locked no search begins, and one that ends leaves the new mesh until the unlocking.
    void LockIsolation(bool locked);
    /// A copy of `prefab` with its origin on the cell at `position`, turned as this object is.
    Object& SpawnAt(const Object& prefab, IVec3 position) const;
    /// Gives a spawned object the voxels of a fragment, at this object's voxel size.
    void HandOver(dynamic::VoxelData fragment, Object& spawned);

private:
    struct State {
        std::unique_ptr<dynamic::IVoxIsolation> isolator;
        std::optional<dynamic::IsolationProcessor> isolationProcessor;
        bool isolatorRequested = false;
        bool lockIsolatorRun = false;
        bool lockIsolatorRebuild = false;
        /// A search ended while that was set.
        bool rebuildOwed = false;
    };

    bool isolatorActive() const;
    bool isolationProcessorActive() const;
    bool isolating() const { return isolatorActive() || isolationProcessorActive(); }
    void FinishIsolation();
    void FinishFragmentProcessing();

    Native<State> isolation_;
};

}  // namespace rubble
