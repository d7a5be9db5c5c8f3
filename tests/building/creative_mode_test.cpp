/*
 * Plays whole sandbox sessions through key strokes, taps and waits, and checks what entering and
 * leaving creative mode does to the world, the weapon in hand, the creatures' ways and the button
 * badges. Each test starts a session of its own, so steps depend on order only inside one test.
 * Most checks read the registry's state or the loading panel just after a mode has been opened or
 * closed, with frames played in between where the change needs them.
 */
#include <gtest/gtest.h>

#include "content/sandbox/vehicles/vehicles.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/props/pickups.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

// Plays a frame after the release, so that the checks that follow see the state once the key has
// been handled.
void Strike(PlayedSandbox& play, Key key) {
    play.KeyDown(key);
    play.KeyUp(key);
    play.Frames(1);
}

TEST(CreativeMode, OnlyTheBlockModeStopsTheWorldAndHidesThePickups) {
    PlayedSandbox play({.map = {}});
    const Object& pickups = play.game().Find<BonuseSpawn>()->object();
    play.Place("Bruiser", {0, 0, 90}, SpawnKind::Enemy);
    play.registry().TurnOnSmthActive();

    // The rows share one session, and each starts in the mode the row before it left, so their
    // order matters. B opens block building, M goes over to cars, N comes back to blocks and the
    // second B leaves with the hammer in hand.
    const std::tuple<Key, std::string_view, bool> steps[] = {{Key::B, weapon_names::kBlockBuilder, false},
                                                             {Key::M, weapon_names::kCarBuilder, true},
                                                             {Key::N, weapon_names::kBlockBuilder, false},
                                                             {Key::B, weapon_names::kHammer, true}};
    for (const auto& [key, weapon, awake] : steps) {
        Strike(play, key);
        EXPECT_EQ(play.selector().cur_Weapon_name, weapon);
        // The world was switched on once, before the loop. The rows that expect true therefore
        // check that it resumes by itself when block mode ends.
        EXPECT_EQ(play.registry().isSmthActive, awake) << weapon;
        EXPECT_EQ(pickups.active(), awake) << weapon;
        EXPECT_EQ(play.CanReach("BrickBlockButton"), !awake) << weapon;
        EXPECT_EQ(play.CanReach("PartsTab"), weapon == weapon_names::kCarBuilder) << weapon;
    }
}

TEST(CreativeMode, AnEvilVehicleWaitsForTheEndOfTheBlockMode) {
    PlayedSandbox play;
    auto& evil = *content::PlaceVehicle(play.sandbox(), "Coupe", {0, 0, 90}).Get<CarEvilnessController>();
    play.Frames(2);
    evil.TransformIntoEvilness();
    // Set by hand before the mode opens and not again after it closes, so the hunt has to resume
    // from this same activation.
    evil._isActivated = true;
    play.Tap("Creative");
    play.Frames(2);
    EXPECT_FALSE(evil.isHunting());
    play.Tap("CloseCreative");
    play.Frames(2);
    EXPECT_TRUE(evil.isHunting());
}

TEST(CreativeMode, TheWaysAreWorkedOutAgainOnlyAfterBuilding) {
    PlayedSandbox play;
    const Object& loading = *play.sandbox().Manager<UImanagerScript>().LoadingPanel;
    // The pass without building comes first, so its check for a hidden panel cannot be upset by a
    // panel that the other pass has shown.
    for (const bool builds : {false, true}) {
        play.Tap("Creative");
        if (builds) play.registry()._builder_mech_controller.As<BuilderWeaponScript>()->SpawnBlock();
        play.Tap("CloseCreative");
        EXPECT_EQ(loading.active(), builds);
    }
    play.Wait(0.2f);
    EXPECT_FALSE(loading.active());
}

TEST(CreativeMode, AChaseStandsWhileAWallIsBuiltAndThenGoesRoundIt) {
    PlayedSandbox play;
    const Object& chaser = play.Place("Bruiser", {0, 0, 90}, SpawnKind::Enemy);
    play.Choose("ak");
    play.registry().TurnOnSmthActive();
    play.Wait(1);
    // At least 5 of the 90 units must be covered by now. Otherwise the stillness checked later
    // could come from a chaser that never set out.
    ASSERT_LT(chaser.position().z, 85);

    // A row of seven blocks from x = -14 to 14, between z = 14 and 18, each put down from in front of it.
    play.Tap("Creative");
    // It comes to a halt from its running speed.
    play.Wait(0.3f);
    const Vec3 stood = chaser.position();
    // Steps of 4 are exact in floating point, so x takes the seven values -12, -8 and so on up to
    // 12. The player moves along with it and looks straight ahead each time.
    for (float x = -12; x <= 12; x += 4) {
        play.StandAt({x, 0, 6});
        play.AimAt({x, 0, 16});
        play.Wait(0.6f);
        play.Fire();
        play.Wait(0.4f);
    }
    // A missing block would leave a gap in the wall, and the detour measured below would prove
    // nothing.
    ASSERT_EQ(play.registry().blocks.size(), 7u);
    // The waits in the loop add up to seven seconds, during which the chaser may drift less than a
    // tenth of a unit.
    EXPECT_LT(Distance(chaser.position(), stood), 0.1f);
    play.StandAt({0, 0, 6});

    const Object& loading = *play.sandbox().Manager<UImanagerScript>().LoadingPanel;
    play.Tap("CloseCreative");
    // The tap has played the panel's first frame.
    int loadingFrames = 0;
    // The cap of 60 frames makes a panel that stays open fail the check below instead of hanging
    // the test.
    for (; loading.active() && loadingFrames < 60; ++loadingFrames) play.Frames(1);
    EXPECT_NEAR((loadingFrames + 1) * Clock::kFrameTime, 0.1f, Clock::kFrameTime);

    // Keeps the smallest sideways distance seen while the chaser is level with the wall. It must
    // exceed 14, half the wall's width, so a way through or over the blocks fails.
    float nearestToTheMiddle = kInfinity;
    const bool arrived = play.WaitUntil([&] {
        const Vec3 at = chaser.position();
        if (at.z > 14 && at.z < 18) nearestToTheMiddle = std::min(nearestToTheMiddle, std::abs(at.x));
        return Distance(at, play.feet()) < 8;
    });
    EXPECT_TRUE(arrived);
    EXPECT_GT(nearestToTheMiddle, 14);
}

TEST(CreativeMode, ABadgeStaysUntilItsOwnButtonHasBeenUsed) {
    PlayedSandbox play;
    // Looks both badges up afresh after every load. The pair holds the creative button's badge
    // first and the first car badge second.
    const auto badgesAfterReload = [&] {
        play.Load(PlayedSandbox::kSceneName);
        play.Frames(1);
        const auto& carBadges = play.sandbox().Manager<CreativeModeButtonNewNotificatorManager>().notificator_icons;
        return std::pair(play.game().Find<BuildModeButton>()->notif_icon->activeSelf(), carBadges[0]->activeSelf());
    };
    EXPECT_EQ(badgesAfterReload(), std::pair(true, true));
    play.Tap("Creative");
    EXPECT_EQ(badgesAfterReload(), std::pair(false, true));
    // The reload has started the scene over, so creative mode is entered again before the car
    // button is tapped.
    play.Tap("Creative");
    play.Tap("CarMode");
    EXPECT_EQ(badgesAfterReload(), std::pair(false, false));
}

}  // namespace
}  // namespace rubble
