/*
 * Cuts loose parts out of a voxel object and turns them into objects of their own. A request just
 * sets a flag; OnFrame starts the search when none is under way and no lock is held, and later
 * collects the results. FinishIsolation erases the loose parts and passes them to the processor,
 * if there is one, and FinishFragmentProcessing spawns an object for each that is large enough. A
 * subclass can hold the lock while it changes the voxels.
 */
#include "voxel/dynamic/isolated_voxel_obj.h"

#include "engine/game.h"
#include "voxel/dynamic/voxel_manager.h"

namespace rubble {

using namespace dynamic;

void IsolatedVoxelObj::QuickSetup(Ref<VoxelManager> manager) {
    const bool bare = !targetFilter;
    VoxelObjBase::QuickSetup(manager);
    if (!manager || !bare) return;
    isoSettings = manager->standardIsolationSettings;
    fragmentParent = manager->fragmentParent;
}

void IsolatedVoxelObj::OnStart() {
    VoxelObjBase::OnStart();
    if (isValidObject() && isoSettings && isoSettings->runIsolationOnStart) RequestIsolation();
}

void IsolatedVoxelObj::OnFrame() {
    VoxelObjBase::OnFrame();
    State& state = *isolation_;
    if (!isValidObject() || !state.isolator) return;
    // A request that cannot start yet stays set, so several made meanwhile end in one search, on
    // the voxels as they are then.
    if (state.isolatorRequested && !isolating() && !state.lockIsolatorRun) {
        state.isolatorRequested = false;
        state.isolator->Begin(data());
    }
    if (state.isolator->IsFinished()) FinishIsolation();
    if (state.isolationProcessor && state.isolationProcessor->ProcessorCompleted()) FinishFragmentProcessing();
}

void IsolatedVoxelObj::CreateJobs() {
    VoxelObjBase::CreateJobs();
    const IsolationMode mode = isoSettings->isolationMode;
    State& state = *isolation_;
    if (mode != IsolationMode::None && !state.isolator) {
        state.isolator = std::make_unique<CCL_Isolator>(game().jobs(), isolationOrigin);
    }
    // Without a processor the loose parts are still erased, but no objects come of them.
    if (mode == IsolationMode::Fragment && !state.isolationProcessor) state.isolationProcessor.emplace(game().jobs());
}

void IsolatedVoxelObj::DisposeAll() {
    isolation_ = State();
    VoxelObjBase::DisposeAll();
}

bool IsolatedVoxelObj::AssertVoxelObject() const {
    return Require(isoSettings != nullptr, "No isolation settings assigned!") && VoxelObjBase::AssertVoxelObject();
}

void IsolatedVoxelObj::RequestIsolation() { isolation_->isolatorRequested = true; }

void IsolatedVoxelObj::LockIsolation(bool locked) {
    isolation_->lockIsolatorRun = isolation_->lockIsolatorRebuild = locked;
    // Locking leaves the debt alone; unlocking pays it once and clears it.
    if (!locked && std::exchange(isolation_->rebuildOwed, false)) RequestMesh();
}

Object& IsolatedVoxelObj::SpawnAt(const Object& prefab, IVec3 position) const {
    return prefab.Copy(VoxelToWorld(position), object().rotation(), fragmentParent);
}

void IsolatedVoxelObj::HandOver(VoxelData fragment, Object& spawned) {
    const Ref<VoxelObjBase> target = spawned.Get<VoxelObjBase>();
    if (!target) return;
    // Scale and parent come before the voxels, so that they are in place when AssignVoxelData
    // runs.
    target->scaleType = ScaleType::Voxel;
    target->objectScale = GetSingleVoxelSize();
    // A fragment that breaks again puts its own pieces under the same parent.
    if (const Ref<IsolatedVoxelObj> isolated = target.As<IsolatedVoxelObj>()) isolated->fragmentParent = fragmentParent;
    target->BreakOffFrom(*this);
    target->AssignVoxelData(std::move(fragment));
}

bool IsolatedVoxelObj::isolatorActive() const { return isolation_->isolator && isolation_->isolator->active(); }

bool IsolatedVoxelObj::isolationProcessorActive() const {
    return isolation_->isolationProcessor && isolation_->isolationProcessor->active();
}

void IsolatedVoxelObj::FinishIsolation() {
    Isolation isolation = isolation_->isolator->GetResults();
    if (!isolation.looseParts.empty()) {
        VoxelOverride(data(), isolation);
        // Under a lock the voxels are about to change again, so waiting can save building a mesh
        // that would soon be outdated.
        isolation_->rebuildOwed = isolation_->lockIsolatorRebuild;
        if (!isolation_->rebuildOwed) RequestMesh();
    }
    // Labels walks the whole grid, so it is called only for a listener, and before the isolation
    // is moved away below.
    if (!onIsolationDataReturned.empty()) onIsolationDataReturned.Raise(isolation.Labels());
    if (isolation_->isolationProcessor && !isolation.looseParts.empty()) {
        isolation_->isolationProcessor->ProcessIsolationData(data(), std::move(isolation));
    }
}

void IsolatedVoxelObj::FinishFragmentProcessing() {
    for (Fragment& fragment : isolation_->isolationProcessor->CreateFragments()) {
        const Ref<Object> prefab = isoSettings->isolationFragmentPrefab;
        // A part skipped here has left the model already, so it simply vanishes.
        if (!prefab || !fragment.data.ActiveCountLarger(isoSettings->minVoxelCount)) continue;
        Object& spawned = SpawnAt(*prefab, fragment.position);
        if (const Ref<VoxelObjBase> target = spawned.Get<VoxelObjBase>()) target->setPivot = false;
        HandOver(std::move(fragment.data), spawned);
        onIsolationFragmentCreated.Raise(spawned);
    }
}

}  // namespace rubble
