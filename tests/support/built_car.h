#pragma once

#include "sandbox/building/vehicle_blocks.h"
#include "support/played_sandbox.h"

namespace rubble {

/// Stands a buildable chassis on the ground and covers it, layer by layer, with that many blocks of every kind that
/// does not explode. It returns once they all show.
VoxelCarBlocksBuildedManager& PlaceBuiltCar(PlayedSandbox& play, Vec3 spot, int blocks, float heading = 0);

/// Seats the player in a vehicle and holds the throttle down.
void DriveOff(PlayedSandbox& play, Object& vehicle);

}  // namespace rubble
