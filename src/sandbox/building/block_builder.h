// The block building mode's tool, which builds on a grid that spans the world.
#pragma once

#include "sandbox/building/builder.h"

namespace rubble {

/// The edge of a grid block.
inline constexpr float kGridStep = 4;

/// Copies a block's template into the world and lists the copy in the map's registry. It takes no builder's cell.
Object& PlaceGridBlock(const Object& original, const Pose& pose, Vec3 scale = Vec3(kGridStep));

/// Puts blocks on the ground and against each other's faces.
class BuilderWeaponScript : public Builder {
public:
    /// The place in `blocks` of the one that turns to lean on the face that it is put against.
    static constexpr int kStairsIndex = 9;

    BuilderWeaponScript() : Builder(kGridStep) {}

    /// The last cell on the ground.
    float x_coordinate = 0;
    float z_coordinate = 0;
    /// Something was placed or deleted in this scene, or it was tried.
    bool is_smth_was_changed = false;

    void SpawnBlock();
    void SpawnBlockThatNeedsRotation(Object& block) const;
    void DeletePointedBlockBySpecialButton() override;
    void DeletePointedBlock(Object& block) override;
    void SetIsSmthChanged(bool changed) { is_smth_was_changed = changed; }
    bool ReturnIsSmthWasChanged() const { return is_smth_was_changed; }

private:
    void OnFrame() override;
    void OnLateFrame() override { GlideMarker({}); }
    void AimAtGround(Vec3 point);
    void AimAtBlock(Object& block, Vec3 point);
};

/// The block builder's marker, which vehicles obstruct too.
class TransparentCubeManager : public PlacementMarker {
private:
    void OnFrame() override { TestArea(side_size_of_block); }
    bool Obstructs(const Object& other) const override;
};

}  // namespace rubble
