// What becomes of a placed block as it loses voxels.
#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/runtime_navigation.h"
#include "voxel/voxel_owner.h"

namespace rubble {

class BuilderWeaponScript;
class CarBuilderWeapon;
class DynamicVoxelObj;
class MobsController;

/// The root of a block of either voxel engine. It goes once less than a fifth of it is left; an explosive one blows
/// up as soon as more than a fifth is gone.
class PlacedBlock : public Component, public VoxelOwner {
public:
    /// What the last report's share was a share of.
    int start_number_of_active_blocks = -1;
    /// It carries a `TNTblockScript`.
    bool isTNT = false;
    bool isDestroyed = false;
    /// The object of its voxel model.
    Ref<Object> voxel_block_obj;
    /// None on a classic block.
    Ref<DynamicVoxelObj> dynamicVoxObj;

    /// The share is of all the grid's cells, so a block with hollows starts below 1.
    void NumberOfActiveBlocksChanged(const classic::VoxelData& data) override;
    void NumberOfActiveBlocksChangedINtINt(int left, int atStart);

protected:
    /// Called once, just before it goes.
    virtual void Unlist() {}
    void OnFrame() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Go(bool explodes);
};

/// A block on the world's grid.
class BuildBlockscript : public PlacedBlock, public PlayerBuiltBlock {
public:
    /// Whose cell it takes; may be none.
    Ref<BuilderWeaponScript> weapon_builder_script;
    Ref<MobsController> _mobs_Controller;

private:
    void OnStart() override;
    void Unlist() override;
};

/// A block on a vehicle.
class CarBlockScript : public PlacedBlock {
public:
    /// The edge of a block's model as it is drawn.
    static constexpr float kModelSize = 3;

    /// Its edge in the world. Unless `SetBlockSize` comes first, it starts with the builder's current size.
    float block_size = kModelSize;
    Ref<CarBuilderWeapon> car_builder_weapon;
    bool is_vox_scale_changed = false;
    /// The vehicle's root.
    Ref<Object> car_block_added_to;

    void SetBlockSize(float size);
    float ReturnBlockSize() const { return block_size; }
    Ref<Object> ReturnCarBlockAddedTo() const { return car_block_added_to; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool isSizeGiven_ = false;
};

/// The blast of an explosive block.
class TNTblockScript : public Component {
public:
    float radius = 10;
    /// How hard it hits voxels and pushes bodies.
    float force = 0;
    /// How far it reaches into a classic model, in voxels.
    float overrideMax = 0;
    /// How hard it throws a creature's parts.
    float _explosion_force = 0;
    float _damage = 0;
    /// The effect's template, which is shown at ten times its size.
    Ref<Object> explosion;

    /// Also destroys the block.
    void Boom();

private:
    void BreakAndPush(Object& target) const;
};

}  // namespace rubble
