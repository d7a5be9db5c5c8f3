/*
 * Plays short scenes with ball, fixed and spring joints and checks that the joined bodies hold
 * together, stop at their limits, follow a drive and pass on forces. Most checks compare local
 * positions or rotations, which stay put while a joint holds, however far the whole assembly
 * travels. Where a force must act in each physics step, the test calls Step with the fixed step
 * instead of playing frames.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics.h"
#include "physics/near.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

TEST(Joints, ACopiedRagdollFallsInOnePieceAndComesToRest) {
    for (Vec3 push : {Vec3(0, 0, 60), Vec3(200, 100, -100), Vec3(-30, 0, -60)}) {
        TestGame game;
        AddGround(game);
        Object& original = AddRagdoll(game, {50, 0, 0})[0]->object();
        const auto parts = original.Copy({0, 4, 0}, Euler(0, 40, 0)).GetAllInChildren<Body>();
        std::vector<Vec3> sockets;
        // The parts are released from kinematic motion here, and their places relative to their
        // parents are noted before anything moves.
        for (const Ref<Body>& part : parts) sockets.push_back(part->SetKinematic(false).object().localPosition());
        parts[0]->AddForce(push, ForceMode::Impulse);
        game.Frames(2);
        EXPECT_TRUE(game.PlayUntil([&] { return game.physics().awakeBodyCount() == 0; }, 8));
        EXPECT_LT(parts[0]->object().position().y, 1.5f);
        // Part 0 is left out because it is the one that travels; the others must still sit where
        // they were joined.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            EXPECT_TRUE(Near(parts[i]->object().localPosition(), sockets[i], 0.05f));
        }
    }
}

TEST(Joints, LimitsAreAboutTheObjectsOwnAxes) {
    for (int axis = 0; axis < 3; ++axis) {
        // The limits differ in size, so a joint with its signs swapped would stop at 20 where 50
        // is expected and fail.
        for (float limit : {-20.0f, 50.0f}) {
            TestGame game;
            Body& body = AddCrate(game, {});
            const Quat rest = body.object().SetEulerAngles({0, 70, 0}).rotation();
            BallJoint& joint = body.object().Add<BallJoint>();
            joint.minAngles = Vec3(-20);
            joint.maxAngles = Vec3(50);
            Vec3 angles;
            angles[axis] = limit;
            for (int frame = 0; frame < 90; ++frame) {
                // The torque has unit length and is turned by the rest rotation, so it acts about
                // the body's own axis and not the world's.
                body.AddTorque(rest * Normalized(angles));
                game.Frames(1);
            }
            EXPECT_LT(Angle(body.object().rotation(), rest * Euler(angles)), 3) << axis << ' ' << limit;
        }
    }
}

TEST(Joints, ADrivenLimbFollowsItsTarget) {
    TestGame game;
    Body& arm = *AddRagdoll(game, {})[2];
    // Only this limb is released, and its first child is switched off so that the drive has just
    // the limb itself to turn.
    arm.SetKinematic(false).object().child(0).SetActive(false);
    const Quat wanted = Euler(-60, 20, -30);
    arm.Get<BallJoint>()->driveTorque = 200;
    // The joint takes the inverse of the local rotation that the limb should reach.
    arm.Get<BallJoint>()->SetTargetRotation(Inverse(wanted));
    game.Play(1);
    EXPECT_LT(Angle(arm.object().localRotation(), wanted), 3);
}

TEST(Joints, AFixedBoosterPushesAHeavyBodyUntilItIsRemoved) {
    TestGame game;
    Body& load = AddCrate(game, {}, Vec3(4)).SetMass(1500).SetUsesGravity(false);
    Body& booster = AddCrate(game, {0, 0, -2}).SetUsesGravity(false);
    booster.object().SetParent(load.object()).Add<FixedJoint>().Connect(load);
    for (int step = 0; step < 50; ++step) {
        booster.AddForce(kForward * 15000.0f);
        game.Step(Clock::kFixedStep);
    }
    // The force acts on the booster alone, yet the load must gain the 15000 / 1500 = 10 a second
    // that the force would give it directly. The booster's own mass has to fit in the tolerance.
    EXPECT_NEAR(load.velocity().z, 10, 0.2f);
    EXPECT_TRUE(Near(booster.object().localPosition(), {0, 0, -2}, 0.05f));

    booster.Get<Joint>()->RemoveNow();
    booster.SetVelocity({});
    game.Play(1);
    // The booster was stopped while the load flies on at about 10, so after a second it trails
    // near -2 - 10 = -12 in the load's space.
    EXPECT_LT(booster.object().localPosition().z, -8);
}

TEST(Joints, ABalloonLiftsACarOnlyWithItsMassScaled) {
    for (float scale : {1.0f, 1000.0f}) {
        TestGame game;
        AddGround(game);
        Body& car = AddCrate(game, {0, 1, 0}, Vec3(2)).SetMass(4000);
        Body& balloon = AddCrate(game, {0, 2, 0}).SetDrag(1).SetUsesGravity(false);
        SpringJoint& rope = balloon.object().Add<SpringJoint>();
        rope.maxDistance = 3;
        // A pull of 60 is nothing against the weight of a mass of 4000, near 39000, so the car may
        // leave the ground only when this scale is 1000.
        rope.connectedMassScale = scale;
        rope.Connect(car);
        for (int step = 0; step < 200; ++step) {
            balloon.AddForce(kUp * 60.0f);
            game.Step(Clock::kFixedStep);
        }
        EXPECT_EQ(car.object().position().y > 5, scale > 1);
        // The rope is a spring and may stretch beyond its 3, but it must not let go.
        EXPECT_LT(Distance(balloon.object().position(), car.object().position()), 14);
    }
}

}  // namespace
}  // namespace rubble
