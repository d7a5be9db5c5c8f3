/*
 * Follows pickups from their scattering to their taking, and a reward from its offer to its claim,
 * by standing the player at chosen distances and letting time pass. The scattering happens about
 * half a second after the start, so a test that changes its settings must do so before that.
 */
#include "sandbox/props/pickups.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sandbox/player/choosing_weapon.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

TEST(Pickups, SeventyAppearAreTakenNearbyAndComeBackAtARestart) {
    PlayedSandbox play({.map = {}});
    const BonuseSpawn& scatterer = *play.game().Find<BonuseSpawn>();
    play.Wait(0.4f);
    EXPECT_TRUE(scatterer.all_the_bonuses.empty());
    play.Wait(0.2f);
    ASSERT_EQ(scatterer.all_the_bonuses.size(), 70u);

    // The Ref turns false once the object is destroyed, which is how the checks below tell a taken
    // pickup from one still there.
    const Ref<Object> pickup = scatterer.all_the_bonuses.back();
    const Vec3 place = pickup->position();
    // The spin goes by frames, not by time: it goes on at the same pace while the clock is slowed.
    const Object& spinner = pickup->GetInChildren<BonusRotation>()->object();
    const float yaw = spinner.localEulerAngles().y;
    play.game().clock().timeScale = 0.25f;
    play.Frames(3);
    play.game().clock().timeScale = 1;
    // Three frames at 2 degrees each make 6. Adding 360 keeps the difference positive when the yaw
    // wraps: from 358 to 4 it is -354, then 6.
    EXPECT_NEAR(std::fmod(spinner.localEulerAngles().y - yaw + 360, 360.0f), 6, 0.01f);
    play.StandAt(place + kRight * 4.2f);
    ASSERT_TRUE(pickup);
    play.StandAt(place + kRight * 3.2f);
    EXPECT_FALSE(pickup);

    play.Tap("Restart");
    play.Wait(0.3f);
    EXPECT_LT(Length(play.feet()), 0.1f);
    EXPECT_EQ(scatterer.all_the_bonuses.size(), 70u);
    EXPECT_GE(scatterer.object().childCount(), 69);
    EXPECT_LE(scatterer.object().childCount(), 70);
    EXPECT_TRUE(play.CanReach("RestartReward"));
}

TEST(Pickups, TheScattererGivesUpWhereThereIsNoGround) {
    PlayedSandbox play({.map = {}});
    BonuseSpawn& scatterer = *play.game().Find<BonuseSpawn>();
    scatterer.ground_tag = "marsh";
    play.Wait(0.6f);
    EXPECT_TRUE(scatterer.all_the_bonuses.empty());
}

TEST(Pickups, ARewardIsOnlyOfferedUntilItIsClaimed) {
    PlayedSandbox play({.map = {}});
    const Ref<Object> reward = play.game().FindObject("RewardPickup");
    const auto isOffered = [&] { return play.CanReach("Claim"); };
    play.StandAt(reward->position());
    ASSERT_TRUE(play.WaitUntil(isOffered, 1.1f));
    play.Tap("Dismiss");
    play.Wait(0.5f);
    // A dismissed offer stays away for a while although the player has not moved, then returns by
    // itself.
    EXPECT_FALSE(isOffered());
    ASSERT_TRUE(play.WaitUntil(isOffered, 1));

    play.Tap("Claim");
    play.Frames(1);
    EXPECT_FALSE(reward);
    EXPECT_FALSE(isOffered());
}

}  // namespace
}  // namespace rubble
