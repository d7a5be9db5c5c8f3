/*
 * Changes settings through the window or straight in the preferences, relaunches, and checks what
 * the game makes of them: volume, look speed, navigation countdown and reachable controls. Later
 * tests cover the services around them, namely the debug console, the tutorial hand, the field of
 * view and the test bench. Relaunching separates what is merely applied from what is stored.
 */
#include <gtest/gtest.h>

#include "content/maps.h"
#include "content/sandbox/services/services.h"
#include "content/voxel/voxel_demo.h"
#include "engine/audio/audio.h"
#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/services/debug_options.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/services/tutorial_hand.h"
#include "sandbox/world/camera_fov_fitter.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

// Compares exactly, without a tolerance, because a stored speed has to reach the look fields
// unrounded. The object's path in the message tells which field differs.
void ExpectLookSpeed(Game& game, float speed) {
    for (const auto& look : game.FindAll<LookAroundScript>())
        EXPECT_EQ(look->rotateSpeed, speed) << look->object().path();
}

TEST(Settings, ApplyAtOnceAndEverywhereAfterARelaunch) {
    PlayedSandbox play;
    play.KeyDown(Key::Escape);
    play.KeyUp(Key::Escape);
    play.Tap("Sound");
    play.game().FindObject("Sensitivity")->Get<Slider>()->SetValue(0.5f);
    // The label is expected with a space after the point.
    EXPECT_EQ(play.game().FindObject("LookSetting")->Find("Speed")->Get<Text>()->text(), "0. 5");
    EXPECT_EQ(play.game().audio().masterVolume, 0);
    ExpectLookSpeed(play.game(), 0.5f);

    play.Relaunch();
    play.Load("Menu");
    // The volume is checked in the menu first, to show that the mute does not depend on the map in
    // which it was set.
    EXPECT_EQ(play.game().audio().masterVolume, 0);
    play.Load(PlayedSandbox::kSceneName);
    ExpectLookSpeed(play.game(), 0.5f);
    play.Tap("Settings");
    play.Tap("Sound");
    // The first tap after a relaunch turns the sound on, so the button must start from the stored
    // state and not from its default.
    EXPECT_EQ(play.game().audio().masterVolume, 1);
}

TEST(Settings, AStoredLookSpeedAboveNoughtIsTakenAndAnyOtherKeepsTheDefault) {
    const struct {
        float stored;
        float speed;
    } cases[] = {{0.5f, 0.5f}, {3e38f, 3e38f}, {1e-30f, 1e-30f}, {0, 0.1f}, {-2, 0.1f}};
    // The accepted values reach from close to nought up to near the largest float, about 3.4e38.
    // Nought and -2 fall back to 0.1.
    for (const auto& [stored, speed] : cases) {
        SCOPED_TRACE(stored);
        PlayedSandbox play;
        play.game().prefs().SetFloat(keys::kLookSensitivity, stored);
        // Saved before the relaunch, so that the new run has the value to read.
        play.game().prefs().Save();
        play.Relaunch();
        play.Load(PlayedSandbox::kSceneName);
        ExpectLookSpeed(play.game(), speed);
        // Even the refused 0 and -2 are replaced without a log line, unlike the values in the next
        // test.
        EXPECT_FALSE(play.Logged("\"CamRotSensitivity\" holds"));
    }
}

TEST(Settings, StoredOnesThatCannotBeUsedGiveWayToTheirDefaults) {
    PlayedSandbox play;
    // This reference is used only up to the relaunch; afterwards the preferences are fetched from
    // the game again.
    Preferences& prefs = play.game().prefs();
    // Lowering it by a step would leave it as it is, so it would never end.
    prefs.SetFloat(keys::kNavigationCountdown, 1e30f);
    // The key should hold 0 or 1. A 5 must count as sound on, so that a single tap then mutes.
    prefs.SetInt(keys::kMuted, 5);
    prefs.Save();
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);

    EXPECT_EQ(play.game().audio().masterVolume, 1);
    play.Tap("Settings");
    play.Tap("Sound");
    EXPECT_EQ(play.game().audio().masterVolume, 0) << "the sound button works";
    play.Wait(0.1f);
    // Counting down from nought drops below it within 0.1 s. Near 1e30 neighbouring floats lie
    // about 7.6e22 apart, so small steps would vanish in rounding.
    EXPECT_LT(play.game().prefs().GetFloat(keys::kNavigationCountdown), 0) << "the countdown starts from nought";
    for (const std::string_view key : {keys::kNavigationCountdown, keys::kMuted})
        EXPECT_TRUE(play.Logged(fmt::format("\"{}\" holds", key))) << key;
}

TEST(Settings, SilenceHoldsOnEveryMapAndEscapeWorksWhereverTheHudIs) {
    PlayedSandbox play;
    play.Tap("Settings");
    play.Tap("Sound");
    play.Relaunch();
    for (const content::MapEntry& map : content::Maps()) {
        SCOPED_TRACE(map.name);
        play.Load(map.name);
        EXPECT_EQ(play.game().audio().masterVolume, 0);
        // Maps without this manager have no window for Escape to open, so only their silence is
        // checked.
        if (!play.game().Find<UImanagerScript>()) continue;
        // The first press must open the settings and the second must close them; the sensitivity
        // slider shows which state holds.
        for (const bool opens : {true, false}) {
            play.KeyDown(Key::Escape);
            play.KeyUp(Key::Escape);
            EXPECT_EQ(play.CanReach("Sensitivity"), opens);
        }
    }
}

TEST(Settings, BringBackOnlyTheToolButtonsThatTheyHid) {
    PlayedSandbox play;
    // The second pass starts in creative mode, where the tool slot is already hidden. Closing the
    // settings must leave it hidden.
    for (const bool isBuilding : {false, true}) {
        if (isBuilding) play.Tap("Creative");
        play.Tap("Settings");
        play.Tap("Close");
        EXPECT_EQ(play.CanReach("ToolSlot"), !isBuilding);
    }
}

TEST(Services, ASecondBootDoublesNeitherTheHandNorTheDebugOptions) {
    PlayedSandbox play;
    play.Load("Boot");
    play.Load(PlayedSandbox::kSceneName);
    EXPECT_EQ(play.game().FindAll<TutorialVideoHand>().size(), 1);
    for (const bool blocks : {true, false}) {
        play.Tap("Settings");
        play.Tap("Debug");
        // Options registered a second time would show up here as more than four buttons.
        EXPECT_EQ(play.game().FindObject("DebugConsole")->GetAllInChildren<Button>().size(), 4);
        play.Tap(blocks ? "BlockADS" : "UnBlockADS");
        // The flag belongs to no object, so it outlasts this game. Blocking first and unblocking
        // second leaves it false for later tests.
        EXPECT_EQ(DebugOptions::isADSblocked, blocks);
        play.Tap("Close");
    }
}

TEST(Services, TheDebugConsoleOpensEachWorkbench) {
    for (const std::string_view workbench : {content::kVoxelDemoScene, content::kTestBenchScene}) {
        PlayedSandbox play;
        play.Tap("Settings");
        play.Tap("Debug");
        play.Tap(std::string(workbench));
        play.Wait(0.5f);
        EXPECT_EQ(play.game().scenes().active().name(), workbench);
        // The button bears the name of the scene it opens, so the same string serves for both
        // checks.
        EXPECT_FALSE(play.CanReach(workbench)) << "the console goes away";
    }
}

TEST(Services, TheFieldOfViewFollowsTheShapeOfTheWindow) {
    TestGame game;
    const Camera& camera = game.Create("Camera").Add<Camera>();
    camera.object().Add<CameraFovFitter>();
    // The first pair is spelt out so that the braced ones after it take its type. The expected
    // angle is 60 times 16/9 divided by width over height: 2000 by 1000 gives 53.3 and 800 by 600
    // gives 80. For 100 by 900 that would be 960, but 150 is the limit.
    for (const auto& [size, fov] :
         {std::pair(IVec2(1920, 1080), 60.0f), {{2000, 1000}, 53.3f}, {{800, 600}, 80}, {{100, 900}, 150}}) {
        game.SetScreenSize(size);
        game.Step();
        EXPECT_NEAR(camera.fieldOfView, fov, 0.05f);
    }
}

TEST(Services, OnTheTestBenchACubeKnocksTheCartsWheelsThroughTheProbe) {
    PlayedGame play;
    play.Load("TestBench");
    play.Wait(0.5f);
    // Checked before the cubes fall, so that the later line can be put down to them.
    EXPECT_FALSE(play.Logged("Wheel In"));
    play.Tap("Cubes");
    play.Wait(3);
    EXPECT_TRUE(play.Logged("Wheel In Gizmos"));
}

}  // namespace
}  // namespace rubble
