/*
 * Drives the sandbox's screen controls the way a player would, by tapping names and waiting, then
 * looks at what can be reached, what is drawn and how the world reacts. PlayedSandbox supplies the
 * running game, and most tests start a fresh one for each case. Tap acts on a control, CanReach
 * tells whether a player could use it at that moment, and Wait gives panels and movement time to
 * finish.
 */
#include <gtest/gtest.h>

#include "content/sandbox/vehicles/vehicles.h"
#include "engine/core/preferences.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/props/pickups.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

TEST(HudHub, BuildingBlocksPausesAChaseButBuildingACarDoesNot) {
    PlayedSandbox play;
    const Object& chaser = play.Place("Bruiser", {0, 0, 90}, SpawnKind::Enemy);
    // After half a second to settle, tells whether the chaser moves more than 1 unit in the next
    // half second. A paused one stays under that.
    const auto comesCloser = [&] {
        play.Wait(0.5f);
        const Vec3 before = chaser.position();
        play.Wait(0.5f);
        return Distance(before, chaser.position()) > 1;
    };
    play.Choose("ak");
    play.registry().TurnOnSmthActive();
    ASSERT_TRUE(comesCloser());

    play.Tap("Creative");
    EXPECT_FALSE(comesCloser());
    // While blocks are being built a hit takes nothing, so health is still 100.
    play.playerManager().Hitted(50);
    EXPECT_EQ(play.playerManager()._health, 100);
    // Looking steeply up and walking forward lifts the player, which shows that creative mode
    // flies. Closing it has to bring the feet back to the ground.
    play.AimAt({0, 100, -100});
    play.KeyDown(Key::W);
    play.Wait(0.5f);
    play.KeyUp(Key::W);
    play.Wait(0.5f);
    EXPECT_GT(play.feet().y, 4);

    // Still within creative mode, but building a car lets the chase go on.
    play.Tap("CarMode");
    EXPECT_TRUE(comesCloser());
    play.Tap("CloseCreative");
    EXPECT_TRUE(comesCloser());
    EXPECT_EQ(play.selector().cur_Weapon_name, "ak");
    EXPECT_LT(play.feet().y, 0.1f);
}

/// Where a widget is drawn, in screen pixels.
Rect OnScreen(const Object& object) {
    const Widget& widget = *object.Get<Widget>();
    const Rect local = widget.rect();
    // A change of space may turn an axis round, so the corners are sorted again below to give a
    // proper rectangle.
    const Vec2 a = widget.LocalToScreen(local.min).value(), b = widget.LocalToScreen(local.max).value();
    return {glm::min(a, b), glm::max(a, b)};
}

TEST(HudHub, TheBuildButtonsBadgeClearsWhatEachToolShowsBelowItFromFourByThreeToTwentyOneByNine) {
    // The sizes are 4:3, 16:9 and 21:9. Each gets its own game, since the size is set at the
    // start.
    for (const IVec2 size : {IVec2(1024, 768), IVec2(1920, 1080), IVec2(2560, 1080)}) {
        PlayedSandbox play({.drive = {.screenSize = size}});
        const Ref<Object> badge = play.sandbox().hud.modeRow.Find("CreativePlace/CreativeMode/New");
        ASSERT_TRUE(badge && badge->active());
        for (const char* tool : {"syringe", "laser", "portal_gun"}) {
            play.Choose(tool);
            play.Frames(1);
            for (const Object* shown : play.sandbox().controls.optionColumn->childList()) {
                // Options of other tools stay in the column but are inactive, and may overlap
                // without harm.
                if (!shown->active()) continue;
                EXPECT_TRUE(OnScreen(*badge).Intersection(OnScreen(*shown)).empty())
                    << tool << " " << shown->name() << " at " << size.x << "x" << size.y;
            }
        }
    }
}

TEST(HudHub, OnlyTheWindowOnTopShowsAClose) {
    struct Stack {
        std::vector<std::string> taps;
        std::string below, above;
    };
    // The taps open one window over another. The lower one's close button must be hidden until the
    // upper one is closed.
    const Stack stacks[] = {
        {{"Saves", "SaveMap"}, "SavedMaps", "SlotForm"},
        {{"Spawn", "AssetsTab", "ManageAssets"}, "SpawnMenu", "MyAssets"},
    };
    for (const Stack& stack : stacks) {
        PlayedSandbox play;
        for (const std::string& control : stack.taps) play.Tap(control);
        EXPECT_TRUE(play.CanReach(stack.above + "/Frame/Close")) << stack.above;
        const Ref<Object> below = play.game().FindObject(stack.below, Search::Everything)->Find("Frame/Close");
        EXPECT_FALSE(below->active()) << stack.below;
        play.Tap(stack.above + "/Frame/Close");
        EXPECT_TRUE(play.CanReach(stack.below + "/Frame/Close")) << stack.below;
    }
}

TEST(HudHub, TheListsOfWeaponsAndToolsCloseWhenThePlayerFalls) {
    for (const char* list : {"WeaponList", "ToolList"}) {
        PlayedSandbox play;
        play.Tap(list);
        // An open list takes the place of its own button, so reaching the button again later
        // proves that the list has closed.
        ASSERT_FALSE(play.CanReach(list));
        play.playerManager().Hitted(500);
        play.Wait(1.5f);
        play.Tap("Continue");
        // Long enough for the controls to come back after Continue.
        play.Wait(0.7f);
        EXPECT_TRUE(play.CanReach(list)) << list;
        EXPECT_TRUE(play.CanReach("Fire")) << list;
    }
}

TEST(HudHub, TheCarBuildingBarsGiveWayToTheDeathPanelAndComeBackAfterIt) {
    PlayedSandbox play;
    play.Tap("Creative");
    play.Tap("CarMode");
    play.Wait(0.5f);
    const char* const bars[] = {"NewChassis", "PartsTab", "ColorTab"};
    for (const char* control : bars) ASSERT_TRUE(play.CanReach(control)) << control;
    // A ram is what takes a builder's health.
    play.playerManager()._health = 0;
    // Setting health to 0 is enough to bring on death, with no call to Hitted, which creative mode
    // ignores.
    play.Wait(1.5f);
    for (const char* control : bars) EXPECT_FALSE(play.CanReach(control)) << control;
    play.Tap("Continue");
    play.Wait(0.7f);
    for (const char* control : bars) EXPECT_TRUE(play.CanReach(control)) << control;
}

TEST(HudHub, TheMouseNoteTellsWhatItsKeyDoesAndIsSilentWhileAWindowHasFreedTheMouse) {
    PlayedSandbox play;
    const Object& note = *play.game().FindObject("Mouse note");
    // Waits two frames for the note to catch up, then returns its label, or "(nothing)" when the
    // key cap is switched off.
    const auto says = [&] {
        play.Frames(2);
        const Object& cap = *note.Find("Key cap");
        return cap.activeSelf() ? note.Find("Label")->Get<Text>()->text() : std::string("(nothing)");
    };
    EXPECT_EQ(says(), "Free cursor");
    play.Tap("Settings");
    EXPECT_EQ(says(), "(nothing)");
    // Escape closes the settings here, which captures the mouse again and brings the note back.
    play.KeyDown(Key::Escape);
    play.KeyUp(Key::Escape);
    EXPECT_EQ(says(), "Free cursor");
    play.KeyDown(Key::Tab);
    play.KeyUp(Key::Tab);
    // Tab has freed the cursor without opening a window, so the note now offers the way back.
    EXPECT_EQ(says(), "Mouse look");
}

TEST(HudHub, WorksOnAMapWithoutFreePlayWhoseClockNeverStops) {
    // Leaves out pickups and free play, so the controls must work without what those would have
    // provided.
    PlayedSandbox play({.map = {.pickups = false, .freePlay = false, .deathStopsTime = false}});
    play.playerManager().Hitted(500);
    play.Wait(1.5f);
    EXPECT_EQ(play.game().clock().timeScale, 1);
    play.Tap("Continue");
    play.Wait(0.7f);
    // Far from the start, so that ending up within 0.1 of the origin can only come from the
    // restart.
    play.StandAt({30, 0, 30});
    // This map restarts at once, whereas the free play map below also needs "Yes".
    play.Tap("Restart");
    play.Wait(0.3f);
    EXPECT_LT(Length(play.feet()), 0.1f);
}

TEST(HudHub, ADriverCollectsPickupsAndRestartsOnFootBesideOnlyTheMapsOwnVehicle) {
    // The Camper belongs to the map and must survive the restart. The Coupe is added during play
    // and must go.
    PlayedSandbox play({.map = {}, .furnish = [](content::Sandbox& map) { AddMapVehicle(map, "Camper", {40, 0, 0}); }});
    const Ref<Object> car = PlaceVehicle(play.sandbox(), "Coupe", {0, 0, 40});
    Picture& fuel = *play.playerManager().jetpack_radial_image;
    // Emptied first, so that a full gauge can only come from the pickup.
    fuel.SetFillAmount(0);
    // Placed 6 units ahead of the car's centre, within reach of the car but not of the player
    // standing beside it.
    const Ref<Object> pickup = play.game().Find<BonuseSpawn>()->jetpack->Copy({0, 0, 46});
    play.StandAt({-4, 0, 38});
    play.Wait(0.3f);
    ASSERT_TRUE(pickup) << "a parked car collects nothing";

    play.Tap("GetIn");
    play.Frames(2);
    // The reference turns false once its object is destroyed, which is how collecting shows.
    EXPECT_FALSE(pickup);
    EXPECT_EQ(fuel.fillAmount(), 1);

    play.Tap("Restart");
    play.Tap("Yes");
    play.Wait(0.3f);
    EXPECT_FALSE(play.player().Get<VehicleDriving>()->isInCar);
    EXPECT_LT(Length(play.feet()), 0.1f);
    EXPECT_FALSE(car);
    // Counts only references that still point to an object, as the list may keep empty ones for
    // destroyed vehicles. The one left is the Camper.
    EXPECT_EQ(std::ranges::count_if(play.registry().vehicles, &Ref<Object>::get), 1);
    EXPECT_TRUE(play.CanReach("Fire"));
}

}  // namespace
}  // namespace rubble
