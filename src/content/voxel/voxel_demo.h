#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace rubble::content {

/// A workbench for developers, which no map card leads to: the debug console opens it.
inline constexpr std::string_view kVoxelDemoScene = "VoxelDemo";

/// The showcase of the voxel engines: a model on a village green, with a drill and things to throw at it.
void BuildVoxelDemo(Scene& scene);

}  // namespace rubble::content
