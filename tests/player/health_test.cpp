/*
 * Plays the sandbox through hits, death and what follows, reading health, sounds, the clock and
 * which controls can be reached. Death unfolds over time, so the checks wait between steps.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/player_manager.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

TEST(Health, OnlyAHitThatItCanBearIsHeard) {
    PlayedSandbox play;
    PlayerManager& player = play.playerManager();
    player.SetIsInCreativeMode(true);
    player.Hitted(10);
    // Creative mode ignores the plain hit of 10, but the boat's 70 counts: 100 - 70 = 30.
    player.HittedOnBoat(70);
    EXPECT_EQ(player._health, 30);

    player.SetIsInCreativeMode(false);
    EXPECT_TRUE(player.IsThisBulletKillPlayer(30));
    // One more than the 30 left: health stops at 0, not -1, and no "Hurt" plays. At 0 a bullet no
    // longer counts as killing.
    player.Hitted(31);
    EXPECT_EQ(player._health, 0);
    EXPECT_FALSE(player.IsThisBulletKillPlayer(30));
    EXPECT_EQ(play.game().audio().CountPlaying("Hurt"), 0);

    player._health = 30;
    // A hit equal to the health left is still heard, although IsThisBulletKillPlayer calls the
    // same 30 deadly.
    player.Hitted(30);
    EXPECT_EQ(play.game().audio().CountPlaying("Hurt"), 1);
}

TEST(Death, StopsTheClockInEitherViewUntilThePlayerContinues) {
    PlayedSandbox play;
    play.registry().Register(play.game().Create("Sleeper"), SpawnKind::Ally);
    // Both rounds use one game, so the second also shows that the first death left nothing behind.
    for (const bool thirdPerson : {false, true}) {
        if (thirdPerson) play.Tap("View");
        // In first person the camera itself falls; in third person it is the head of the body.
        const Object& head = thirdPerson ? *play.player().FindDescendant("Head") : play.sandbox().camera->object();
        play.registry().TurnOnSmthActive();
        play.playerManager().Hitted(500);
        EXPECT_FALSE(play.CanReach("Continue"));
        play.Wait(1.5f);
        EXPECT_LT(head.position().y, 1.2f);
        EXPECT_EQ(play.game().clock().timeScale, 0);
        EXPECT_FALSE(play.CanReach("Stick"));

        play.Tap("Continue");
        EXPECT_EQ(play.playerManager()._health, 100);
        EXPECT_EQ(play.game().clock().timeScale, 1);
        EXPECT_FALSE(play.registry().isSmthActive);
        play.Wait(0.5f);
        // Controls return with a delay: not after 0.5 seconds, but by 0.8.
        EXPECT_FALSE(play.CanReach("Stick"));
        play.Wait(0.3f);
        EXPECT_TRUE(play.CanReach("Stick"));
        EXPECT_FALSE(play.playerManager().isDead);
        EXPECT_GT(head.position().y, 2);
    }
}

TEST(Death, GivingUpReachesTheMenuThoughTheClockStands) {
    PlayedSandbox play;
    play.playerManager().Hitted(500);
    play.Wait(1.5f);
    play.Tap("GiveUp");
    // The clock stands at 0 after the fall, so the change of scene must not depend on game time.
    EXPECT_TRUE(play.WaitUntil([&] { return play.game().scenes().active().name() == "Menu"; }, 2));
}

}  // namespace
}  // namespace rubble
