#include "content/sandbox/building/blocks.h"

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/voxel/classic_models.h"
#include "content/voxel/dynamic_models.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/block_collisions.h"
#include "sandbox/building/blocks.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/props/props.h"
#include "voxel/debris.h"

namespace rubble::content {
namespace {

using enum BlockKind::Make;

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

Object& AddBlastTemplate(Scene& scene) {
    Object& blast = scene.AddTemplate("BlockBlast");
    AddExplosion(blast, {.scale = 0.15f});
    AddPlayingSound(blast, "BigExplosion");
    blast.Add<ObjectDestruction>().time_until_destroy = 3;
    return blast;
}

void MakeExplosive(PlacedBlock& block, Object& blast) {
    block.isTNT = true;
    auto& charge = block.object().Add<TNTblockScript>();
    charge.force = 12;
    charge.overrideMax = 14;
    charge._explosion_force = 60;
    charge._damage = 35;
    charge.explosion = blast;
}

/// A template has an edge of 1, so its model, which is drawn `edge` long, hangs in a holder that shrinks it.
Object& AddModelHolder(Object& root, float edge) {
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
    return block;
}

CarBlockScript& AddCarBlock(Scene& scene, std::string_view name, CarBuilderWeapon& builder, float modelEdge) {
    Object& root = scene.AddTemplate(std::string(name)).SetTag(tags::kCarBlock).SetLayer(layers::kCarBlock);
    auto& block = root.Add<CarBlockScript>();
    block.car_builder_weapon = builder;
    block.voxel_block_obj = AddModelHolder(root, modelEdge);
    root.Add<IgnoreCarBodyScriptForCarBlock>().voxel_block_obj = block.voxel_block_obj;
    return block;
}

Object& AddColorBlockTemplate(Scene& scene, CarBuilderWeapon& builder) {
    CarBlockScript& block = AddCarBlock(scene, "ColorCarBlock", builder, kCarBlockSize);
    DynamicVoxelObj& voxels = AddColorCube(*block.voxel_block_obj, kCarBlockSize);
    block.dynamicVoxObj = voxels;
    // Like a classic block it rides on a body of its own, and so leaves the vehicle's balance alone.
    voxels.targetCollider->object().Add<Body>().SetKinematic(true);
    voxels.onFragmentSpawned.Add(voxels.object(),
                                 [](Object& source, Object& chip) { chip.SetLocalScale(source.worldScale()); });

    auto& color = block.object().Add<InitialMultiColorCarBlock>();
    color.vox_obj = voxels;
    color.multi_color_block_script = builder.multi_color_block_in_hand->Get<MultiColorBlock>();
    return block.object();
}

}  // namespace

std::span<const BlockKind> GridBlockKinds() { return kGridBlocks; }

std::span<const BlockKind> CarBlockKinds() { return kCarBlocks; }

Object& AddBlockLook(Object& object, const BlockKind& kind, float edge) {
    AddModel(object, kind.model, {.centered = true});
    return object.SetLocalScale(edge / OwnBounds(object).size().x);
}

DynamicVoxelObj& AddColorCube(Object& object, float edge) {
    constexpr int kCells = 6;
    return AddDynamicBlock(object, kBlack, kCells, {.voxelSize = edge / kCells});
}

void AddBlockTemplates(Scene& scene, BuilderWeaponScript& blockBuilder, CarBuilderWeapon& carBuilder) {
    Object& blast = AddBlastTemplate(scene);
    for (const BlockKind& kind : kGridBlocks) {
        BuildBlockscript& block = BuildGridBlock(scene.AddTemplate(std::string(kind.name)), kind);
        block.weapon_builder_script = blockBuilder;
        if (kind.make == Explosive) MakeExplosive(block, blast);
        blockBuilder.blocks.emplace_back(block.object());
    }
    for (const BlockKind& kind : kCarBlocks) {
        CarBlockScript& block = AddCarBlock(scene, kind.name, carBuilder, CarBlockScript::kModelSize);
        AddClassicModel(*block.voxel_block_obj, Classic::CarBlock, kind.model);
        if (kind.make == Explosive) MakeExplosive(block, blast);
        carBuilder.blocks.emplace_back(block.object());
    }
    carBuilder.multi_color_block_init = AddColorBlockTemplate(scene, carBuilder);
}

void AddLooseBlock(Sandbox& sandbox) {
    constexpr float kEdge = 2;
    constexpr float kMass = 4;
    const Vec3 center = kUp * kEdge / 2.0f;
    Object& block = sandbox.AddTemplate(Shelf::Props, "ToyBlock", {"Toy block"}).SetTag(tags::kGrabbable);
    AddModel(block.AddChild("Model", center), "blocks/planks.vox", {.centered = true});
    block.Add<BoxCollider>(Vec3(kEdge), center);
    block.Add<PropScript>().isItVoxelProps = false;
    block.Add<SeparateBlockBuildingController>().SetUp();
    block.Get<Body>()->SetMass(kMass);
}

}  // namespace rubble::content
