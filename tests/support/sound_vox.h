#pragma once

#include "voxel/format/vox.h"

namespace rubble {

/// Fails the test unless what a .vox reader accepted keeps the promises of `VoxFile`: every voxel inside its model,
/// every part after its parent and showing a model that is there.
void ExpectSound(const VoxFile& file);

}  // namespace rubble
