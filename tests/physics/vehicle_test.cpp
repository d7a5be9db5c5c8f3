/*
 * Drives a FourWheeler over flat, tilted, stepped and cluttered ground and checks its speed,
 * heading, lean and rest. The Vehicle fixture gives each test a fresh game with ground and a car
 * at the origin; a test sets the controls with Drive and lets time pass with Play, which also
 * reports the worst lean. The controls stay as set until the next Drive, so one call can serve
 * several seconds of play.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "physics/near.h"
#include "support/proving_ground.h"
#include "support/test_game.h"

namespace rubble {
namespace {

class Vehicle : public testing::Test {
protected:
    /// Plays, and returns how far the car leaned at most.
    float Play(float seconds) {
        float lean = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game.Frames(1);
            // The angle between the two up directions ignores heading, so turning on the level
            // does not count as leaning.
            lean = std::max(lean, Angle(object.up(), kUp));
        }
        return lean;
    }

    // The order matters: the ground and the car are built in the game, and the last reference is
    // taken from the finished car.
    TestGame game;
    Object& ground = AddGround(game);
    FourWheeler car{game, {}};
    Object& object = car.body->object();
};

TEST_F(Vehicle, PullsAwayStraightTurnsAtFullLockAndStops) {
    car.Drive(1, 0);
    Play(3);
    EXPECT_GT(car.body->velocity().z, 18);
    EXPECT_NEAR(object.position().x, 0, 0.1f);

    car.Drive(1, 1);
    EXPECT_LT(Play(1), 8);
    // 0.6 is the sine of about 37 degrees, the least turn expected after one second.
    EXPECT_GT(object.forward().x, 0.6f);
    EXPECT_LT(Play(6), 8);
    // The car must travel roughly where it points and not skid sideways.
    EXPECT_LT(Angle(car.body->velocity(), object.forward()), 30);
    EXPECT_GT(car.body->speed(), 8);

    car.Drive(0, 0, true);
    Play(3);
    EXPECT_TRUE(car.body->sleeping());
    EXPECT_NEAR(car.wheels[0]->worldPose().position.y, 0.8f, 0.03f);

    // The car is asleep at this point, so it falls only if losing its ground wakes it.
    ground.Destroy();
    Play(1);
    EXPECT_LT(object.position().y, -2);
}

TEST_F(Vehicle, TheBrakeHoldsItOnAHillAndAgainstTheMotor) {
    const Quat tilt = Euler(15, 0, 10);
    // glm gives the angle in radians and RotateAround takes degrees. Ground and car get the same
    // tilt about the origin, so the car starts flat on the slope.
    ground.RotateAround({}, glm::axis(tilt), glm::angle(tilt) * kRadToDeg);
    object.SetRotation(tilt);
    car.Drive(1, 0, true);
    Play(2);
    // Two seconds let the springs settle; the five that follow may not shift the car by more than
    // 0.01.
    const Vec3 parked = object.position();
    for (int frame = 0; frame < 300; ++frame) {
        car.Drive(1, 0, true);
        game.Frames(1);
    }
    EXPECT_TRUE(Near(object.position(), parked, 0.01f));
    EXPECT_LT(Length(parked), 0.3f);
}

TEST_F(Vehicle, LandsADropClimbsAKerbAndCannotBeDrivenThroughABorder) {
    // The top is at y = 0.5 and the near edge at z = 60 - 50 = 10, which makes a kerb across the
    // car's way.
    AddBlock(game, {0, 0.25f, 60}, {100, 0.5f, 100});
    AddBlock(game, {0, 50, 100}, {400, 100, 0.5f});
    object.Move(kUp * 8.0f);
    Play(3);
    EXPECT_NEAR(object.position().y, 0, 0.05f);
    car.Drive(0.5f, 0);
    EXPECT_LT(Play(5), 10);
    EXPECT_NEAR(object.position().y, 0.5f, 0.05f);
    for (int frame = 0; frame < 180; ++frame) {
        // Unchecked, this would reach 300 * 3 = 900 a second, so a thin border could easily be
        // skipped between two steps.
        car.body->AddForce(kForward * 300.0f, ForceMode::Acceleration);
        game.Frames(1);
    }
    EXPECT_LT(car.body->centerOfMass().z, 100);
}

TEST_F(Vehicle, ShovesItsWayThroughASleepingHeapFromAStandstill) {
    // Whole-number division lays out 3 across, 6 deep and 2 high. Crate 20 is at column 2, row 20
    // / 3 % 6 = 0, layer 1, which is (1.5, 2.25, 5.3).
    for (int i = 0; i < 36; ++i)
        AddCrate(game, {i % 3 * 1.5f - 1.5f, 0.75f + i / 18 * 1.5f, 5.3f + i / 3 % 6 * 1.5f}, Vec3(1.5f));
    Play(3);
    // The heap and the car must all be asleep, or the drive would not begin from a standstill.
    ASSERT_EQ(game.physics().awakeBodyCount(), 0);
    car.Drive(0.5f, 0);
    Play(2);
    EXPECT_GT(car.body->velocity().z, 5);
}

TEST_F(Vehicle, ATrailerFollowsWithoutJitter) {
    FourWheeler trailer(game, {0, 0, -10});
    // Without its front wheels the trailer rests on its rear wheels and the hitch.
    for (int front : {0, 1}) trailer.wheels[front]->object().SetActive(false);
    BallJoint& hitch = trailer.body->SetMass(600).object().Add<BallJoint>();
    // The trailer starts at z = -10, so its anchor is at -10 + 6 = -4, the point on the car that
    // it is compared with below.
    hitch.anchor = {0, 1.5f, 6};
    hitch.minAngles = {-25, -80, -5};
    hitch.maxAngles = {25, 80, 5};
    hitch.Connect(car.body);
    car.Drive(1, 0.4f);
    Play(6);
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 spin = trailer.body->angularVelocity();
        game.Frames(1);
        // In a steady turn the spin hardly changes from one frame to the next; jitter would show
        // as a jump.
        ASSERT_TRUE(Near(trailer.body->angularVelocity(), spin, 0.02f));
        ASSERT_TRUE(Near(hitch.object().PointToWorld(hitch.anchor), object.PointToWorld({0, 1.5f, -4}), 0.1f));
    }
    EXPECT_GT(trailer.body->speed(), 10);
    EXPECT_LT(Angle(hitch.object().up(), kUp), 8);

    // The brake acts on the car alone, and the trailer has to come to rest through the hitch.
    car.Drive(0, 0, true);
    EXPECT_TRUE(game.PlayUntil([&] { return trailer.body->sleeping(); }, 6));
}

}  // namespace
}  // namespace rubble
