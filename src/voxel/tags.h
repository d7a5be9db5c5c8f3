// The tags and layers by which voxel models pick their rules. Higher layers add theirs to the same namespaces.
#pragma once

#include <string_view>

#include "engine/scene/layer.h"

namespace rubble::tags {

inline constexpr std::string_view kGround = "ground";
inline constexpr std::string_view kBuilding = "building";
inline constexpr std::string_view kSmallBuilding = "small building";
inline constexpr std::string_view kGrabbable = "grabbable";
inline constexpr std::string_view kBlock = "block";
inline constexpr std::string_view kCarBlock = "car_block";
inline constexpr std::string_view kMultiColorBlock = "multi_color_block";
inline constexpr std::string_view kBigMob = "BigMob";
inline constexpr std::string_view kVoxelVehicle = "voxelVehicle";
inline constexpr std::string_view kAirBalloon = "airbaloon_voxel_obj";

}  // namespace rubble::tags

namespace rubble::layers {

/// "block"
inline constexpr Layer kBlock{8};
/// "car_block_layer"
inline constexpr Layer kCarBlock{9};

}  // namespace rubble::layers
