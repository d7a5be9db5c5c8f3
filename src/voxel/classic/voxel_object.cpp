/*
 * Ties a voxel model to its scene object: it loads or receives a grid, builds the mesh object, and
 * passes damage, resets and recolouring on to the parts of `Model`. Loading runs from `OnStart`
 * through `Build` to `FinishModel`, and `BuildModel` enters the same path with a grid from the
 * caller. Damage narrows down to `ComputeCollision`, which starts a routine for each hit that is
 * strong enough. Until `Build` has run there is no model, so the entry points test for it.
 * Anything that replaces the grid calls `ForceJobDispose` first.
 */
#include "voxel/classic/voxel_object.h"

#include "engine/core/streaming_assets.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/container.h"
#include "voxel/classic/model.h"
#include "voxel/classic/model_files.h"
#include "voxel/classic/nanites.h"
#include "voxel/classic/sound_manager.h"
#include "voxel/tags.h"

namespace rubble {

using classic::MeshBuilder;
using classic::Model;
using classic::VoxelData;

namespace {

classic::Hit HitOn(const VoxelObject& model, float strength, Vec3 point, Vec3 normal, float overrideMax) {
    // `kDefaultReach` is a marker rather than a distance: it selects the model's own
    // `maxVoxelDistance`, and any other value is used as given.
    const bool ownReach = overrideMax == VoxelObject::kDefaultReach;
    return {strength, point, normal, ownReach ? model.destructionGS->maxVoxelDistance : overrideMax};
}

Routine RebuildWhenFree(Ref<VoxelObject> target) {
    // An owner may start in the same frame as its model, and before it.
    if (!Model::Of(target)) co_await NextFrame();
    if (const Model* const model = Model::Of(target)) co_await model->mesh.RebuildInTurn();
}

}  // namespace

const VoxelData& VoxelObject::data() const {
    // Gives callers a valid, empty grid while there is no model. A reference to a real grid lasts
    // only as long as its model, which `Build` replaces.
    static const VoxelData kNothing;
    return model() ? model()->data : kNothing;
}

Ref<Object> VoxelObject::meshObject() const { return meshFiler ? Ref(meshFiler->object()) : nullptr; }

bool VoxelObject::settled() const {
    return model() && model()->hits.destructionCount() == 0 && !model()->mesh.busy() && !model()->collapse.busy();
}

// Loading

void VoxelObject::OnStart() {
    if (notBuildOnStart) return;
    auto& models = game().services().ResolveOrBind<classic::ModelFiles>().Load(game(), path);
    if (debug && !models.empty()) game().log().Info("Reading Model...");
    for (int index = 0; index < std::ssize(models); ++index) {
        if (!buildEntire && index != buildModel) continue;
        if (buildEntire && debug) game().log().Info("Drawing Model {}...", index);
        // Bound by reference, so the mesh and fragment cache made below are stored in the loaded
        // entry and can serve other objects that use it.
        auto& [grid, filled, firstMesh, fragments] = models[index];
        if (!firstMesh) {
            firstMesh = std::make_shared<classic::MeshBuilderSafe>();
            firstMesh->StartMeshDrawing(game().jobs(), grid);
        }
        // With `buildEntire` and three models, index 0 is built on this object and indices 1 and 2
        // on siblings whose names end in 2 and 3. Without it, the one chosen model is built here,
        // whatever its index.
        VoxelObject& target = buildEntire && index > 0 ? AddSibling(index) : *this;
        if (!fragments) fragments = std::make_shared<classic::FragmentCache>();
        // Debugging may repaint the grid, which the shared mesh and fragments would not show.
        target.Build(grid, index, debug ? nullptr : firstMesh, debug ? nullptr : fragments.get());
    }
}

VoxelObject& VoxelObject::AddSibling(int modelIndex) const {
    Object& other = game().Create(fmt::format("{} {}", object().name(), modelIndex + 1));
    other.SetTag(object().tag()).SetParent(object().parent()).SetPose(object().pose());
    return other.AddWith<VoxelObject>([this](VoxelObject& sibling) {
        // Copies just the settings part of the object. The callbacks lie outside it and have to be
        // copied one by one.
        static_cast<ModelSettings&>(sibling) = *this;
        // The sibling receives its grid from the loop in `OnStart`; reading the file itself would
        // build everything again.
        sibling.notBuildOnStart = true;
        sibling.createCollider = true;
        sibling.scheduleParallel = false;
        sibling.onDestruction = onDestruction;
        sibling.onDestructionPercentage = onDestructionPercentage;
        sibling.onFullyDestructed = onFullyDestructed;
    });
}

void VoxelObject::BuildModel(VoxelData grid, int modelIndex) {
    // Keeps a later `OnStart` from replacing the given grid with the one at `path`.
    notBuildOnStart = true;
    Build(std::move(grid), modelIndex, nullptr, nullptr);
}

void VoxelObject::Build(VoxelData grid, int modelIndex, std::shared_ptr<MeshBuilder> firstMesh,
                        classic::FragmentCache* fragments) {
    // Routines and jobs of the old model must end before `model_` is replaced below, and its
    // waiting debris is reachable only until then.
    ForceJobDispose();
    if (model()) model()->debris.DestroyWaiting();
    MakeMeshObject(modelIndex);
    if (debug) game().log().Info("Read Model Dimensions: {0}/{1}/{2}", grid.Size.x, grid.Size.y, grid.Size.z);
    model_ = std::make_shared<Model>(*this, std::move(grid));

    if (destructible && !destructionSS->collisionClip.empty() && !SoundManager::instance) {
        // An emptied clip also fails the test above next time, so these settings cause the warning
        // only once.
        destructionSS->collisionClip.clear();
        game().log().Warning("You are using collision clips, but there is no Sound Manager in the scene!");
    }
    if (destructible && destructionType == DestructionType::PreCalculatedFragments) {
        model()->fragments.Precalculate(modelIndex, fragments);
    }
    FinishModel(std::move(firstMesh));
}

void VoxelObject::FinishModel(std::shared_ptr<MeshBuilder> firstMesh) {
    if (debug) game().log().Info("Creating Mesh...");
    model()->body.SetUp();
    if (object().HasTag(tags::kBigMob)) model()->hits.ReportToOwner();
    // A car block gets no mesh at this point. `ChangeColorOfBlock` accepts its tag and rebuilds
    // the mesh with the colour applied.
    if (!object().HasTag(tags::kCarBlock)) model()->mesh.Rebuild(std::move(firstMesh));
}

void VoxelObject::MakeMeshObject(int modelIndex) {
    // Takes effect at once, so the old mesh child is gone before its successor is added.
    if (meshFiler) meshFiler->object().DestroyNow();
    object().SetLocalScale(objectScale);
    Object& child = object().AddChild(fmt::format("VoxelModel {}", modelIndex), classic::ModelMesh::kStartPosition);
    meshFiler = child.SetLocalRotation(classic::UprightRotation()).Add<MeshRenderer>(nullptr, material);
    meshFiler->shadowCasting = ShadowCasting::TwoSided;
}

void VoxelObject::PrecalculateFragments(int modelIndex) {
    if (model()) model()->fragments.Precalculate(modelIndex, nullptr);
}

// The path is taken by value because the routine waits a frame before it reads it. `callback` runs
// only if bytes were read: a failed read logs two errors, an empty file just the second.
Routine VoxelObject::LoadAsset(std::string assetPath, std::function<void(const VoxFile&)> callback) {
    co_await NextFrame();
    const Result<std::string> bytes = StreamingAssets(game().assetsFolder()).Read(assetPath);
    if (!bytes) game().log().Error("Error loading web request: ProtocolError, {}", bytes.reason());
    if (!bytes || bytes->empty()) {
        game().log().Error("Vox file not found!");
        co_return;
    }
    callback(ParseVox(*bytes, assetPath));
}

// Life

void VoxelObject::OnEnable() {
    if (model()) model()->mesh.CatchUp();
}

void VoxelObject::OnFrame() {
    if (model()) model()->collapse.Step();
}

void VoxelObject::OnDestroy() {
    if (model()) model()->debris.DestroyWaiting();
}

void VoxelObject::ForceJobDispose() {
    // The mesh builds and the fragment selection belong to the routines that wait for them.
    StopRoutines();
    if (!model()) return;
    model()->hits.Forget();
    model()->collapse.Cancel();
}

void VoxelObject::ResetModel(bool removeFragments) {
    Model* const loaded = model();
    // Resetting needs both the flag and a `dataCopy`, so switching the flag on is not enough if
    // the model holds no copy.
    if (!isResetable || !loaded || !loaded->dataCopy) {
        game().log().Warning(
            "You can not reset a Voxel Object that is not set to be resetable. Make sure to check the resetable bool!");
        return;
    }
    // Comes before the grid is restored, so that no running hit or nanite routine goes on to
    // change the fresh voxels.
    ForceJobDispose();
    // A reset model can be damaged again, even if `destructible` was off before.
    destructible = true;
    // Assigned as a copy, which leaves `dataCopy` intact for the next reset and keeps the same
    // `Model` in place.
    loaded->data = *loaded->dataCopy;
    if (removeFragments && destructionType == DestructionType::PreCalculatedFragments) loaded->fragments.Recall();
    if (removeFragments && destructionType == DestructionType::FragmentationRemoval) loaded->debris.DestroyPieces();
    loaded->mesh.Rebuild();
}

// Damage

void VoxelObject::ComputeCollision(float relativeVel, Vec3 point, Vec3 normal, float overrideMax) {
    if (debug) {
        const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
        game().log().Info("Destruction entering with strength: {0}, point: {1}, normal: {2}, overrideMax: {3}",
                          relativeVel, text(point), text(normal), overrideMax);
    }
    // The strength must exceed the minimum; an equal one does nothing. `destructible` is not
    // tested here but in `AddDestruction`, so a direct call damages the model regardless.
    if (model() && relativeVel > destructionGS->minCollisionMag) {
        classic::Hit hit = HitOn(*this, relativeVel, point, normal, overrideMax);
        // The flag silences one hit and then clears itself. A hit too weak to get this far leaves
        // it set for the next.
        hit.silent = std::exchange(turnOffTheSound, false);
        Run(model()->hits.CreateDestruction(hit));
    }
}

void VoxelObject::AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax) {
    if (destructible) ComputeCollision(strength, point, normal, overrideMax);
}

void VoxelObject::OnVoxelCollision(const Contact& collision, float _collisionScale) {
    OnVoxelCollision(Length(collision.relativeVelocity), collision, _collisionScale);
}

void VoxelObject::OnVoxelCollision(float force, const Contact& collision, float _collisionScale) {
    // Scaling comes before the threshold test: a speed of 4 with a scale of 1.5 counts as 6
    // against `minCollisionMag`.
    AddDestruction(force * _collisionScale, collision.point, collision.normal);
}

bool VoxelObject::VoxelInArea(float relativeVel, Vec3 point, Vec3 normal, float overrideMax) const {
    // Only asks whether a hit would find a voxel. Neither `destructible` nor the minimum strength
    // is considered, so a true result does not promise damage.
    const bool found = model() && model()->hits.WouldFindVoxel(HitOn(*this, relativeVel, point, normal, overrideMax));
    game().log().Info("{}voxels found!", found ? "" : "0 ");
    return found;
}

// Nanites and colour

Routine VoxelObject::DeleteModelStepByStep(Vec3 point) { return classic::EatAround(*this, point); }

Routine VoxelObject::DeleteTheRestOfTheModelAfterNanites() { return classic::EatTheRest(*this); }

void VoxelObject::ChangeColorOfBlock(Color color) {
    const std::string& tag = object().tag();
    if (!model() || (tag != tags::kBlock && tag != tags::kCarBlock && tag != tags::kMultiColorBlock)) return;
    // The grid changes at once but the mesh only after the scheduled rebuild. All voxels take the
    // one colour, also those of a multicolour block.
    model()->data.Blocks.RecolorAll(color);
    Run(ChangeColorInASchedule());
}

Routine VoxelObject::ChangeColorInASchedule() { return RebuildWhenFree(*this); }

}  // namespace rubble
