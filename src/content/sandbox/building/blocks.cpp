/*
 * Defines the blocks for grid and vehicle building and turns their tables into templates.
 * AddBlockTemplates registers the game's resources first, because explosive blocks look up the
 * blast template while they are built. It then makes one scene template for each table entry and
 * links block and builder to each other. The colored vehicle block is handed to the car builder
 * apart from its list.
 */
#include "content/sandbox/building/blocks.h"

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/dynamic_models.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/scene/resources.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/block_collisions.h"
#include "sandbox/building/blocks.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/building/vehicle_blocks.h"
#include "sandbox/props/props.h"
#include "voxel/debris.h"

namespace rubble::content {
namespace {

using enum BlockKind::Make;

constexpr const char* kColorBlockName = "ColorCarBlock";
constexpr const char* kBlastPath = "Prefabs/BlockBlast";

// The builder receives the blocks in this order and finds the stairs by index, so an entry put in
// before them shifts that index. The assertion below then stops the build until the two agree.
constexpr BlockKind kGridBlocks[] = {
    {"BrickBlock", "Brick", "blocks/brick.vox"},           {"StoneBlock", "Stone", "blocks/stone.vox"},
    {"PlankBlock", "Planks", "blocks/planks.vox"},         {"TimberBlock", "Timber", "blocks/timber.vox"},
    {"WindowBlock", "Window", "blocks/window.vox"},        {"RoofBlock", "Roof", "blocks/shingles.vox"},
    {"HedgeBlock", "Hedge", "blocks/hedge.vox"},           {"SteelBlock", "Steel", "blocks/steel.vox"},
    {"PillarBlock", "Pillar", "blocks/pillar.vox"},        {"StairsBlock", "Stairs", "blocks/stairs.vox"},
    {"TntBlock", "TNT", "blocks/dynamite.vox", Explosive}, {"CheeseBlock", "Cheese", "blocks/cheese.vox", Dynamic},
};
static_assert(kGridBlocks[BuilderWeaponScript::kStairsIndex].name == "StairsBlock");

constexpr BlockKind kCarBlocks[] = {
    {"PlateCarBlock", "Plate", "blocks/car_plate.vox"},
    {"ArmourCarBlock", "Armor", "blocks/car_armour.vox"},
    {"GlassCarBlock", "Glass", "blocks/car_glass.vox"},
    {"GrilleCarBlock", "Grille", "blocks/car_grille.vox"},
    {"LampCarBlock", "Lamp", "blocks/car_lamp.vox"},
    {"HazardCarBlock", "Hazard", "blocks/car_hazard.vox"},
    {"TntCarBlock", "TNT", "blocks/car_dynamite.vox", Explosive},
};

void BuildBlast(Object& blast) {
    AddExplosion(blast, {.scale = 0.15f});
    AddPlayingSound(blast, "BigExplosion");
    blast.Add<ObjectDestruction>().time_until_destroy = 3;
}

void MakeExplosive(PlacedBlock& block) {
    block.isTNT = true;
    auto& charge = block.object().Add<TNTblockScript>();
    charge.force = 12;
    charge.overrideMax = 14;
    charge._explosion_force = 60;
    charge._damage = 35;
    charge.explosion = block.game().resources().Template(kBlastPath);
}

/// A template has an edge of 1, so its model, which is drawn `edge` long, hangs in a holder that shrinks it.
Object& AddModelHolder(Object& root, float edge) {
    // The model's edge times 1 / edge is 1: a model 4 long in a holder of scale 0.25 comes out 1
    // long. The inner object is returned, so whatever is added to it shrinks as well.
    return root.AddChild("Holder").SetLocalScale(1 / edge).AddChild("Model");
}

BuildBlockscript& BuildGridBlock(Object& root, const BlockKind& kind) {
    auto& block = root.SetTag(tags::kBlock).Add<BuildBlockscript>();
    Object& model = AddModelHolder(root, kGridStep).SetLayer(layers::kBlock);
    block.voxel_block_obj = model;
    if (kind.make == Dynamic) {
        block.dynamicVoxObj = AddDynamicBlock(model, kind.model);
    } else {
        AddClassicModel(model, Classic::Block, kind.model);
    }
    // The aim rests on the whole cell, whatever the model's shape and whatever is left of it.
    root.SetLayer(layers::kBlockCell).Add<BoxCollider>().SetTrigger(true);
    if (kind.make == Explosive) MakeExplosive(block);
    return block;
}

CarBlockScript& BuildBareCarBlock(Object& root, float modelEdge) {
    auto& block = root.SetTag(tags::kCarBlock).SetLayer(layers::kCarBlock).Add<CarBlockScript>();
    block.voxel_block_obj = AddModelHolder(root, modelEdge);
    root.Add<IgnoreCarBodyScriptForCarBlock>().voxel_block_obj = block.voxel_block_obj;
    return block;
}

CarBlockScript& BuildCarBlock(Object& root, const BlockKind& kind) {
    CarBlockScript& block = BuildBareCarBlock(root, CarBlockScript::kModelSize);
    AddClassicModel(*block.voxel_block_obj, Classic::CarBlock, kind.model);
    if (kind.make == Explosive) MakeExplosive(block);
    return block;
}

CarBlockScript& BuildColorBlock(Object& root) {
    // The cube below is built kCarBlockSize long, so the holder must divide by that same size and
    // not by kModelSize, as it does for the other car blocks.
    CarBlockScript& block = BuildBareCarBlock(root, kCarBlockSize);
    DynamicVoxelObj& voxels = AddColorCube(*block.voxel_block_obj, kCarBlockSize);
    block.dynamicVoxObj = voxels;
    // Like a classic block it rides on a body of its own, and so leaves the vehicle's balance alone.
    voxels.targetCollider->object().Add<Body>().SetKinematic(true);
    // The cube is scaled by its holder, so a chip takes over its world scale to match the voxels
    // it broke from.
    voxels.onFragmentSpawned.Add(voxels.object(),
                                 [](Object& source, Object& chip) { chip.SetLocalScale(source.worldScale()); });
    root.Add<InitialMultiColorCarBlock>().vox_obj = voxels;
    return block;
}

void AddBlockResources(Resources& resources) {
    // The resources belong to the game, while templates are added for a scene, so this can run
    // again with the set in place. The blast stands for the whole set: if it is there, the rest
    // was added with it, so nothing else may register that path.
    if (resources.Template(kBlastPath)) return;
    resources.AddTemplate(kBlastPath, BuildBlast);
    resources.AddTemplate(CarBlockPath(kColorBlockName), BuildColorBlock);
    for (const BlockKind& kind : kCarBlocks) {
        resources.AddTemplate(CarBlockPath(kind.name), [kind](Object& root) { BuildCarBlock(root, kind); });
    }
}

}  // namespace

std::span<const BlockKind> GridBlockKinds() { return kGridBlocks; }

std::span<const BlockKind> CarBlockKinds() { return kCarBlocks; }

Object& AddBlockLook(Object& object, const BlockKind& kind, float edge) {
    AddModel(object, kind.model, {.centered = true});
    // Fits the width and keeps the proportions: a model 2 wide with an edge of 1 gets a scale of
    // 0.5. The model has to be added first, as its bounds are measured here, and its width must
    // not be zero.
    return object.SetLocalScale(edge / OwnBounds(object).size().x);
}

DynamicVoxelObj& AddColorCube(Object& object, float edge) {
    constexpr int kCells = 6;
    // Six voxels to a side whatever the edge, so an edge of 3 gives voxels of 0.5.
    return AddDynamicBlock(object, kBlack, kCells, {.voxelSize = edge / kCells});
}

void AddBlockTemplates(Scene& scene, BuilderWeaponScript& blockBuilder, CarBuilderWeapon& carBuilder) {
    AddBlockResources(scene.game().resources());
    for (const BlockKind& kind : kGridBlocks) {
        BuildBlockscript& block = BuildGridBlock(scene.AddTemplate(std::string(kind.name)), kind);
        block.weapon_builder_script = blockBuilder;
        blockBuilder.blocks.emplace_back(block.object());
    }
    for (const BlockKind& kind : kCarBlocks) {
        CarBlockScript& block = BuildCarBlock(scene.AddTemplate(std::string(kind.name)), kind);
        block.car_builder_weapon = carBuilder;
        carBuilder.blocks.emplace_back(block.object());
    }
    CarBlockScript& colored = BuildColorBlock(scene.AddTemplate(kColorBlockName));
    colored.car_builder_weapon = carBuilder;
    // The car builder's multi_color_block_in_hand must be set before AddBlockTemplates is called,
    // since it is followed here.
    colored.Get<InitialMultiColorCarBlock>()->multi_color_block_script =
        carBuilder.multi_color_block_in_hand->Get<MultiColorBlock>();
    carBuilder.multi_color_block_init = colored.object();
}

void AddLooseBlock(Sandbox& sandbox) {
    constexpr float kEdge = 2;
    constexpr float kMass = 4;
    // Half the edge up, so the model and its box stand on the object's origin instead of being
    // sunk to the middle.
    const Vec3 center = kUp * kEdge / 2.0f;
    Object& block = sandbox.AddTemplate(Shelf::Props, "ToyBlock", {"Toy block"}).SetTag(tags::kGrabbable);
    AddModel(block.AddChild("Model", center), "blocks/planks.vox", {.centered = true});
    block.Add<BoxCollider>(Vec3(kEdge), center);
    block.Add<PropScript>().isItVoxelProps = false;
    block.Add<SeparateBlockBuildingController>().SetUp();
    // No line here adds the body by name, so it has to be there by now, and the mass is set after
    // the components.
    block.Get<Body>()->SetMass(kMass);
}

}  // namespace rubble::content
