// Nanites: voxels turn green and vanish until the model is gone. A routine ends early if the model goes first.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace rubble {
class VoxelObject;
}

namespace rubble::classic {

/// Eats clusters around a point in voxel space, and hands over to `EatTheRest` when none is left in reach.
Routine EatAround(Ref<VoxelObject> target, Vec3 point);
/// Eats in grid order, and destroys the model's object.
Routine EatTheRest(Ref<VoxelObject> target);

}  // namespace rubble::classic
