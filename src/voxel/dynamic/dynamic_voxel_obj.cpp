/*
 * Takes requests to destroy part of a voxel object and carries each one out over several frames.
 * AddDestruction vets a request and starts the Destruct routine, which waits for the destructor's
 * cells, starts the fragmenter and then erases those cells. OnFrame picks up the finished
 * fragments and spawns them. A new request is refused until both the routine and the fragmenter
 * are through, so the two workers serve one request at a time.
 */
#include "voxel/dynamic/dynamic_voxel_obj.h"

#include "engine/game.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/dynamic/voxel_manager.h"
#include "voxel/tags.h"

namespace rubble {

using namespace dynamic;

bool DynamicVoxelObj::AddDestruction(const DestructionData& data, FragmenterSettings fragmenterSettings) {
    // Asked again after the event, because a listener may have started another request or disabled
    // the object in the meantime.
    const auto ready = [&] {
        return live() && isValidObject() && destruction_->destructor && !destructionActive() && !fragmenterActive();
    };
    if (!ready() || !data.IsValidData()) return false;
    VoxDestructionEventArgs args{.DestructionDate = data};
    onVoxDestruction.Raise(*this, args);
    if (args.BlockDestruction || !ready()) return false;

    // Held until Destruct has erased the cells, so that no search for loose parts starts on a grid
    // about to change.
    LockIsolation(true);
    lastDestructionPoint = args.DestructionDate.start;
    destruction_->routine = Run(Destruct(args.DestructionDate, fragmenterSettings));
    return true;
}

bool DynamicVoxelObj::AddDestruction_Sphere(Vec3 position, float sphereRadius, FragmenterSettings) {
    return AddDestruction({DestructionType::Sphere, position, {}, sphereRadius});
}

bool DynamicVoxelObj::AddDestruction_Cube(Vec3 position, float cubeHalfExtends, FragmenterSettings) {
    return AddDestruction({DestructionType::Cube, position, {}, cubeHalfExtends});
}

bool DynamicVoxelObj::AddDestruction_Line(Vec3 start, Vec3 end, float radius, FragmenterSettings) {
    return AddDestruction({DestructionType::Line, start, end, radius});
}

void DynamicVoxelObj::ChangeColor(Color color) {
    if (voxelData()) data().SetPalette({color});
    // Logged on every recolouring on purpose: the line traces the colour tools.
    game().log().Info("ChangeBlockColor");
    // A mesh that is being built still has the old colour.
    RequestMesh();
    Create();
}

void DynamicVoxelObj::QuickSetup(Ref<VoxelManager> manager) {
    // Read before the base call, which may set the filter. An object that had one already keeps
    // its own settings.
    const bool bare = !targetFilter;
    IsolatedVoxelObj::QuickSetup(manager);
    if (manager && bare) dynamicSettings = manager->standardDynamicSettings;
}

void DynamicVoxelObj::OnEnable() {
    IsolatedVoxelObj::OnEnable();
    // Deactivating the object may have ended a request halfway.
    if (!destructionActive()) LockIsolation(false);
}

void DynamicVoxelObj::OnFrame() {
    IsolatedVoxelObj::OnFrame();
    if (fragmenterActive() && destruction_->fragmenter->IsFinished()) FinishFragmenting();
}

void DynamicVoxelObj::CreateJobs() {
    IsolatedVoxelObj::CreateJobs();
    // The destructor marks both as made; the fragmenter cannot, as it stays null in the mode that
    // only removes.
    if (destruction_->destructor) return;
    destruction_->destructor = std::make_unique<VoxelDestructor>(game().jobs());
    destruction_->fragmenter = MakeFragmenter(dynamicSettings->destructionMode, game().jobs(), game().random());
}

void DynamicVoxelObj::DisposeAll() {
    // Destruct holds a reference to the destructor, so it has to stop before the state that owns
    // it is replaced.
    destruction_->routine.Stop();
    destruction_ = State();
    IsolatedVoxelObj::DisposeAll();
}

bool DynamicVoxelObj::AssertVoxelObject() const {
    return Require(dynamicSettings != nullptr, "No dynamic Voxel object settings assigned!") &&
           IsolatedVoxelObj::AssertVoxelObject();
}

// Both parameters are values, because the coroutine outlives the call that starts it.
Routine DynamicVoxelObj::Destruct(DestructionData request, FragmenterSettings settings) {
    request.start = WorldToVoxel(request.start);
    request.end = WorldToVoxel(request.end);
    IDestructor& destructor = *destruction_->destructor;
    destructor.Prepare(data().voxels(), request);
    // Even the quickest worker takes a frame, so that a second request in this one is always refused.
    do {
        co_await NextFrame();
    } while (!destructor.isFinished());

    const std::vector<int> removed = destructor.GetData();
    if (TakesWholeObject(std::ssize(removed), settings)) {
        RequestDestruction();
        co_return;
    }
    // Must come before Erase: the jobs pass over cells that are empty in their copy of the data,
    // so afterwards nothing would fly off.
    if (destruction_->fragmenter)
        destruction_->fragmenter->StartFragmenting(data(), removed, *dynamicSettings, settings);
    data().Erase(removed);
    LockIsolation(false);
    if (!removed.empty()) {
        RequestMesh();
        RequestIsolation();
    }
    onVoxelsRemoved.Raise(removed);
}

bool DynamicVoxelObj::TakesWholeObject(int coveredCells, const FragmenterSettings& settings) const {
    if (dynamicSettings->destructionMode == DestructionMode::Remove) return activeVoxelCount() <= coveredCells;
    if (dynamicSettings->destructionMode != DestructionMode::SphereBasedFragments) return false;
    // In this mode a small remnant goes as a whole, without fragments. With a smallest radius of
    // 5, an object of 4 voxels goes when the shape covers 6 cells, but is fragmented as usual when
    // it covers 5.
    const int crumb = SettingsOr(settings, dynamicSettings->defaultSphereSettings).minSphereRadius;
    return activeVoxelCount() <= crumb && coveredCells > crumb;
}

void DynamicVoxelObj::FinishFragmenting() {
    // Taking the result also ends fragmenterActive(), which until now refused new requests and
    // held back the object's own destruction.
    Fragments fragments = destruction_->fragmenter->CreateFragments();
    if (destruction_->fragmenter->UseVoxelFragments()) {
        for (const LooseVoxel& voxel : fragments.voxels) SpawnVoxel(voxel);
    } else {
        for (Fragment& fragment : fragments.grids) SpawnFragment(std::move(fragment));
    }
}

void DynamicVoxelObj::SpawnFragment(Fragment fragment) {
    if (dynamicSettings->fragmentPrefab) {
        Object& spawned = SpawnAt(*dynamicSettings->fragmentPrefab, fragment.position);
        // A prefab that brings this component itself keeps the lifetime set there.
        spawned.GetOrAdd<DestroyFragmentAfterTime>();
        HandOver(std::move(fragment.data), spawned);
        onFragmentSpawned.Raise(spawned);
    }
    if (object().HasTag(tags::kBlock)) {
        // The cells were erased before, so this is the count after the blast. Without a counted
        // start, 30 voxels left are reported as 30 of 30.
        const int left = activeVoxelCount();
        onVoxsRemovedReturnCurActiveVoxs.Raise(left, startVoxelCount == 0 ? left : startVoxelCount);
    }
}

void DynamicVoxelObj::SpawnVoxel(const LooseVoxel& voxel) {
    if (!dynamicSettings->voxelPrefab) return;
    Object& spawned = SpawnAt(*dynamicSettings->voxelPrefab, voxel.position).SetLocalScale(GetSingleVoxelSize());
    if (const Ref<MeshRenderer> renderer = spawned.Get<MeshRenderer>()) renderer->tint = voxel.color;
    onFragmentSpawned.Raise(spawned);
}

void DestroyFragmentAfterTime::DestroyFragment() {
    if (const Ref<DynamicVoxelObj> voxels = Get<DynamicVoxelObj>()) {
        voxels->SetEnabled(false);
        voxels->Clear();
    }
    if (object().childCount() > 0) object().child(0).DestroyNow();
    object().SetActive(false);
}

void DestroyFragmentAfterTime::OnStart() {
    // With the default this falls between 0.5 and 2, so the pieces of one blast do not all vanish
    // together.
    After(game().random().Float(kShortestLife, time_to_destroy), &DestroyFragmentAfterTime::DestroyFragment);
}

}  // namespace rubble
