/*
 * Builds the two tools that place blocks and puts them in the player's hands. BuildBlockBuilder
 * and BuildCarBuilder give a weapon its model, tray of blocks, gestures, sounds and marker, with
 * nothing that depends on a player. HandToPlayer then adds the camera, the hand and the erase
 * button, for which the model and the marker must already exist. AddBuilders runs these steps in
 * that order, has the catalogues filled and leaves the block builder with the UI manager, where
 * AddCreativeMode finds it.
 */
#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/building/blocks.h"
#include "content/sandbox/building/building.h"
#include "content/sandbox/player/weapon_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/world/mobs_controller.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::content {
namespace {

constexpr float kToolVoxel = 0.04f;
constexpr float kEdgeInHand = 0.46f;
/// Where a block stands on either tool.
const Vec3 kTray = Vec3(0, 8, 12) * kToolVoxel;

/// A faint cube of edge 1 in a bright frame.
SharedMesh MarkerMesh() {
    // A little over half, so that it never shares a plane with the face that it lies on.
    constexpr float kReach = 0.503f;
    constexpr float kBar = 0.035f;
    MeshData mesh;
    mesh.AddBox({Vec3(-kReach), Vec3(kReach)}, kWhite.WithAlpha(0.35f).ToBytes());
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            Vec3 center, size(kBar);
            center[(axis + 1) % 3] = corner.x * kReach;
            center[(axis + 2) % 3] = corner.y * kReach;
            // The extra length makes the bars meet flush at the corners: 0.035 + 2 * 0.503 =
            // 1.041, from outer face to outer face.
            size[axis] += 2 * kReach;
            mesh.AddBox(Bounds::Around(center, size));
        }
    }
    return Mesh::Make(std::move(mesh));
}

// Hangs a hidden marker on the builder, scaled so that the mesh's edge of 1 covers one block. It
// is returned so that the caller can wire what is special to its type.
template <class Marker>
Marker& AddMarker(Builder& builder) {
    const auto ghost = [](std::uint32_t rgb) {
        return Material{.color = Color::Hex(rgb, 0.9f), .blend = Blend::Alpha, .unlit = true};
    };
    Object& object =
        builder.object().AddChild("BlockMarker").SetActive(false).SetLocalScale(builder.side_size_of_block);
    auto& marker = object.Add<Marker>();
    marker.sppawn_available = ghost(0x8ffff0);
    marker.sppawn_restricted = ghost(0xff4040);
    object.Add<MeshRenderer>(MarkerMesh(), marker.sppawn_available);
    builder.transparent_marker = object;
    return marker;
}

// The clips find their parts by the names that FitOut gives them, "Model" and "Tray", so both
// places must change together. A last key with an empty value brings the model back to rest.
AnimatorController Gestures() {
    // The tool flicks its block forward, and the next one swells on it.
    const Clip flick = Clip(0.26f)
                           .Move("Model", {{0.3f, {-0.12f, 0.1f, 0.35f}, Ease::OutQuad}, {1, {}}})
                           .Turn("Model", {{0.3f, {22, -8, 0}, Ease::OutQuad}, {1, {}}})
                           .Scale("Tray", {{0, 0.1f}, {0.3f, 0.1f}, {1, 1, Ease::OutBack}});
    const Clip jab = Clip(0.24f)
                         .Move("Model", {{0.3f, {-0.2f, 0.05f, 0.55f}, Ease::OutQuad}, {1, {}}})
                         .Turn("Model", {{0.3f, {0, -12, 28}, Ease::OutQuad}, {1, {}}});
    return AnimatorController().PlayOn("spawn", flick, {.fade = 0}).PlayOn("delete", jab, {.fade = 0});
}

/// Returns the place on the tool where the block in hand stands.
Object& FitOut(Builder& builder, std::string_view toolModel, std::span<const BlockKind> kinds) {
    // The list blocks_in_hand and the buttons of AddBlockBar both follow the order of `kinds`, so
    // that one index means the same block in both.
    Object& weapon = builder.object();
    Object& model = weapon.AddChild("Model");
    AddModel(model, toolModel, {.voxelSize = kToolVoxel});
    Object& tray = model.AddChild("Tray", kTray);
    for (const BlockKind& kind : kinds) {
        // The look is centred on its object, so it is raised by half its edge, 0.46 / 2 = 0.23, to
        // stand on the tray.
        Object& shown = tray.AddChild(std::string(kind.name), kUp * kEdgeInHand / 2.0f);
        builder.blocks_in_hand.emplace_back(AddBlockLook(shown, kind, kEdgeInHand));
    }
    builder.ChangeBlock(0);
    builder.anim = weapon.Add<Animator>(Gestures());
    builder.drop_sound = AddSound(weapon, "Place");
    builder.break_sound = AddSound(weapon, "WoodBreak");
    builder.break_effect = weapon.scene().AddTemplate("BlockPoof");
    AddPoof(*builder.break_effect, {.scale = 0.2f});
    return tray;
}

// Adds the paintable block to the tray that holds the other blocks. It starts hidden, and its two
// scripts refer to the same voxels, so both work on one cube.
void AddColorBlockInHand(Object& tray, CarBuilderWeapon& builder) {
    // Smaller than life, so that the largest still fits the hand.
    Object& holder = tray.AddChild("ColorBlock").SetActive(false).SetLocalScale(kEdgeInHand / kCarBlockSize);
    DynamicVoxelObj& voxels = AddColorCube(holder.AddChild("Voxels"), 1);
    voxels.pivotPlacement = {0.5f, 0, 0.5f};
    // A cube in the hand must not push things or stop shots.
    voxels.targetCollider->SetEnabled(false);

    auto& inHand = holder.Add<MultiColorBlock>();
    inHand.block_obj = voxels.object().SetTag(tags::kMultiColorBlock);
    inHand.car_build_manager = builder;
    inHand.color_picker_manager = holder.Add<ColorPickerManager>();
    inHand.color_picker_manager->vox_obj = voxels;
    // AddColorBar and AddCarBars fetch the two scripts from this object, so they have to stay on
    // the holder.
    builder.multi_color_block_in_hand = holder;
}

Object& AddTool(const Sandbox& sandbox, std::string_view name) {
    const Grip grip{.offset{0.05f, -0.1f, 0}, .angles{0, -8, 0}};
    return AddWeapon(sandbox,
                     {.name = name, .slot = WeaponSlot::None, .firstPerson = grip, .thirdPerson{.scale = 1.3f}});
}

void HandToPlayer(const Sandbox& sandbox, Builder& builder) {
    builder.player_cam = sandbox.camera;
    // What hangs below a weapon is drawn in front of the world.
    builder.transparent_marker->SetParent(nullptr, Keep::LocalPose);
    // The hand goes on the model, not on the weapon, so that it follows the gestures.
    AddHand(sandbox, *builder.object().Find("Model"));
    ShowWithWeapon(sandbox, builder.object().name(), sandbox.controls.erase->object());
    // Both tools listen to the same button, so a press reaches both handlers, and live() decides
    // whether a tool acts on it.
    sandbox.controls.erase->onPress.Add(builder, [](Builder& tool) {
        if (tool.live()) tool.DeletePointedBlockBySpecialButton();
    });
}

}  // namespace

// Call it once for a weapon: an existing component is reused, but the model and the marker are
// added anew at each call.
BuilderWeaponScript& BuildBlockBuilder(Object& weapon) {
    auto& builder = weapon.GetOrAdd<BuilderWeaponScript>();
    builder.layer_mask = {Layer::Default, layers::kGround, layers::kBlockCell};
    FitOut(builder, "weapons/trowel.vox", GridBlockKinds());
    AddMarker<TransparentCubeManager>(builder);
    return builder;
}

CarBuilderWeapon& BuildCarBuilder(Object& weapon) {
    auto& builder = weapon.GetOrAdd<CarBuilderWeapon>();
    builder.layer_mask = {layers::kHull, layers::kCarBlock};
    builder._needed_tag = tags::kVoxelVehicle;
    AddColorBlockInHand(FitOut(builder, "weapons/spanner.vox", CarBlockKinds()), builder);
    AddMarker<TransparentCubeForCarBuilderModeController>(builder).car_build_weapon = builder;
    return builder;
}

void AddBuilders(Sandbox& sandbox) {
    BuilderWeaponScript& blockBuilder = BuildBlockBuilder(AddTool(sandbox, weapon_names::kBlockBuilder));
    CarBuilderWeapon& carBuilder = BuildCarBuilder(AddTool(sandbox, weapon_names::kCarBuilder));
    HandToPlayer(sandbox, blockBuilder);
    HandToPlayer(sandbox, carBuilder);
    AddBlockTemplates(sandbox.scene, blockBuilder, carBuilder);
    sandbox.registry._builder_mech_controller = blockBuilder;
    // Erasing everything must free the cells too, or the grid would keep places for blocks that
    // are gone.
    sandbox.registry.onEraseAllObjects.Add(blockBuilder, &BuilderWeaponScript::FreeAllCells);
    // AddCreativeMode dereferences this, so it has to be set before that runs.
    sandbox.Manager<UImanagerScript>().builder_script = blockBuilder;
    AddBuildableChassis(sandbox);
    AddLooseBlock(sandbox);
}

}  // namespace rubble::content
