#include "content/voxel/classic_models.h"

#include <algorithm>

#include "content/kit/effects.h"
#include "engine/game.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/container.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "voxel/classic/model_files.h"
#include "voxel/classic/sound_manager.h"
#include "voxel/debris.h"
#include "voxel/tags.h"

namespace rubble::content {
namespace {

using enum VoxelObject::DestructionType;
using enum VoxelObject::GenerationType;

constexpr std::string_view kBreakSounds[] = {"Destruction1", "Destruction2", "Destruction3"};

struct Tuning {
    std::string_view tag;
    VoxelObject::DestructionType breaks = FragmentationRemoval;
    VoxelObject::GenerationType mesher = Safe;
    float voxelSize = 0.5f;
    float cellMass = 0.2f;
    /// How fast a single voxel flies off; a larger piece is slower.
    float voxelSpeed = 20;
    /// The strength of the hit that it deals for each unit of speed. By default, speeds up to 7 do no harm.
    float collisionScale = 0.05f;
    bool startWithPhysics = true;
    bool collapse = false;
};

Tuning TuningOf(Classic kind) {
    const auto prop = [](VoxelObject::DestructionType breaks, float voxelSpeed) {
        return Tuning{.tag = tags::kGrabbable,
                      .breaks = breaks,
                      .voxelSize = 0.25f,
                      .cellMass = 0.01f,
                      .voxelSpeed = voxelSpeed,
                      .startWithPhysics = breaks != PassiveVoxelRemoval,
                      .collapse = breaks != PreCalculatedFragments};
    };
    switch (kind) {
        case Classic::Building: return {.tag = tags::kSmallBuilding, .mesher = Fast, .collapse = true};
        case Classic::Toppling:
            return {.tag = tags::kBuilding, .mesher = Normal, .startWithPhysics = false, .collapse = true};
        case Classic::Ground: return {.tag = tags::kGround, .mesher = Fast, .voxelSize = 1};
        case Classic::PassiveProp: return prop(PassiveVoxelRemoval, 0);
        case Classic::ActiveProp: return prop(ActiveVoxelRemoval, 5);
        case Classic::ChunkyProp: return prop(PreCalculatedFragments, 150);
        case Classic::Block: return {.tag = tags::kBlock};
        case Classic::CarBlock: return {.tag = tags::kCarBlock, .collisionScale = 1};
        case Classic::Hull: return {.tag = tags::kVoxelVehicle};
        case Classic::MonsterPart:
            return {.tag = tags::kBigMob,
                    .mesher = Normal,
                    .voxelSize = 1,
                    .voxelSpeed = 150,
                    .collisionScale = 0.4f,
                    .collapse = true};
        case Classic::Balloon: return {.tag = tags::kAirBalloon};
        case Classic::ColorBlock: return {.tag = tags::kMultiColorBlock};
    }
    return {};
}

/// The first model of a file, or an empty one.
classic::ModelFiles::Entry FirstModelOf(Game& game, const std::string& path) {
    const auto& models = game.services().ResolveOrBind<classic::ModelFiles>().Load(game, path);
    return models.empty() ? classic::ModelFiles::Entry() : models.front();
}

/// Where a model's pivot is, in cells, when the middle of the base of its voxels is at the origin.
Vec3 PivotOfStanding(const CellBox& filled, VoxelObject::PivotType pivot) {
    using enum VoxelObject::PivotType;
    const Vec3 cells = filled.size();
    if (pivot == Center) return {0, cells.z / 2, 0};
    // Standing the grid upright turns its y axis to -z. Its least corner is then at the left, the bottom and the front.
    const Vec3 leastCorner = Vec3(-cells.x, 0, cells.y) / 2.0f;
    return pivot == Min ? leastCorner : leastCorner + Vec3(1 - filled.min.x, -filled.min.z, filled.min.y - 1);
}

Object& EffectTemplate(Game& game, const std::string& path, ParticleSystem& (*add)(Object&, const Effect&)) {
    Resources& resources = game.resources();
    if (!resources.Template(path)) resources.AddTemplate(path, [add](Object& effect) { add(effect, {}); });
    return *resources.Template(path);
}

void PlayEffect(const Object& effect, Vec3 point, float scale) {
    constexpr float kLongestEffect = 2;
    effect.Copy(point).SetLocalScale(scale).DestroyAfter(kLongestEffect);
}

/// A bullet raises a puff and a blast a cloud.
void RaiseDust(Object& dust, Vec3 point, float strength) {
    PlayEffect(dust, point, std::clamp(std::cbrt(strength), 0.8f, 3.0f));
}

void VanishInCloud(VoxelObject& model) {
    constexpr float kPoofWidth = 7;
    // The other models of its file raise this too.
    if (model.data().Exists()) return;
    const Bounds last = model.meshObject()->Get<MeshRenderer>()->bounds();
    if (last.empty()) return;
    const float scale = std::clamp(Length(last.size()) / kPoofWidth, 0.4f, 2.0f);
    PlayEffect(EffectTemplate(model.game(), "Effects/VoxelPoof", AddPoof), last.center(), scale);
}

void AddEffects(VoxelObject& model) {
    Object& dust = EffectTemplate(model.game(), "Effects/VoxelDust", AddDustPuff);
    if (model.destructionType == PassiveVoxelRemoval || model.destructionType == ActiveVoxelRemoval) {
        model.particle = dust;
    } else {
        model.onDestruction.Add(dust, RaiseDust);
    }
    model.onFullyDestructed.Add(model, VanishInCloud);
    model.destructionSS->collisionClip.assign(std::begin(kBreakSounds), std::end(kBreakSounds));
}

}  // namespace

VoxelObject& AddClassicModel(Object& object, Classic kind, std::string_view path, const ClassicOptions& options) {
    // More than a chip, and less than the stump of a lamp post.
    constexpr int kLargestChip = 15;
    const Tuning tuning = TuningOf(kind);
    VoxelObject& model = object.SetTag(tuning.tag).Add<VoxelObject>();
    model.path = path;
    model.objectScale = options.voxelSize.value_or(tuning.voxelSize);
    model.pivotType = options.pivot;
    model.generationType = tuning.mesher;
    model.scheduleParallel = true;
    model.loadingTime = 3;
    // At one piece a frame, the hole of a blast would show a second after its flash.
    model.delayRecalculation = kind == Classic::PassiveProp || kind == Classic::ActiveProp;

    model.totalMass = tuning.cellMass * static_cast<float>(FirstModelOf(object.game(), model.path).grid.Blocks.size());
    model.startWithPhysics = tuning.startWithPhysics;
    model.addVoxelCollider = true;
    model.collisionScale = tuning.collisionScale;
    model.angularDrag = 0.3f;
    if (kind == Classic::Ground) model.constraints = Freeze::All;

    model.destructible = true;
    model.destructionType = tuning.breaks;
    // Every piece is a body, so fewer and larger ones keep a blast cheap.
    model.destructionFNRS->minFragmentSize = 5;
    if (kind == Classic::MonsterPart) {
        // It is tough, and yet a car takes most of a thousand voxels out of it at once.
        model.destructionGS->collisionStrength = 16;
        model.destructionFNRS->minFragmentSize = 12;
        model.destructionFNRS->maxFragmentSize = 26;
        model.destructionGS->maxVoxelDistance = 20;
    }
    model.destructionGS->collisionForce = tuning.cellMass * tuning.voxelSpeed;
    model.destructionGS->physicsOnCollision = kind == Classic::PassiveProp;
    model.collapse = tuning.collapse;
    model.physicsOnCollapse = kind == Classic::Toppling;
    model.collapsePhysicsLimit = kLargestChip;
    AddEffects(model);
    return model;
}

VoxelObject& AddStandingModel(Object& parent, Classic kind, std::string_view path, const ClassicOptions& options) {
    VoxelObject& model = AddClassicModel(parent.AddChild(parent.name() + " Model"), kind, path, options);
    const CellBox filled = FirstModelOf(parent.game(), model.path).filled;
    model.object().SetLocalPosition(PivotOfStanding(filled, options.pivot) * model.objectScale);
    return model;
}

VoxelObject& AddBlockModel(Object& owner, Classic kind, std::string_view path, const ClassicOptions& options) {
    return AddClassicModel(owner.AddChild("Holder").AddChild("Model"), kind, path, options);
}

void AddClassicVoxelServices(Scene& scene) {
    scene.Add("FragmentsAmountController").Add<FragmentsAmountController>();
    SoundManager& manager = scene.Add("SoundManager").Add<SoundManager>();
    for (const std::string_view name : kBreakSounds) {
        manager.sounds.push_back({.name = std::string(name),
                                  .clip = scene.game().audio().Clip(name),
                                  // Most hits play at a tenth of this.
                                  .volume = 7,
                                  .pitch = 1,
                                  .use3Daudio = true,
                                  .maxDis = 250,
                                  .pitchRandomize = 0.2f});
    }
}

}  // namespace rubble::content
