/*
 * Flies the stinger's steerable rocket and checks who has control meanwhile, what its end does to
 * the shooter and when the launcher is put away. The fixture chooses the stinger before each test;
 * Launch fires a rocket and Burst ends it, and between the two the player is inactive. Most checks
 * need that order, since Fire cannot be reached again until the rocket is gone.
 */
#include "sandbox/weapons/stinger.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "support/shooting_range.h"

namespace rubble {
namespace {

class Stinger : public testing::Test {
protected:
    Object& Launch() {
        play.Fire();
        return play.game().Find<StingerRocketScript>()->object();
    }
    void Burst() {
        play.Tap("Burst");
        play.Frames(2);
    }

    ShootingRange play;
    // Members are initialised in the order they are declared, so the range has to stand above the
    // launcher that is chosen from it.
    StingerWeaponScript& launcher = *play.Choose("stinger").Get<StingerWeaponScript>();
};

TEST_F(Stinger, TheViewRidesTheRocketAndLookSteersItUntilItIsBurst) {
    EXPECT_EQ(launcher.bullet_counter_text->text(), "5");
    const Object& rocket = Launch();
    EXPECT_FALSE(play.player().active());
    EXPECT_FALSE(play.CanReach("Fire"));
    EXPECT_TRUE(play.game().graphics().mainCamera()->object().IsWithin(rocket));

    play.Drag("RocketLook", {200, 0}, 0.3f);
    play.Wait(1);
    EXPECT_GT(rocket.position().x, 10);
    // The drag turned the rocket only; the player must still face the way he did before the
    // launch.
    EXPECT_EQ(play.player().forward(), kForward);

    Burst();
    EXPECT_EQ(play.playerManager()._health, 100);
    EXPECT_EQ(play.Count<StingerRocketParentScript>(), 0);
    play.Drag("PlayerInput/Look", {200, 0}, 0.3f);
    EXPECT_GT(play.player().forward().x, 0.2f);
}

TEST_F(Stinger, ARocketThatEndsNearerThanTenKillsItsShooter) {
    for (const auto& [distance, health] : {std::pair{10.05f, 100.0f}, {9.9f, 0.0f}}) {
        Object& rocket = Launch();
        // A rocket without speed stays where the test puts it, so the distance at the burst is
        // exact: 10.05 leaves the full 100 health and 9.9 leaves none.
        rocket.Get<StingerRocketScript>()->speed = 0;
        play.Frames(3);
        rocket.SetPosition(play.player().position() + kForward * distance);
        Burst();
        EXPECT_EQ(play.playerManager()._health, health);
    }
}

TEST_F(Stinger, ADoubleClickOrTapOnlyLaunches) {
    // The button's place is read before the clicks, because Fire is out of reach once a rocket
    // flies. The tap then goes to that point on the screen, whatever lies there.
    const Vec2 fire = play.sandbox().controls.fire->object().position();
    for (int click = 0; click < 2; ++click) {
        play.KeyDown(Key::MouseLeft);
        play.KeyUp(Key::MouseLeft);
    }
    play.Tap(Driver::Point(fire));
    play.Wait(1);
    ASSERT_EQ(play.Count<StingerRocketScript>(), 1);
    play.KeyDown(Key::MouseRight);
    play.Frames(2);
    EXPECT_TRUE(play.player().active());
    EXPECT_EQ(play.playerManager()._health, 100);
}

TEST_F(Stinger, ARocketThatIsGoneAtOnceEndsWhereItBegan) {
    play.StandAt({100, 0, 100});
    launcher.Shoot();
    // The rocket goes before a single frame has moved it. The shooter's death shows that the blast
    // was placed beside him at {100, 0, 100}.
    play.game().Find<StingerRocketScript>()->object().DestroyNow();
    play.game().Find<StingerPanelScript>()->BurstStigerRocket();
    play.Frames(2);
    EXPECT_EQ(play.playerManager()._health, 0);
}

TEST_F(Stinger, TheFourthRocketPutsItAwayAndTakingItOutRefillsIt) {
    play.AddWall({0, 10, 20}, {40, 20, 1});
    for (int rocket = 0; rocket < 4; ++rocket) {
        // Checked before each launch, so the stinger must stay in hand through the first three
        // rockets and go only after the fourth.
        EXPECT_EQ(play.selector().cur_Weapon_name, "stinger");
        Launch();
        ASSERT_TRUE(play.WaitUntil([&] { return play.CanReach("Fire"); }, 2));
    }
    EXPECT_EQ(play.selector().cur_Weapon_name, "shooting_hand");
    play.Choose("stinger");
    EXPECT_EQ(launcher.ReturnCurNumberOfBullets(), 5);
}

}  // namespace
}  // namespace rubble
