/*
 * Places blocks on a grid where the player aims, and deletes the block aimed at. Each frame a ray
 * picks the ground or a block, from which `ray_hit_point` is worked out as the centre of the next
 * block; a tap then places it if the target is free. Blocks placed here join the list of
 * `MobsController`, and leave it when they are deleted.
 */
#include "sandbox/building/block_builder.h"

#include "engine/game.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

constexpr float kFaceTolerance = 0.00001f;

/// The way that stairs are turned against each upright face, so that they rise towards it.
constexpr std::pair<std::string_view, float> kStairsHeadings[] = {
    {"forward", -270}, {"back", -90}, {"right", 0}, {"left", -180}};

/// The block that a collider's object is, or is the model of.
Ref<Object> BlockOf(Object& hit) {
    // Only the hit object and its grandparent are looked at, since a model's collider sits two
    // levels below its block.
    if (hit.HasTag(tags::kBlock)) return hit;
    const Ref<Object> grandparent = hit.parent() ? hit.parent()->parent() : nullptr;
    return grandparent && grandparent->HasTag(tags::kBlock) ? grandparent : nullptr;
}

}  // namespace

Object& PlaceGridBlock(const Object& original, const Pose& pose, Vec3 scale) {
    Object& block = original.CopyWith({.pose = &pose, .setUp = [scale](Object& copy) { copy.SetLocalScale(scale); }});
    original.game().Find<MobsController>()->blocks.emplace_back(block);
    return block.SetActive(true);
}

void BuilderWeaponScript::OnFrame() {
    const std::optional<RayHit> hit = Aim();
    if (!hit) return;
    if (hit->object->HasTag(tags::kGround)) {
        AimAtGround(hit->point);
    } else if (const Ref<Object> block = BlockOf(*hit->object)) {
        AimAtBlock(*block, hit->point);
    }
}

void BuilderWeaponScript::AimAtGround(Vec3 point) {
    PointAt(nullptr);
    x_coordinate = SnapToGrid(point.x, side_size_of_block);
    z_coordinate = SnapToGrid(point.z, side_size_of_block);
    // Raised by half a side so that the block rests on the ground: with a side of 2 and ground at
    // 0, its centre is at 1. The height follows the hit and is not snapped.
    ray_hit_point = {x_coordinate, point.y + side_size_of_block / 2, z_coordinate};
    if (tapped()) SpawnBlock();
}

void BuilderWeaponScript::AimAtBlock(Object& block, Vec3 point) {
    PointAt(block);
    const std::optional<BlockFace> face = FaceAt(point, block.position(), side_size_of_block, kFaceTolerance);
    if (!face) return;
    ray_hit_point = block.position();
    // One side away along the face's axis: from a block at x = 4 with a side of 2, an outwards of
    // -1 gives x = 2.
    ray_hit_point[face->axis] += face->outwards * side_size_of_block;
    tapped() ? SpawnBlock() : DeleteIfHeld(block);
    block_side_name = face->name;
}

void BuilderWeaponScript::SpawnBlock() {
    is_smth_was_changed = true;
    if (!IsTargetFree()) return;
    Object& block = PlaceGridBlock(*blocks.at(cur_block_index), {ray_hit_point, {}}, Vec3(side_size_of_block));
    if (cur_block_index == kStairsIndex) SpawnBlockThatNeedsRotation(block);
    NotePlaced(block);
}

void BuilderWeaponScript::SpawnBlockThatNeedsRotation(Object& block) const {
    // A face that is not in the table, such as a top, matches nothing, and the stairs keep the
    // rotation they were placed with.
    for (const auto& [face, heading] : kStairsHeadings) {
        if (face == block_side_name) block.SetEulerAngles({0, heading, 0});
    }
}

void BuilderWeaponScript::DeletePointedBlockBySpecialButton() {
    is_smth_was_changed = true;
    // Named with its class so that the base's version runs; without that this would call itself
    // without end.
    Builder::DeletePointedBlockBySpecialButton();
}

void BuilderWeaponScript::DeletePointedBlock(Object& block) {
    is_smth_was_changed = true;
    // Delisted first, while the block is still there to be looked up.
    MobsController::Delist(game().Find<MobsController>()->blocks, block);
    Builder::DeletePointedBlock(block);
}

bool TransparentCubeManager::Obstructs(const Object& other) const { return other.Has<VehicleHealthManager>(); }

}  // namespace rubble
