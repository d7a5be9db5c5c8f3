/*
 * Turns the blocks on a vehicle into records, and records back into blocks. `UpdateList` scans the
 * children of `veh_body` again only when they have changed. `AttachBlock` checks a record, copies
 * its template under that same body and queues the copy switched off; `OnFrame` switches the whole
 * queue on once each body part is built or gone.
 */
#include "sandbox/building/vehicle_blocks.h"

#include "engine/core/json.h"
#include "engine/game.h"
#include "sandbox/building/blocks.h"
#include "sandbox/building/color_blocks.h"
#include "sandbox/world/references.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace {

bool IsPossibleSize(float size) {
    constexpr float kSmallest = 0.01f;
    constexpr float kLargest = 100;
    // Both limits are allowed. Zero and negative sizes fail the first test, and NaN fails both.
    return size >= kSmallest && size <= kLargest;
}

/// A file's numbers could otherwise break the physics.
bool IsPossible(const Car_Block& record) {
    constexpr float kFarthest = 10'000;
    // A block at (6000, 8000, 0) is exactly 10,000 away and still passes.
    if (Length(record.block_local_pos) > kFarthest) return false;
    const Vec3 scale = record.local_size;
    return std::ranges::all_of(std::array{record.block_size, scale.x, scale.y, scale.z}, IsPossibleSize);
}

Car_Block RecordOf(const Object& block) {
    // This component, not the name, marks a colour block. `AttachBlock` then copies `colorBlock`
    // and ignores the recorded name.
    const Ref<InitialMultiColorCarBlock> colored = block.Get<InitialMultiColorCarBlock>();
    return {._is_multicolor_block = static_cast<bool>(colored),
            .block_name = TemplateNameOf(block),
            .block_size = block.Get<CarBlockScript>()->block_size,
            .block_color = colored ? colored->block_color : kClear,
            .block_local_pos = block.localPosition(),
            .block_local_rot = block.localEulerAngles(),
            .local_size = block.localScale()};
}

}  // namespace

void Car_Block::Fields(Json& json) {
    json.Field("_is_multicolor_block", _is_multicolor_block);
    json.Field("block_name", block_name);
    json.Field("block_size", block_size);
    json.Field("block_color", block_color);
    json.Field("block_local_pos", block_local_pos);
    json.Field("block_local_rot", block_local_rot);
    json.Field("local_size", local_size);
}

void CarBlocksManager::Fields(Json& json) { json.Field("added_blocks", added_blocks); }

const CarBlocksManager& VoxelCarBlocksBuildedManager::ReturnCarBlocksManager() {
    UpdateList();
    return car_block_manager;
}

Ref<Object> VoxelCarBlocksBuildedManager::AttachBlock(const Car_Block& record, std::span<const Ref<Object>> catalogue,
                                                      Ref<Object> colorBlock) {
    if (!IsPossible(record)) {
        game().log().Warning("Left out a block of {}: its size or place is absurd", object().name());
        return nullptr;
    }
    // `colorBlock` is dereferenced only here, so it may be null as long as no record is of a
    // colour block.
    if (record._is_multicolor_block) return AttachCopy(*colorBlock, record);
    Ref<Object> block;
    for (const Ref<Object>& original : catalogue) {
        if (original->name() == record.block_name) block = AttachCopy(*original, record);
    }
    return block;
}

Object& VoxelCarBlocksBuildedManager::AttachCopy(const Object& original, const Car_Block& record) {
    const auto restore = [&](Object& block) {
        block.SetActive(false).SetLocalPose(record.block_local_pos, Euler(record.block_local_rot), record.local_size);
        block.Get<CarBlockScript>()->SetBlockSize(record.block_size);
        // This settles the colour, so the block will not take the one in the hand when it starts.
        // The painting itself is left to the block's first frame.
        if (const auto colored = block.Get<InitialMultiColorCarBlock>()) {
            colored->ChangeBlockColorInSaveLoad(record.block_color);
        }
    };
    return *added_car_blocks_after_save_load.emplace_back(original.CopyWith({.parent = veh_body, .setUp = restore}));
}

void VoxelCarBlocksBuildedManager::OnStart() {
    // The parts are listed once, at the start. Restored blocks that are already attached are
    // switched off, so they are not taken for parts to wait for.
    body_parts = veh_body->children();
    std::erase_if(body_parts, [](const Ref<Object>& part) { return !part->activeSelf() || !part->Has<VoxelObject>(); });
}

void VoxelCarBlocksBuildedManager::OnFrame() {
    UpdateList();
    // Nanites can eat a part altogether, and then it is not worth waiting for.
    const auto isBuilt = [](const Ref<Object>& part) { return !part || part->childCount() == 1; };
    // A part counts as built when it has exactly one child. With no parts at all the test holds,
    // and the queue is released at once.
    if (added_car_blocks_after_save_load.empty() || !std::ranges::all_of(body_parts, isBuilt)) return;
    // The member is emptied before the first block is switched on, so each block is released once
    // and the walk does not depend on the live queue. A block destroyed while it waited is
    // skipped.
    for (const Ref<Object>& block : std::exchange(added_car_blocks_after_save_load, {})) {
        if (block) block->SetActive(true);
    }
}

std::uint64_t VoxelCarBlocksBuildedManager::newestPartId() const {
    return veh_body->childCount() == 0 ? 0 : veh_body->childList().back()->id();
}

void VoxelCarBlocksBuildedManager::UpdateList() {
    // These two tell of every change, also of one that keeps the count.
    if (num_of_children == veh_body->childCount() && listedPartId_ == newestPartId()) return;
    num_of_children = veh_body->childCount();
    listedPartId_ = newestPartId();

    car_block_manager.added_blocks.clear();
    for (const Object* child : veh_body->childList()) {
        if (child->Has<CarBlockScript>()) car_block_manager.added_blocks.push_back(RecordOf(*child));
    }
}

}  // namespace rubble
