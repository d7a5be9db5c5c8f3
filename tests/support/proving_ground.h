// Physical scenes that tests and benchmarks share.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"

namespace rubble {

/// A static box.
Object& AddBlock(Game& game, Vec3 center, Vec3 size, Quat rotation = {});
/// A wide slab whose top is at height 0.
Object& AddGround(Game& game);
/// A dynamic box.
Body& AddCrate(Game& game, Vec3 center, Vec3 size = Vec3(1));

inline constexpr float kPieceSize = 0.5f;

/// Ground one unit thick, as a voxel model's merged boxes would make it.
std::vector<Bounds> TiledGroundBoxes();
/// A cloud of tumbled pieces above the ground.
std::vector<Pose> PiecePoses(int count);
/// Those pieces on their way down to that ground.
std::vector<Ref<Body>> BuildFallingPieces(Game& game, int count, float speed);

/// A car of the game's size, 4 by 9 units, standing on the ground at `position` and facing along z.
struct FourWheeler {
    FourWheeler(Game& game, Vec3 position);

    /// Throttle and steering are in -1..1.
    void Drive(float throttle, float steering, bool brake = false);

    Ref<Body> body;
    /// The front ones first.
    std::vector<Ref<WheelCollider>> wheels;
};

/// Kinematic figures of ten trigger boxes each, turned every way, in ranks of `files` that are `spacing` apart
/// from `corner` on.
std::vector<Ref<Object>> AddTriggerCrowd(Game& game, int count, int files, float spacing, Vec3 corner = {});
/// Walks them on a little and swings every limb, as in frame `frame`.
void MarchTriggerCrowd(const std::vector<Ref<Object>>& crowd, int frame);

/// A figure of jointed limbs, kinematic and upright. The torso comes first.
std::vector<Ref<Body>> AddRagdoll(Game& game, Vec3 feet);

}  // namespace rubble
