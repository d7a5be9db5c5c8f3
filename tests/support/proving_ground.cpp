/*
 * Builds physical scenes out of boxes, wheels and jointed limbs, the same on each run, so that
 * results can be compared. AddBlock makes the static box that the ground, the crates and the
 * falling pieces start from; adding a Body is what makes one move. The crowd and the ragdoll start
 * kinematic, so they keep their pose until they are moved or released.
 */
#include "support/proving_ground.h"

#include <cmath>
#include <random>

#include "engine/game.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/joint.h"

namespace rubble {

Object& AddBlock(Game& game, Vec3 center, Vec3 size, Quat rotation) {
    return game.Create("Block", center).SetRotation(rotation).Add<BoxCollider>(size).object();
}

Object& AddGround(Game& game) { return AddBlock(game, {0, -1, 0}, {2000, 2, 2000}).SetName("Ground"); }

Body& AddCrate(Game& game, Vec3 center, Vec3 size) { return AddBlock(game, center, size).SetName("Crate").Add<Body>(); }

std::vector<Bounds> TiledGroundBoxes() {
    constexpr float kTile = 20;
    std::vector<Bounds> boxes;
    // 20 by 20 tiles cover -200 to 200 both ways; the first spans -200 to -180.
    for (int x = -10; x < 10; ++x) {
        for (int z = -10; z < 10; ++z)
            boxes.push_back({{x * kTile, -1, z * kTile}, {(x + 1) * kTile, 0, (z + 1) * kTile}});
    }
    return boxes;
}

std::vector<Pose> PiecePoses(int count) {
    // Seeded by default, so each call gives the same poses.
    std::minstd_rand random;
    const auto angle = [&] { return static_cast<float>(random() % 360); };
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i) {
        // Layers of 16 by 16, one unit apart: piece 300 is at (4, 5, -6). A piece's diagonal is
        // about 0.87, so neighbours never overlap, however they are turned. The braces around the
        // angles fix the order of the draws, which parentheses would leave open.
        poses.push_back({Vec3(i % 16 - 8, 4 + i / 256, i / 16 % 16 - 8), Euler(Vec3{angle(), angle(), angle()})});
    }
    return poses;
}

std::vector<Ref<Body>> BuildFallingPieces(Game& game, int count, float speed) {
    game.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes()));
    std::vector<Ref<Body>> pieces;
    for (const Pose& pose : PiecePoses(count)) {
        Object& piece = AddBlock(game, pose.position, Vec3(kPieceSize), pose.rotation);
        pieces.emplace_back(piece.Add<Body>().SetVelocity(-kUp * speed));
    }
    return pieces;
}

FourWheeler::FourWheeler(Game& game, Vec3 position) {
    Object& car = game.Create("Car", position);
    // The box reaches from 0.95 to 3.45 above the ground, so the car rests on its wheels and not
    // on its belly.
    car.Add<BoxCollider>(Vec3(4, 2.5f, 9), Vec3(0, 2.2f, 0));
    body = car.Add<Body>().SetMass(1500).SetDrag(0.3f);
    for (Vec3 hub : {Vec3(-2, 0.8f, 3), Vec3(2, 0.8f, 3), Vec3(-2, 0.8f, -3), Vec3(2, 0.8f, -3)}) {
        wheels.emplace_back(car.AddChild("Wheel", hub).Add<WheelCollider>(0.8f));
    }
}

void FourWheeler::Drive(float throttle, float steering, bool brake) {
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->SetMotorTorque(3000 * throttle);
        wheel->brakeTorque = brake ? 6000 : 0;
        // The front wheels are told by their place, z = 3 against -3, and full steering turns them
        // 30 degrees.
        if (wheel->object().localPosition().z > 0) wheel->steerAngle = 30 * steering;
    }
}

std::vector<Ref<Object>> AddTriggerCrowd(Game& game, int count, int files, float spacing, Vec3 corner) {
    constexpr int kLimbs = 10;
    std::vector<Ref<Object>> crowd;
    for (int i = 0; i < count; ++i) {
        // Fills a rank along x before it starts the next along z: with 4 files, creature 6 is in
        // column 2 of rank 1.
        const Vec3 spot = corner + Vec3(i % files, 0, i / files) * spacing;
        Object& creature = game.Create("Creature", spot).SetEulerAngles({0, 37 * i, 0});
        creature.Add<Body>().SetKinematic(true);
        for (int limb = 0; limb < kLimbs; ++limb) {
            creature.AddChild("Limb", {limb % 2 - 0.5f, 0.4f * limb, 0}).Add<BoxCollider>().SetTrigger(true);
        }
        crowd.emplace_back(creature);
    }
    return crowd;
}

void MarchTriggerCrowd(const std::vector<Ref<Object>>& crowd, int frame) {
    for (const Ref<Object>& creature : crowd) {
        creature->Move(creature->forward() * 0.08f).Rotate({0, 1, 0});
        // The swing is set from `frame` alone, while the walk adds up from call to call. One swing
        // takes about 63 frames.
        for (Object* limb : creature->childList()) limb->SetLocalEulerAngles({30 * std::sin(frame * 0.1f), 0, 0});
    }
}

std::vector<Ref<Body>> AddRagdoll(Game& game, Vec3 feet) {
    std::vector<Ref<Body>> parts{AddCrate(game, feet + kUp * 2.6f, {1.2f, 1.4f, 0.6f}).SetMass(10).SetKinematic(true)};
    // A limb's object is at its joint, and it hangs down from there unless its length is negative.
    const auto addLimb = [&](Ref<Body> parent, Vec3 at, float length, Vec3 minAngles, Vec3 maxAngles) {
        Object& limb = parent->object().AddChild("Limb", at);
        // The capsule's middle is half a length below the joint. The head's length of -0.7 puts it
        // 0.35 above instead.
        limb.Add<CapsuleCollider>(0.22f, std::abs(length), -kUp * length / 2.0f);
        parts.emplace_back(limb.Add<Body>().SetMass(3).SetKinematic(true));
        BallJoint& joint = limb.Add<BallJoint>();
        joint.minAngles = minAngles;
        joint.maxAngles = maxAngles;
        joint.friction = 1;
        joint.Connect(parent);
        return parts.back();
    };
    addLimb(parts[0], {0, 0.7f, 0}, -0.7f, Vec3(-30), Vec3(30));
    for (float side : {-1.0f, 1.0f}) {
        const Ref<Body> arm = addLimb(parts[0], {0.85f * side, 0.6f, 0}, 0.8f, Vec3(-80), Vec3(80));
        // Placed relative to the upper limb's joint, so it starts where that limb ends. Elbows and
        // knees bend opposite ways.
        addLimb(arm, {0, -0.8f, 0}, 0.8f, {-120, 0, 0}, {});
        const Ref<Body> thigh = addLimb(parts[0], {0.35f * side, -0.7f, 0}, 0.9f, {-80, -20, -30}, {20, 20, 30});
        addLimb(thigh, {0, -0.9f, 0}, 0.9f, {}, {120, 0, 0});
    }
    return parts;
}

}  // namespace rubble
