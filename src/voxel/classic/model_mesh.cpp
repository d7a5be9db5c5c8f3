/*
 * Meshes a model's grid in jobs and puts the result on its mesh object. Rebuild starts a numbered
 * build, and CreateVoxelMesh waits for it and drops it if a newer one is already shown. Otherwise
 * the form is put up, or an empty grid is dealt with, and the waiting debris and listeners follow.
 */
#include "voxel/classic/model_mesh.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/classic/model.h"

namespace rubble::classic {
namespace {

std::shared_ptr<MeshBuilder> MakeBuilder(ModelSettings::GenerationType type) {
    using enum ModelSettings::GenerationType;
    if (type == Normal) return std::make_shared<MeshBuilder>();
    if (type == Fast) return std::make_shared<MeshBuilderParallel>();
    return std::make_shared<MeshBuilderSafe>();
}

// Holds a reference to the component instead of the ModelMesh, which may be gone after the wait;
// the model is looked up only then.
Routine RebuildAfter(RoutineHandle earlier, Ref<VoxelObject> component) {
    co_await earlier;
    if (Model* const model = Model::Of(component)) model->mesh.Rebuild();
}

}  // namespace

void ModelMesh::Rebuild(std::shared_ptr<MeshBuilder> builder) {
    if (!builder) {
        builder = MakeBuilder(model_.component.generationType);
        builder->StartMeshDrawing(model_.game().jobs(), model_.data, model_.component.scheduleParallel);
    }
    recalculationI = model_.component.Run(CreateVoxelMesh(std::move(builder), ++startedBuild_));
}

Routine ModelMesh::RebuildInTurn() const { return RebuildAfter(recalculationI, model_.component); }

void ModelMesh::CatchUp() {
    // Behind means that a started build was never shown or that the voxel count has changed since;
    // a mere change of colour goes unnoticed.
    const bool behind = shownBuild_ < startedBuild_ || shownVoxelCount_ != model_.data.GetVoxelCount();
    if (startedBuild_ > 0 && behind && !busy() && model_.hits.destructionCount() == 0) Rebuild();
}

Routine ModelMesh::CreateVoxelMesh(std::shared_ptr<MeshBuilder> builder, int build) {
    for (int frame = 0; frame < model_.component.loadingTime && !builder->IsCompleted(); ++frame) co_await NextFrame();
    // If build 3 is already up when build 2 finishes, build 2 is dropped.
    if (build < shownBuild_) co_return;
    const Result<GridForm>& form = builder->GetVoxelObject();
    if (!form) co_return model_.game().log().Error("ERROR BUILDING MESH! \n{}", form.reason());
    shownBuild_ = build;
    shownVoxelCount_ = form->voxelCount;
    form->voxelCount > 0 ? Show(*form) : ShowNothing();
}

void ModelMesh::Show(const GridForm& form) {
    ProcessPivot(form.mesh->bounds());
    Assign(form);
    if (model_.component.debug) {
        model_.game().log().Info("Finished Building Mesh: verts {0}, triangles {1}, uvs {0}, color {0}",
                                 form.mesh->vertices().size(), form.mesh->indices().size());
    }
    model_.debris.ShowWaiting();
    model_.component.onModelRuntimeCreated.Raise();
}

void ModelMesh::ShowNothing() {
    VoxelObject& component = model_.component;
    model_.debris.DestroyWaiting();
    component.onFullyDestructed.Raise();
    // A listener may have removed the model, so nothing of it is touched before this check.
    if (!component.alive()) return;
    if (component.destroyWhenFullyDestroyed) {
        model_.object().Destroy();
    } else {
        component.destructible = false;
        Assign({});
    }
}

void ModelMesh::Assign(const GridForm& form) const {
    Object& mesh = model_.meshObject();
    mesh.Get<MeshRenderer>()->mesh = form.mesh;
    const Ref<MeshCollider> collider = mesh.Get<MeshCollider>();
    if (collider && model_.component.createCollider) collider->SetShape(form.shape);
}

void ModelMesh::ProcessPivot(const Bounds& bounds) {
    using enum ModelSettings::PivotType;
    // Only the first mesh sets the pivot; otherwise the model would shift as hits shrink its
    // bounds.
    if (std::exchange(pivotSet, true) || model_.component.pivotType == Standard) return;
    Object& mesh = model_.meshObject();
    const Vec3 pivot = model_.component.pivotType == Center ? bounds.center() : bounds.min;
    // While the mesh is still at kStartPosition the first two terms cancel, which moves the pivot
    // to the parent's origin: unrotated at scale 1, a pivot of (4, 4, 4) gives (-4, -4, -4).
    mesh.SetLocalPosition(kStartPosition - mesh.localPosition() - mesh.localRotation() * (mesh.localScale() * pivot));
}

}  // namespace rubble::classic
