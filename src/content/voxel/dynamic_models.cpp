#include "content/voxel/dynamic_models.h"

#include "content/kit/effects.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "voxel/debris.h"
#include "voxel/dynamic/data_providers.h"
#include "voxel/dynamic/modifications.h"
#include "voxel/dynamic/voxel_manager.h"
#include "voxel/tags.h"

namespace rubble::content {
namespace {

using namespace dynamic;

constexpr float kBuildingVoxel = 0.5f;
constexpr float kPropVoxel = 0.25f;
/// Mass for each cubic unit of voxels, and the least that any piece has, since very light bodies jitter.
constexpr float kDensity = 0.4f;
constexpr float kLeastMass = 0.2f;
/// A part at least this heavy is heard when it comes loose.
constexpr float kRumblingMass = 5;
constexpr float kDebrisSpeed = 12;
/// By then every chip has hidden itself, and all that is left of it is an inactive object.
constexpr float kChipLifetime = 2.5f;
constexpr float kEffectLifetime = 2;
/// A loose part with no more voxels than this is not worth a body.
constexpr int kCrumbVoxels = 3;
/// Debris stops no shot.
constexpr Layer kDebrisLayer = kIgnoreRaysLayer;
/// The pivot of what stands on its origin.
const Vec3 kFoot{0.5f, 0, 0.5f};

/// How a voxel object meets the world.
enum class Build { FixedSolid, LooseHull, LooseBox };

/// A template that is registered when it is first needed, so that the builders work in any game.
Ref<Object> Template(Game& game, std::string_view name, void (*build)(Object&)) {
    const std::string path = fmt::format("DynamicVoxels/{}", name);
    if (!game.resources().Template(path)) game.resources().AddTemplate(path, build);
    return game.resources().Template(path);
}

Ref<Object> DustTemplate(Game& game) {
    return Template(game, "Dust", [](Object& dust) { AddDustPuff(dust); });
}

Ref<Object> PoofTemplate(Game& game) {
    return Template(game, "Poof", [](Object& poof) { AddPoof(poof, {.scale = 0.6f}); });
}

void BuildChip(Object& chip);
void BuildLoosePart(Object& part);

/// Debris starts out packed tight. Passing through each other, it bursts apart and costs little.
void MakeDebris(Object& piece) { piece.SetLayerOfTree(kDebrisLayer).Get<Body>()->SetExcludedLayers(kDebrisLayer); }

void BuildLooseVoxel(Object& voxel) {
    voxel.Add<MeshRenderer>(UnitCube());
    voxel.Add<BoxCollider>();
    voxel.Add<Body>().SetMass(kLeastMass);
    voxel.Add<ObjectDestruction>();
    MakeDebris(voxel);
}

std::shared_ptr<const IsoSettings> IsolationSettings(Game& game, IsolationMode mode) {
    // Models come in one piece, so there is nothing to look for on start.
    IsoSettings settings{.isolationMode = mode, .runIsolationOnStart = false, .minVoxelCount = kCrumbVoxels};
    if (mode == IsolationMode::Fragment) settings.isolationFragmentPrefab = Template(game, "Part", BuildLoosePart);
    return std::make_shared<const IsoSettings>(settings);
}

std::shared_ptr<const MeshSettingsObj> MeshSettings(Build build) {
    if (build != Build::LooseBox) return std::make_shared<const MeshSettingsObj>();
    return std::make_shared<const MeshSettingsObj>(MeshSettingsObj{.emptyAction = EmptyAction::Deactive,
                                                                   .useThreadedCollisionBaking = false,
                                                                   .mesherType = MeshCalculationType::Parallel3});
}

void Weigh(DynamicVoxelObj& voxels) {
    const float edge = voxels.GetSingleVoxelSize();
    voxels.Get<Body>()->SetMass(std::max(kLeastMass, voxels.activeVoxelCount() * edge * edge * edge * kDensity));
}

void ShowHit(DynamicVoxelObj& voxels) {
    // A blast asks this of every object in its reach, and takes nothing from most.
    if (voxels.activeVoxelCount() == std::exchange(voxels.currentVoxelCount, voxels.activeVoxelCount())) return;
    Game& game = voxels.game();
    const Vec3 point = voxels.lastDestructionPoint;
    DustTemplate(game)->Copy(point).DestroyAfter(kEffectLifetime);
    const SoundOptions sound{.volume = 0.4f, .pitch = game.random().Float(0.8f, 1.2f)};
    game.audio().PlayAt(game.audio().Clip("Destruction1"), point, sound);
}

void SoundCollapse(DynamicVoxelObj& voxels, Object& part) {
    Audio& audio = voxels.game().audio();
    if (part.Get<Body>()->mass() >= kRumblingMass) audio.PlayAt(audio.Clip("Collapse"), part.position());
}

/// The voxel object with its mesh child and its body, but no data.
DynamicVoxelObj& AddVoxels(Object& object, Build build, float voxelSize, const DynamicOptions& options) {
    Object& child = object.AddChild("Voxel Mesh").SetSiblingIndex(0);
    auto& voxels = object.Add<DynamicVoxelObj>();
    voxels.objectScale = options.voxelSize.value_or(voxelSize);
    voxels.targetFilter = child.Add<MeshRenderer>();
    if (build == Build::LooseBox) {
        voxels.targetCollider = child.Add<BoxCollider>();
    } else {
        voxels.targetCollider = child.Add<MeshCollider>(nullptr, build == Build::LooseHull);
    }
    voxels.meshSettings = MeshSettings(build);
    voxels.isoSettings = IsolationSettings(object.game(), options.isolation);
    voxels.dynamicSettings = DynamicSettings(object.game(), options.mode);
    if (build != Build::FixedSolid) {
        object.GetOrAdd<Body>();
        voxels.isolationOrigin = IsolationOrigin::None;
        voxels.onVoxelDataLoaded.Add(voxels, Weigh);
    }
    return voxels;
}

/// The same with all that makes breaking it a pleasure.
DynamicVoxelObj& AddBreakable(Object& object, Build build, float voxelSize, const DynamicOptions& options) {
    DynamicVoxelObj& voxels = AddVoxels(object, build, voxelSize, options);
    voxels.calculateVoxelCount = true;
    voxels.onVoxelsRemoved.Add(voxels, ShowHit);
    voxels.onIsolationFragmentCreated.Add(voxels, SoundCollapse);
    voxels.onFragmentSpawned.Add(voxels, [](DynamicVoxelObj&, Object& chip) { chip.DestroyAfter(kChipLifetime); });
    // What a hit takes lies behind the point of the hit. Pushed away from it, the debris would vanish into the wall.
    auto& spray = object.Add<DestructionForce>();
    spray.inverseDirection = true;
    spray.destructionForce = kDebrisSpeed;
    auto& farewell = object.Add<Mod_DestroyParticleEffect>();
    farewell.particleEffect = PoofTemplate(object.game());
    farewell.setParticleColor = true;
    return voxels;
}

void BuildChip(Object& chip) {
    const DynamicOptions plain{.mode = DestructionMode::Remove, .isolation = IsolationMode::None};
    AddVoxels(chip, Build::LooseHull, kBuildingVoxel, plain).setPivot = false;
    MakeDebris(chip);
}

void BuildLoosePart(Object& part) {
    AddBreakable(part, Build::LooseHull, kBuildingVoxel, {}).setPivot = false;
    part.Add<Mod_SmallFragment>();
    // The chips of the cut would prop it up for as long as they last.
    part.Get<Body>()->SetExcludedLayers(kDebrisLayer);
}

DynamicVoxelObj& FromFile(DynamicVoxelObj& voxels, std::string_view path) {
    if (path.ends_with(kVoxExtension)) path.remove_suffix(kVoxExtension.size());
    voxels.object().Add<VoxFileDataProvider>().modelPath = fmt::format("dynamic/{}", path);
    return voxels;
}

DynamicVoxelObj& FromCube(DynamicVoxelObj& voxels, Color color, int cells) {
    auto& provider = voxels.object().Add<VoxCubeDataProvider>();
    provider.cubeColor = color;
    provider.cubeSize = cells;
    return voxels;
}

DynamicVoxelObj& AddBlockVoxels(Object& object, const DynamicOptions& options) {
    DynamicVoxelObj& voxels = AddBreakable(object.SetTag(tags::kBlock), Build::FixedSolid, kBuildingVoxel, options);
    // A block may be held from any side.
    voxels.isolationOrigin = IsolationOrigin::None;
    return voxels;
}

}  // namespace

std::shared_ptr<const DynSettings> DynamicSettings(Game& game, DestructionMode mode) {
    return std::make_shared<const DynSettings>(DynSettings{.destructionMode = mode,
                                                           .fragmentPrefab = Template(game, "Chip", BuildChip),
                                                           .voxelPrefab = Template(game, "Voxel", BuildLooseVoxel),
                                                           .defaultVoxelSettings = {.cover = 0.25f}});
}

void AddVoxelManager(Scene& scene) {
    auto& manager = scene.Add("VoxelManager").Add<VoxelManager>();
    manager.standardMeshSettings = MeshSettings(Build::FixedSolid);
    manager.standardIsolationSettings = IsolationSettings(scene.game(), IsolationMode::Fragment);
    manager.standardDynamicSettings = DynamicSettings(scene.game(), DestructionMode::SphereBasedFragments);
}

DynamicVoxelObj& AddDynamicBuilding(Object& object, std::string_view path, const DynamicOptions& options) {
    DynamicVoxelObj& voxels = AddBreakable(object, Build::FixedSolid, kBuildingVoxel, options);
    voxels.pivotPlacement = kFoot;
    return FromFile(voxels, path);
}

DynamicVoxelObj& AddDynamicProp(Object& object, std::string_view path, const DynamicOptions& options) {
    DynamicVoxelObj& voxels = AddBreakable(object, Build::LooseHull, kPropVoxel, options);
    voxels.pivotPlacement = kFoot;
    return FromFile(voxels, path);
}

DynamicVoxelObj& AddDynamicBlock(Object& object, Color color, int cells, const DynamicOptions& options) {
    return FromCube(AddBlockVoxels(object, options), color, cells);
}

DynamicVoxelObj& AddDynamicBlock(Object& object, std::string_view path, const DynamicOptions& options) {
    return FromFile(AddBlockVoxels(object, options), path);
}

DynamicVoxelObj& AddDynamicCube(Object& object, Color color, int cells, const DynamicOptions& options) {
    DynamicVoxelObj& voxels = AddBreakable(object, Build::LooseBox, kPropVoxel, options);
    // Nothing holds its body until the mesh is there, so the box starts out at its full size.
    voxels.targetCollider.As<BoxCollider>()->SetSize(Vec3(cells * voxels.objectScale));
    return FromCube(voxels, color, cells);
}

Explosive& AddExplosive(Object& object, float reach, float voxels) {
    auto& explosive = object.Add<Explosive>();
    explosive.explosionRadius = reach;
    explosive.explosionForce = voxels;
    explosive.isItBomb = false;
    return explosive;
}

}  // namespace rubble::content
