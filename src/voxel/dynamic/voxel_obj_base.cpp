/*
 * Takes a voxel object from its data to a mesh, then to a collider, and at last to a body that may
 * move. `AssignVoxelData` stores the data and requests a mesh; `OnFrame` answers requests by
 * running `GenerateMesh`, whose result `SetMesh` shows and passes on to the collider, and
 * `AdvanceBake` follows a threaded bake to its end. Progress is kept as flags and jobs in
 * `state_`, which `DisposeAll` replaces as a whole. Data without voxels gives a null mesh, which
 * leads to `DestroyVoxObj` in a later frame.
 */
#include "voxel/dynamic/voxel_obj_base.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/dynamic/voxel_manager.h"
#include "voxel/jobs/grid_shape.h"

namespace rubble {

using namespace dynamic;

float VoxelObjBase::GetSingleVoxelSize() const {
    if (scaleType == ScaleType::Voxel || !voxelData()) return objectScale;
    // Here `objectScale` is the length of the grid's diagonal. A grid of (2, 3, 6) has a diagonal
    // of 7, so a scale of 14 makes voxels of size 2. The lower bound of 1 avoids a division by
    // zero for a grid without cells.
    return objectScale / std::max(1.0f, Length(Vec3(voxelData()->length())));
}

Color VoxelObjBase::GetColorFromVoxelData() const {
    // Picks from the whole palette, whether or not a remaining voxel still has that colour.
    return voxelData() && !voxelData()->palette().empty() ? game().random().Pick(voxelData()->palette()) : kWhite;
}

Vec3 VoxelObjBase::VoxelToWorld(Vec3 point) const {
    // Goes through the target filter's object rather than this one, so that the offset set for the
    // pivot is included.
    return targetFilter->object().PointToWorld(point * GetSingleVoxelSize());
}

Vec3 VoxelObjBase::WorldToVoxel(Vec3 point) const {
    return targetFilter->object().PointToLocal(point) / GetSingleVoxelSize();
}

void VoxelObjBase::AssignVoxelData(std::optional<VoxelData> data, bool editorMode) {
    // While a mesh is being generated the call has no effect: the data is not taken and the event
    // is not raised.
    if (meshRegenerationActive()) return;
    DisposeAll();
    if (!Require(data.has_value(), "AssignVoxelData without valid voxeldata called!")) return;

    // `Create` ends with `DisposeAll` in editor mode, which drops the stored data, so the event
    // needs a copy of its own.
    const VoxelData loaded = *data;
    state_->voxelData = std::move(data);
    if (calculateVoxelCount) startVoxelCount = currentVoxelCount = activeVoxelCount();
    state_->isValidObject = true;
    RequestMesh();
    if (!*isCreated) {
        Create(editorMode);
    } else if (!editorMode) {
        // `DisposeAll` has dropped the mesher. A new one takes the voxel size of the new data, and
        // the next `OnFrame` starts the requested mesh.
        CreateJobs();
    }
    onVoxelDataLoaded.Raise(loaded);
}

void VoxelObjBase::Create(bool editorMode) {
    if (!live()) return;
    if (!AssertVoxelObject()) {
        state_->isValidObject = false;
        return;
    }
    pivotInit = false;
    if (!voxelData()) return game().log().Info("Trying to create a voxel object without a voxelData");
    // Has to come before `GenerateMesh`, which dereferences the mesher.
    CreateJobs();
    if (!meshRegenerationActive()) state_->meshRoutine = Run(GenerateMesh(editorMode));
    // In editor mode `GenerateMesh` meets no `co_await`, so nothing is left waiting on the state.
    // The mesh and the collider's shape live on in their components.
    if (editorMode) DisposeAll();
    isCreated = true;
}

void VoxelObjBase::Clear() {
    if (targetFilter) targetFilter->mesh = nullptr;
    // Needed beside `DisposeAll`, which resets the state but does not touch the collider
    // component.
    EmptyCollider();
    isCreated = false;
    DisposeAll();
}

void VoxelObjBase::QuickSetup(Ref<VoxelManager> manager) {
    if (!manager) return game().log().Warning("Add a Voxel Manager to the scene, if you want to use quick setup");
    if (targetFilter) return game().log().Info("Can not create a new target Filter, already exists!");

    Object& child = object().AddChild("Voxel Mesh");
    targetFilter = child.Add<MeshRenderer>(nullptr, manager->standardMaterial);
    targetFilter->shadowCasting = ShadowCasting::TwoSided;
    if (manager->standardCollider != ColliderType::None) {
        targetCollider = child.Add<MeshCollider>(nullptr, manager->standardCollider == ColliderType::Convex);
    }
    meshSettings = manager->standardMeshSettings;
}

void VoxelObjBase::BreakOffFrom(VoxelObjBase& source) {
    source_ = source;
    // Expects the source to have lost this piece already, since `IsInsideSource` takes the number
    // as what the source holds without it.
    sourceRemainder_ = source.activeVoxelCount();
}

void VoxelObjBase::OnEnable() {
    // Deactivating the object ends its routines, so the mesh may be behind.
    if (isValidObject()) RequestMesh();
}

void VoxelObjBase::OnStart() {
    const Ref<MeshCollider> collider = targetCollider.As<MeshCollider>();
    // Without a shape the body would have nothing to collide with. `AdvanceBake` lets it go again
    // once the bake is done.
    const bool waitsForBake = meshSettings && meshSettings->freezeRbWhileBaking &&
                              meshSettings->useThreadedCollisionBaking && collider && !collider->shape();
    if (const Ref<Body> body = Get<Body>(); body && waitsForBake) body->SetKinematic(true);
    if (object().childCount() > 0) object().child(0).SetTag(object().tag());
}

void VoxelObjBase::OnFrame() {
    if (state_->objectDestructionRequested && CanDestroyObject()) DestroyVoxObj();
    // Data that came while the component was switched off has not been checked yet.
    if (isValidObject() && !state_->mesher) Create();
    if (!isValidObject()) return;

    // A request made while a mesh is under way stays set until the routine ends, so several
    // changes in between lead to a single rebuild.
    if (state_->meshRegenerationRequested && !meshRegenerationActive()) {
        state_->meshRoutine = Run(GenerateMesh(false));
    }
    AdvanceBake();
}

void VoxelObjBase::CreateJobs() {
    // The mesher keeps the voxel size it was made with, and its spare lists, until `DisposeAll`
    // drops it.
    if (state_->mesher) return;
    if (meshSettings->mesherType == MeshCalculationType::Parallel3) {
        state_->mesher = std::make_unique<TripleGreedyMesher>(game().jobs(), GetSingleVoxelSize());
    } else {
        state_->mesher = std::make_unique<GreedyMesher>(game().jobs(), GetSingleVoxelSize());
    }
}

void VoxelObjBase::DisposeAll() {
    // `GenerateMesh` holds a reference to the mesher in `state_`, so it must be stopped before the
    // state is replaced.
    state_->meshRoutine.Stop();
    state_ = State();
}

bool VoxelObjBase::AssertVoxelObject() const {
    // The chain stops at the first problem, so just one is logged, and the last check can rely on
    // `targetFilter` being set.
    return Require(GetSingleVoxelSize() != 0, "Object scale can not be zero!") &&
           Require(static_cast<bool>(targetFilter), "Target filter is null!") &&
           Require(meshSettings != nullptr, "Mesh settings not assigned!") &&
           Require(!setPivot || &targetFilter->object() != &object(),
                   "If setPivot is enabled the targetFilter needs to be on a child of the object!");
}

bool VoxelObjBase::Require(bool holds, std::string_view problem) const {
    if (!holds) game().log().Write(Severity::Error, problem);
    return holds;
}

Routine VoxelObjBase::GenerateMesh(bool editorMode) {
    // Cleared before the first wait, so that a change made during the waits asks for another round
    // instead of being lost.
    state_->meshRegenerationRequested = false;
    if (calculateVoxelCount) currentVoxelCount = activeVoxelCount();
    IVoxMesher& mesher = *state_->mesher;
    // Held across the waits: if the data changes meanwhile it gets new builds, and this mesh still
    // lands with the cells it was made from.
    const std::shared_ptr<BuiltModel> model = data().Built(mesher.edge());

    // Skipped when a copy in the same state already has a mesh, and when there are no voxels,
    // which leaves the mesh null for `SetMesh`.
    if (!model->mesh && !data().IsEmpty()) {
        mesher.Prepare(data());
        while (!editorMode && !mesher.IsGreedyJobFinished()) co_await NextFrame();
        SharedMesh mesh;
        if (meshSettings->meshConstructionJob && !editorMode) {
            mesher.StartBuildMesh();
            while (!mesher.IsMeshJobFinished()) co_await NextFrame();
            mesh = mesher.CompleteMeshBuilding();
            co_await NextFrame();
        } else {
            mesh = mesher.CreateMeshInstantly();
        }
        // Another copy of the model may have finished first, and then all share its mesh.
        if (!model->mesh) model->mesh = std::move(mesh);
    }
    SetMesh(model, editorMode);
}

void VoxelObjBase::SetMesh(std::shared_ptr<BuiltModel> model, bool editorMode) {
    // Copied first, because `model` is moved away in the next line.
    const SharedMesh mesh = model->mesh;
    state_->cMesh = std::move(model);
    targetFilter->mesh = mesh;
    // The exchange lets only the first call after `Create` place the pivot, so the object does not
    // shift as it loses voxels. With bounds from (0, 0, 0), a size of (4, 2, 4) and a placement of
    // one half on each axis, the local position becomes (-2, -1, -2).
    if (!std::exchange(pivotInit, true) && setPivot && mesh) {
        targetFilter->object().SetLocalPosition(-(mesh->bounds().min + mesh->bounds().size() * pivotPlacement));
    }
    if (mesh) {
        FitCollider(editorMode);
    } else {
        EmptyCollider();
        // Just a request: `OnFrame` carries it out once `CanDestroyObject` agrees.
        if (!editorMode) RequestDestruction();
    }
    onMeshGenerated.Raise(mesh);
}

void VoxelObjBase::FitCollider(bool editorMode) {
    BuiltModel& model = *state_->cMesh;
    const Ref<MeshCollider> meshCollider = targetCollider.As<MeshCollider>();
    if (meshCollider && meshSettings->useThreadedCollisionBaking && !editorMode) {
        // `AdvanceBake` picks this up. Until the bake is finished the collider keeps its former
        // shape and `baked` still names the former cells.
        state_->colliderBakeRequested = true;
        return;
    }
    if (meshCollider) {
        // Stored in the shared model, so that copies in the same state need not make the shape
        // again.
        if (!model.shape) model.shape = ShapeOfGrid(model.cells, {.edge = model.edge});
        meshCollider->SetShape(model.shape);
    } else if (const Ref<BoxCollider> box = targetCollider.As<BoxCollider>()) {
        box->SetCenter(model.mesh->bounds().center()).SetSize(model.mesh->bounds().size());
    }
    state_->baked = state_->cMesh;
}

void VoxelObjBase::EmptyCollider() {
    if (const Ref<MeshCollider> meshCollider = targetCollider.As<MeshCollider>()) meshCollider->SetShape(nullptr);
    if (const Ref<BoxCollider> box = targetCollider.As<BoxCollider>()) box->SetSize({});
    // Replacing the baker keeps a bake still under way from bringing back a shape for voxels that
    // are gone.
    state_->colliderBaker = {};
    state_->colliderBakeRequested = false;
    state_->baked = nullptr;
}

void VoxelObjBase::AdvanceBake() {
    ColliderBaker& baker = state_->colliderBaker;
    // One bake at a time. A request that comes during a bake waits, and then takes whatever
    // `cMesh` is newest.
    if (state_->colliderBakeRequested && !colliderBakeActive()) {
        state_->colliderBakeRequested = false;
        baker.BakeCollider(game().jobs(), targetCollider.As<MeshCollider>(), state_->cMesh);
    }
    if (colliderBakeActive() && baker.isCompleted()) {
        state_->baked = baker.FinishBaking();
        state_->bodyReleaseRequested = meshSettings->freezeRbWhileBaking;
    }
    // The flag stays set while the source's collider still covers this piece, so the test is
    // repeated in later frames. Releasing the body earlier would leave it overlapping that
    // collider. Pushes held by `DestructionForce` wait for the same release.
    if (state_->bodyReleaseRequested && !IsInsideSource()) {
        state_->bodyReleaseRequested = false;
        source_ = nullptr;
        if (const Ref<Body> body = Get<Body>()) body->SetKinematic(false);
    }
}

bool VoxelObjBase::IsInsideSource() const {
    if (!source_ || !source_->live() || !source_->state_->baked) return false;
    // A source that has been made whole again will never make room.
    return source_->activeVoxelCount() <= sourceRemainder_ &&
           source_->state_->baked->cells.solidCount() > sourceRemainder_;
}

void VoxelObjBase::DestroyVoxObj() {
    // Raised before `Clear`, so that listeners can still read the voxel data and the pose.
    onVoxelDestroy.Raise();
    Clear();
    if (meshSettings->emptyAction == EmptyAction::Destroy) object().Destroy();
    if (meshSettings->emptyAction == EmptyAction::Deactive) object().SetActive(false);
}

}  // namespace rubble
