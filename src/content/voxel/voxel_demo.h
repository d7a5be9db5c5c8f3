#pragma once

#include "engine/scene/scene.h"

namespace rubble::content {

/// The showcase of the voxel engines: a model on a village green, with a drill and things to throw at it.
void BuildVoxelDemo(Scene& scene);

}  // namespace rubble::content
