/*
 * Plays the booster gun and the balloon gun in a sandbox and checks how their attachments move,
 * let go of and outlive a load. Most checks bracket a moment by waiting to just before and just
 * after it, so the waits in a test add up and changing one shifts those after it.
 */
#include "engine/nav/nav_agent.h"
#include "engine/physics/joint.h"
#include "sandbox/weapons/balloons.h"
#include "sandbox/weapons/rocket_boosters.h"
#include "tool_test.h"

namespace rubble {
namespace {

TEST(Boosters, StickOnceASecondUpToNineAndOnlyToBodies) {
    PlayedSandbox play;
    const auto& gun = *play.Choose(kBoosterGun).Get<RocketBoosterSpawner>();
    const Body& cube = AddCube(play, {0, 0, 15});
    play.AimAt({8, 0, 10});
    play.Fire(0.5f);
    play.AimAt(cube.object().position());
    // The shot at the bare ground was 0.5 seconds long, so the gun is still within its one-second
    // cycle when it reaches the cube.
    play.Fire(0.3f);
    EXPECT_TRUE(gun.existed_rocket_boosters.empty()) << "a miss uses up its cycle";

    play.Wait(0.5f);
    // Shots fall at about 0, 1, 2 and 3 seconds, which makes four. Eight more seconds would bring
    // twelve, so the next count shows the limit of nine.
    play.Fire(3.5f);
    EXPECT_EQ(gun.existed_rocket_boosters.size(), 4u);
    play.Fire(8);
    EXPECT_EQ(gun.existed_rocket_boosters.size(), 9u);
    EXPECT_LT(Distance(cube.object().position(), Vec3(0, 2, 15)), 0.2f) << "they must not shove it";
}

TEST(Boosters, StartFromNearbyWithAnyWeaponThenPushDropOffAndVanish) {
    PlayedSandbox play;
    const auto& gun = *play.Choose(kBoosterGun).Get<RocketBoosterSpawner>();
    // The cube starts kinematic, 15 from the origin, yet the boosters must carry it beyond 50.
    const Body& cube = AddCube(play, {0, 0, 15}, 1500).SetKinematic(true);
    play.AimAt(cube.object().position());
    play.Fire();
    // A `Ref` turns false once its object is destroyed, which the last check relies on.
    const Ref<Object> booster = gun.existed_rocket_boosters.at(0);

    play.Choose(kLaser);
    // This is 40 from the cube and out of reach; the next place is 30 away and within it.
    play.StandAt({0, 0, -25});
    play.Wait(0.1f);
    EXPECT_FALSE(play.CanReach("StartBoosters"));
    play.StandAt({0, 0, -15});
    play.Wait(0.1f);
    play.Tap("StartBoosters");
    play.Wait(4.8f);
    EXPECT_FALSE(play.CanReach("StartBoosters"));
    EXPECT_GT(Length(cube.object().position()), 50);
    EXPECT_EQ(booster->parent(), cube.object());

    // Counted from the tap, the booster still hangs on at 4.8 seconds and is off by 5.1. It still
    // exists at 9.8 and is gone by 15.1.
    play.Wait(0.3f);
    EXPECT_FALSE(booster->parent() || booster->Has<Joint>());
    play.Wait(4.7f);
    EXPECT_TRUE(booster);
    play.Wait(5.3f);
    EXPECT_FALSE(booster);
}

TEST(Boosters, BuildUpNoPushWhileTheClockStands) {
    PlayedSandbox play;
    play.Choose(kBoosterGun);
    const Body& cube = AddCube(play, {0, 0, 15});
    play.AimAt(cube.object().position());
    play.Fire(0.1f);
    play.Tap("StartBoosters");
    // Five seconds of real time pass with the game's clock stopped. If the push added up
    // meanwhile, the cube would shoot off in the first frames after.
    play.game().clock().timeScale = 0;
    play.Wait(5);
    play.game().clock().timeScale = 1;
    play.Wait(0.1f);
    EXPECT_LT(cube.speed(), 5);
}

TEST(Balloons, LiftLightAndHeavyThingsButNothingOfMassOneNorABlock) {
    const struct {
        float mass;
        bool isBlock;
        bool rises;
    } kCases[] = {{0.5f, false, true}, {20, false, true}, {4000, false, true}, {1, false, false}, {20, true, false}};
    for (const auto& load : kCases) {
        SCOPED_TRACE(load.mass);
        PlayedSandbox play;
        play.Choose(kBalloonGun);
        Body& cube = AddCube(play, {0, 0, 15}, load.mass).SetKinematic(true);
        if (load.isBlock) cube.object().SetTag(tags::kBlock);
        play.AimAt(cube.object().position() + kUp);
        play.Fire();
        play.Wait(8);
        EXPECT_EQ(cube.object().position().y > 5, load.rises) << cube.object().position().y;
        EXPECT_LT(cube.speed(), 10);
        // A balloon must be there for the loads that stay down too, or a missed shot would pass
        // for a load that cannot rise.
        EXPECT_TRUE(play.game().Find<BaloonScript>());
    }
}

TEST(Balloons, BurstBeyondFifteenAndTheCreatureNeverWalksAgain) {
    PlayedSandbox play;
    play.Choose(kBalloonGun);
    const MobBasicBehavior& bruiser = FaceCreature(play, "Bruiser");
    play.Fire(0.9f);
    ASSERT_EQ(play.game().FindAll<BaloonScript>().size(), 1u);
    EXPECT_FALSE(play.registry().isSmthActive);
    play.Wait(3);
    EXPECT_GT(bruiser.object().position().y, 3);

    const Ref<BaloonScript> balloon = play.game().Find<BaloonScript>();
    const Ref<Object> tie = balloon->obj_tie_to;
    // Puts the balloon 20 above its tie, past the limit of 15, instead of waiting for it to climb.
    balloon->object().SetPosition(tie->position() + kUp * 20.0f);
    play.Frames(2);
    EXPECT_FALSE(balloon || tie);
    play.Wait(4);
    EXPECT_LT(bruiser.object().position().y, 1);
    // The creature is back on the ground, but still marked as grabbed and with its agent off, so
    // it does not walk.
    EXPECT_TRUE(bruiser.isGrabbedWithGravityGun && !bruiser.agent->enabled());
}

}  // namespace
}  // namespace rubble
