// The tags, layers and ray masks of the sandbox, beside those that voxel models go by.
#pragma once

#include <string_view>

#include "engine/physics/physics.h"
#include "voxel/tags.h"

namespace rubble::tags {

inline constexpr std::string_view kMapBorder = "map_border";
inline constexpr std::string_view kWheel = "wheel";
inline constexpr std::string_view kTypicalBullet = "typical_bullet";
inline constexpr std::string_view kMineBullet = "mine_bullet";
inline constexpr std::string_view kFlagBullet = "steve_grab_flag_bullet";

}  // namespace rubble::tags

namespace rubble::layers {

/// What creatures stand on and probe for.
inline constexpr Layer kGround{6};
/// The unseen walls around a map.
inline constexpr Layer kBorder{7};
inline constexpr Layer kProjectile{10};
/// The volumes that list what a blast will hurt.
inline constexpr Layer kBlast{11};
inline constexpr Layer kCreature{12};
inline constexpr Layer kBodyPart{13};
inline constexpr Layer kVehicle{14};
inline constexpr Layer kPickup{15};
inline constexpr Layer kPortal{16};
inline constexpr Layer kBlueTeam{17};
inline constexpr Layer kRedTeam{18};
inline constexpr Layer kPlayer{19};
/// The unseen box around a grid block, which only the block builder aims at.
inline constexpr Layer kBlockCell{20};
/// The surfaces of a vehicle that take blocks.
inline constexpr Layer kHull{21};

}  // namespace rubble::layers

namespace rubble::masks {

/// What the player's aim can rest on: not the player, the unseen walls, nor anything that only passes through.
inline constexpr LayerMask kAim =
    kDefaultQueryLayers.Without({layers::kPlayer, layers::kBorder, layers::kProjectile, layers::kBlast, layers::kPickup,
                                 layers::kPortal, layers::kBlockCell});
/// What stands still, for placing things and portals on.
inline constexpr LayerMask kScenery{Layer::Default, layers::kGround, layers::kBlock};
/// For probing the floor.
inline constexpr LayerMask kGround{layers::kGround};

}  // namespace rubble::masks
