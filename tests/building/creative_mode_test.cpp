#include <gtest/gtest.h>

#include "content/sandbox/vehicles/vehicles.h"
#include "sandbox/building/block_builder.h"
#include "sandbox/building/build_controls.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/pickups.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/weapons/choosing_weapon.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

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

    const std::tuple<Key, std::string_view, bool> steps[] = {{Key::B, weapon_names::kBlockBuilder, false},
                                                             {Key::M, weapon_names::kCarBuilder, true},
                                                             {Key::N, weapon_names::kBlockBuilder, false},
                                                             {Key::B, weapon_names::kHammer, true}};
    for (const auto& [key, weapon, awake] : steps) {
        Strike(play, key);
        EXPECT_EQ(play.selector().cur_Weapon_name, weapon);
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
    for (const bool builds : {false, true}) {
        play.Tap("Creative");
        if (builds) play.registry()._builder_mech_controller->SpawnBlock();
        play.Tap("CloseCreative");
        EXPECT_EQ(loading.active(), builds);
    }
    play.Wait(0.2f);
    EXPECT_FALSE(loading.active());
}

TEST(CreativeMode, ABadgeStaysUntilItsOwnButtonHasBeenUsed) {
    PlayedSandbox play;
    const auto badgesAfterReload = [&] {
        play.Load(PlayedSandbox::kSceneName);
        play.Frames(1);
        const auto& carBadges = play.sandbox().Manager<CreativeModeButtonNewNotificatorManager>().notificator_icons;
        return std::pair(play.game().Find<BuildModeButton>()->notif_icon->activeSelf(), carBadges[0]->activeSelf());
    };
    EXPECT_EQ(badgesAfterReload(), std::pair(true, true));
    play.Tap("Creative");
    EXPECT_EQ(badgesAfterReload(), std::pair(false, true));
    play.Tap("Creative");
    play.Tap("CarMode");
    EXPECT_EQ(badgesAfterReload(), std::pair(false, false));
}

}  // namespace
}  // namespace rubble
