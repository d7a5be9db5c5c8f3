/*
 * Drives a CharacterController through a running TestGame and checks where it ends up on tiles,
 * steps, slopes, walls, wedged crates and a lift. Stroll builds the ground and the player, and its
 * Walk plays the part of game code: it gathers fall speed, moves across, moves down, and then runs
 * one frame. The downward move has to be the last before grounded() is read, since that answer
 * follows from the latest Move.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/collision_shape.h"
#include "physics/near.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

/// A player on tiled ground; its object is at its feet.
struct Stroll {
    // The members below are initialised first, so the player and its controller exist before the
    // ground does.
    Stroll() { game.Create("Ground").Add<MeshCollider>(CollisionShape::FromBoxes(TiledGroundBoxes())); }

    /// Moves as the game does, across and then down. Returns whether it was on the ground throughout.
    bool Walk(Vec3 velocity, float seconds) {
        bool grounded = true;
        // A part of a frame counts as a whole one: 0.01 s gives 0.6, which still runs a single
        // frame.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // On the ground the speed restarts from zero but still gains one frame of gravity, so
            // the downward move is never empty and finds the ground again.
            fallSpeed = (controller.grounded() ? 0 : fallSpeed) + 9.81f * Clock::kFrameTime;
            controller.Move(velocity * Clock::kFrameTime);
            controller.Move(-kUp * fallSpeed * Clock::kFrameTime);
            grounded &= controller.grounded();
            game.Frames(1);
        }
        return grounded;
    }

    // The order of these members matters: the player is created in the game, and the controller is
    // added to the player.
    TestGame game;
    Object& player = game.Create("Player");
    CharacterController& controller = player.Add<CharacterController>(0.8f, 4.0f, Vec3(0, 2, 0));
    float fallSpeed = 0;
};

TEST(Character, CrossesSeamsOnTheGroundAndStaysUprightWhenItsObjectPitches) {
    Stroll stroll;
    stroll.player.SetEulerAngles({60, 0, 0});
    EXPECT_TRUE(stroll.Walk({8, 0, 6}, 10));
    // 10 s at 8 and 6 a second make 80 and 60. The 0.04 is the gap left beneath the player at
    // rest.
    EXPECT_TRUE(Near(stroll.player.position(), {80, 0.04f, 60}, 0.02f));
    // A sideways move alone meets no ground, so it clears the grounded state that the last
    // downward move set.
    stroll.controller.Move(kRight * 0.1f);
    EXPECT_FALSE(stroll.controller.grounded());
}

TEST(Character, ClimbsStepsUpToItsOffsetAtAnyPace) {
    for (float pace : {1.0f, 12.0f}) {
        for (float rise : {0.2f, 0.59f, 0.75f}) {
            Stroll stroll;
            // Block i has its top at rise * (i + 1) and its near face at z = 2 + i, which makes
            // four stairs one unit deep.
            for (int i = 0; i < 4; ++i) AddBlock(stroll.game, {0, rise * (i + 0.5f), 22 + i}, {10, rise, 40});
            // Both paces cover 8 units, well past the last stair's edge at z = 5.
            stroll.Walk(kForward * pace, 8 / pace);
            EXPECT_NEAR(stroll.player.position().y, rise < 0.6f ? 4 * rise : 0, 0.06f) << pace << ' ' << rise;
        }
    }
}

TEST(Character, WalksUpAndStandsOnSlopesUpToItsLimit) {
    for (float slope : {20.0f, 45.0f, 60.0f}) {
        Stroll stroll;
        AddBlock(stroll.game, {0, 0, 5}, {20, 0.5f, 100}, Euler(-slope, 0, 0));
        stroll.Walk(kForward * 6.0f, 3);
        // The climbs at 20 and 45 degrees must succeed and the one at 60 must fail, so the limit
        // lies between the last two.
        EXPECT_EQ(stroll.player.position().y > 1, slope < 50) << slope;
        // Half a second to settle; after that the player may neither lose the ground nor creep.
        stroll.Walk({}, 0.5f);
        const Vec3 stood = stroll.player.position();
        EXPECT_TRUE(stroll.Walk({}, 2));
        EXPECT_TRUE(Near(stroll.player.position(), stood, 1e-3f));
    }
}

TEST(Character, SlidesAlongAWallIntoACornerAndReportsWhatBlocksIt) {
    Stroll stroll;
    AddBlock(stroll.game, {3, 0, 0}, {2, 20, 100});
    Object& other = stroll.game.Create("Other", {0.9f, 2, 10}).Add<CharacterController>(0.8f, 4.0f).object();
    std::vector<std::string> touched;
    stroll.controller.onTouch.Add(other, [&](Object&, const RayHit& hit) { touched.push_back(hit.object->name()); });
    // One long move has to slide along the wall and then stop in the corner that the wall makes
    // with the other character.
    stroll.controller.Move({100, 0, 300});
    EXPECT_THAT(touched, testing::ElementsAre("Block", "Other"));
    // The wall's face is at x = 2; less the radius 0.8 and the gap 0.04 that is 1.16. The two
    // centres stay 0.8 + 0.8 + 0.04 = 1.64 apart, and with 0.26 of that across, 1.62 remains along
    // z: 10 - 1.62 = 8.38.
    EXPECT_TRUE(Near(stroll.player.position(), {1.16f, 0.04f, 8.38f}, 0.03f));
}

TEST(Character, WalksOutOfRubbleThatIsWedgedInIt) {
    Stroll stroll;
    // The inner faces are at x = -0.25 and 0.25, so both crates reach 0.55 into the player, and
    // their frozen positions keep them from giving way.
    for (float side : {-1.0f, 1.0f}) AddCrate(stroll.game, {side, 2, 0}, {1.5f, 4, 3}).SetFrozen(Freeze::Position);
    stroll.Walk(kRight * 6.0f, 1);
    EXPECT_GT(stroll.player.position().x, 5);
}

TEST(Character, IsCarriedUpByARisingBody) {
    for (bool kinematic : {false, true}) {
        Stroll stroll;
        Body& lift = AddCrate(stroll.game, {0, 1, 0}, {6, 1, 6}).SetUsesGravity(false).SetKinematic(kinematic);
        stroll.player.SetPosition({0, 1.6f, 0});
        lift.SetVelocity(kUp * 6.0f);
        for (int frame = 0; frame < 120; ++frame) {
            // A kinematic lift is moved by hand, at the same pace as the other: 0.1 a frame is 6 a
            // second.
            if (kinematic) lift.object().Move(kUp * 0.1f);
            stroll.Walk({}, 0.01f);
        }
        // The lift's top starts at 1.5 and rises 120 * 0.1 = 12.
        EXPECT_NEAR(stroll.player.position().y, 13.5f, 0.3f);
    }
}

}  // namespace
}  // namespace rubble
