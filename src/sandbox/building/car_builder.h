// The car-build mode's tool, which builds on the grid of a vehicle's own body.
#pragma once

#include "sandbox/building/builder.h"
#include "sandbox/world/tags.h"

namespace rubble {

class Slider;

/// The edge of a textured car block.
inline constexpr float kCarBlockSize = 1.7f;

/// Attaches blocks to a vehicle's body and to the blocks that are on it.
class CarBuilderWeapon : public Builder {
public:
    CarBuilderWeapon() : Builder(kCarBlockSize) {}

    /// The tag of the surfaces that take blocks. Each is a grandchild of its vehicle's body.
    std::string _needed_tag{tags::kGround};
    /// A block of the catalogue is in hand, and not the colour block.
    bool isTextureBlocksForSpawn = true;
    Ref<Object> multi_color_block_in_hand;
    /// The colour block's template.
    Ref<Object> multi_color_block_init;
    Ref<Object> object_we_are_lookingAt;
    float texture_block_size = kCarBlockSize;
    float custom_block_size = kCarBlockSize;
    /// The last point that was snapped, in the space of its grid.
    float x_coordinate = 0;
    float y_coordinate = 0;
    float z_coordinate = 0;
    /// None in a bot's hands.
    Ref<Slider> block_size_slider;

    void ChangeTextureAndMColorBlocks(bool textured);
    void ChangeSliderVolume(float size) { custom_block_size = size; }
    void SpawnBlockDirectlyToCar(Object& surface);
    void SpawnBlockDirectlyToAnotherCarBlock(Object& body);
    /// Aims beside the face of an attached block that `point` lies on, and acts on the button.
    void DetermSpawnParameters(Object& block, Vec3 point);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void AimAtSurface(Object& surface, Vec3 point);
    Vec3 Snap(Vec3 local, float step);
};

/// The car builder's marker, which is as large as the next block. The ground and wheels obstruct it too.
class TransparentCubeForCarBuilderModeController : public PlacementMarker {
public:
    Ref<CarBuilderWeapon> car_build_weapon;

private:
    void OnFrame() override;
    bool Obstructs(const Object& other) const override;
};

}  // namespace rubble
