#pragma once

#include "voxel/classic/voxel_data.h"

namespace rubble {

/// A component that wants to know how much of a classic voxel model is left. The model's tag says where it must sit:
///
///     "block", "car_block"    on the model's grandparent
///     "voxelVehicle"          on its parent
///     "BigMob"                on the model's own object; it also hears once when the model has loaded
///
/// Only models in the `FragmentationRemoval` mode report their hits.
class VoxelOwner {
public:
    /// `data` is the live grid: compare `data.GetVoxelCount()` with `data.Blocks.size()` or with an earlier count.
    virtual void NumberOfActiveBlocksChanged(const classic::VoxelData& data) = 0;

protected:
    ~VoxelOwner() = default;
};

}  // namespace rubble
