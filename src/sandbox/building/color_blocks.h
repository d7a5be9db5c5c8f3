// The car builder's colour block: choosing its colour, showing it in the hand, and keeping it on each placed copy.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {

class CarBuilderWeapon;
class ColorPicker;
class DynamicVoxelObj;
class Picture;

/// Holds the chosen colour, and opens the dialog that changes it.
class ColorPickerManager : public Component {
public:
    Ref<ColorPicker> dialog;
    /// The block in the hand.
    Ref<DynamicVoxelObj> vox_obj;
    Color color_of_block = kBlack;

    void ChooseColorButtonClick();
    void SetColor(Color color);
    void ColorFinished(Color color);
    Color ReturnCurColor() const { return color_of_block; }
};

/// Keeps the block in the hand, and the icon of its tab, in the chosen colour and size.
class MultiColorBlock : public Component {
public:
    Ref<Object> block_obj;
    Ref<CarBuilderWeapon> car_build_manager;
    Ref<ColorPickerManager> color_picker_manager;
    /// What new blocks are painted with.
    Color multi_color_block_color = kBlack;
    Ref<Picture> multi_color_block_icon;
    /// The size last shown.
    float block_size = 0;
    bool one_time_change_color = false;

    Color ReturnMultiColor() const { return multi_color_block_color; }

private:
    void OnFrame() override;
};

/// The colour of one placed block.
class InitialMultiColorCarBlock : public Component {
public:
    Ref<DynamicVoxelObj> vox_obj;
    Ref<MultiColorBlock> multi_color_block_script;
    Color block_color = kBlack;
    /// The colour is settled.
    bool is_color_already_changed = false;
    /// The voxels have been painted.
    bool is_color_changed = false;

    /// Settles on the colour in the hand, unless it has one.
    void TakeColorInHand();
    void ChangeBlockColorInSaveLoad(Color color);
    /// Paints it again. Before its first frame, which paints it anyway, this does nothing.
    void ChangeBlockColor();
    Color ReturnBlockColor() const { return block_color; }

private:
    void OnStart() override { TakeColorInHand(); }
    void OnFrame() override;
};

/// A palette button, which paints a voxel object in the colour of its own picture.
class ChangeBlockColorScript : public Component {
public:
    Ref<DynamicVoxelObj> vox_obj;
    Ref<Picture> im;

    void ChangeColor();
};

}  // namespace rubble
