/*
 * Carries one chosen colour from the dialog to the block in the hand, the tab's icon and the
 * placed blocks. `MultiColorBlock` copies the manager's colour each frame, and a placed block
 * takes that copy once, unless a load has already given it a colour. Painting waits until a
 * block's voxel data exists.
 */
#include "sandbox/building/color_blocks.h"

#include "engine/game.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/picture.h"
#include "sandbox/building/car_builder.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {

void ColorPickerManager::ChooseColorButtonClick() {
    dialog->Open({.color = color_of_block, .title = "Choose the cube's color!", .editsAlpha = true});
    dialog->onChange.Add(*this, &ColorPickerManager::SetColor);
    dialog->onFinish.Add(*this, &ColorPickerManager::ColorFinished);
}

void ColorPickerManager::SetColor(Color color) {
    color_of_block = color;
    if (vox_obj->voxelData()) vox_obj->ChangeColor(color);
}

void ColorPickerManager::ColorFinished(Color color) {
    const auto [r, g, b, a] = color.ToBytes();
    game().log().Info("You chose the color {:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

void MultiColorBlock::OnFrame() {
    if (block_size != car_build_manager->side_size_of_block) {
        block_size = car_build_manager->side_size_of_block;
        block_obj->SetLocalScale(block_size);
    }
    multi_color_block_color = multi_color_block_icon->color = color_picker_manager->color_of_block;

    // Tried again each frame until the voxels are live, then done once. Later choices reach the
    // held block through `SetColor`.
    const Ref<DynamicVoxelObj> voxels = block_obj->Get<DynamicVoxelObj>();
    if (one_time_change_color || !voxels || !voxels->live() || !voxels->voxelData()) return;
    voxels->ChangeColor(multi_color_block_color);
    one_time_change_color = true;
}

void InitialMultiColorCarBlock::TakeColorInHand() {
    // A restored block has this flag set already, so `OnStart` cannot replace its saved colour
    // with the one in the hand.
    if (std::exchange(is_color_already_changed, true)) return;
    block_color = multi_color_block_script->ReturnMultiColor();
}

void InitialMultiColorCarBlock::ChangeBlockColorInSaveLoad(Color color) {
    block_color = color;
    is_color_already_changed = true;
    ChangeBlockColor();
}

void InitialMultiColorCarBlock::ChangeBlockColor() {
    if (is_color_changed) vox_obj->ChangeColor(block_color);
}

void InitialMultiColorCarBlock::OnFrame() {
    if (is_color_changed || !vox_obj->voxelData()) return;
    // Set before the call, because `ChangeBlockColor` does nothing while this is false.
    is_color_changed = true;
    ChangeBlockColor();
}

void ChangeBlockColorScript::ChangeColor() { vox_obj->ChangeColor(im->color); }

}  // namespace rubble
