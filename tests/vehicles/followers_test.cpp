// The ways to follow and move a vehicle that no template uses.
#include <gtest/gtest.h>

#include "sandbox/vehicles/tank.h"
#include "sandbox/vehicles/vehicle_cameras.h"
#include "support/test_game.h"

namespace rubble {
namespace {

TEST(Followers, OneKeepsItsFirstOffsetAndTheOtherFollowsOnlyItsAxes) {
    TestGame game;
    Object& car = game.Create("Car");
    Object& trailing = game.Create("Trailing").SetPosition({0, 5, -10});
    trailing.Add<CameraFol>().carTransform = car;
    Object& sliding = game.Create("Sliding");
    auto& follow = sliding.Add<CameraFollow>();
    follow.camTarget = car;
    follow.smoothness = 1;
    follow.heighty = 4;
    // Switches off following along x and copying of the pitch, so x stays 0 and Xrot gives the
    // pitch.
    follow.xMove = follow.RotCopyX = false;
    follow.Xrot = 20;
    // The trailing camera has to take its offset, (0, 5, -10), while the car is still at the
    // origin.
    game.Step();

    car.SetPose({{30, 0, 40}, Euler(10, 90, 0)});
    game.Play(10);
    // The offset is not turned with the car: (30, 0, 40) plus (0, 5, -10) is (30, 5, 30).
    EXPECT_LT(Distance(trailing.position(), Vec3(30, 5, 30)), 0.01f);
    EXPECT_LT(Distance(trailing.forward(), Normalized(Vec3(0, -5, 10))), 0.01f);
    EXPECT_LT(Distance(sliding.position(), Vec3(0, 4, 40)), 0.01f);
    // The yaw of 90 comes from the car, the pitch of 20 from Xrot instead of the car's 10.
    EXPECT_LT(Distance(sliding.forward(), Euler(20, 90, 0) * kForward), 0.01f);
}

TEST(Followers, ATankWithoutPhysicsPrefersForwardAndTurnsFromItsOwnHeading) {
    TestGame game;
    Object& tank = game.Create("Tank").SetEulerAngles({0, 90, 0});
    auto& controls = tank.Add<tankControllerScript>();
    // The directions are held together, so the result shows which one of an opposed pair wins.
    const auto holdForASecond = [&](std::initializer_list<const char*> directions) {
        for (const char* direction : directions) controls.Go(direction);
        game.Play(1);
        for (const char* direction : directions) controls.Stop(direction);
    };
    holdForASecond({"f", "b"});
    // Heading 90 points along x, so forward wins over back and covers 0.4 in a second.
    EXPECT_LT(Distance(tank.position(), Vec3(0.4f, 0, 0)), 0.01f);
    holdForASecond({"r", "l"});
    // Right wins over left and adds 25 degrees to the 90 it started from.
    EXPECT_NEAR(tank.eulerAngles().y, 115, 0.6f);
    EXPECT_NEAR(tank.position().x, 0.4f, 0.01f);
}

}  // namespace
}  // namespace rubble
