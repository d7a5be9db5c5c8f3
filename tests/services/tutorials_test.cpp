/*
 * Walks a new player through both kinds of first lesson, the videos and the guided steps, and
 * through the hint that follows. NewPlayer sets up a map with tutorials on, and WatchVideo and
 * Strike do the timed input. Progress is read from the reachable controls and from the
 * preferences, which decide what is shown again after a relaunch.
 */
#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/ui/ui.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/services/preference_keys.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

using content::FirstLesson;

FlatSandbox NewPlayer(FirstLesson lesson) {
    return {.map = {.pickups = false, .firstLesson = lesson}, .drive = {.tutorials = true}};
}

// The double negation turns the result of the lookup into a plain bool.
bool Shows(Driver& play, std::string_view name) { return !!play.game().FindObject(name); }

// Holds the key for the given time, then lets 0.3 s pass so that the next step of the interface is
// there before the caller looks.
void Strike(Driver& play, Key key, float seconds = 0) {
    play.KeyDown(key);
    play.Wait(seconds);
    play.KeyUp(key);
    play.Wait(0.3f);
}

/// Waits for the window to open, and for four seconds in which it cannot be closed. A window that opens in the
/// frame of a tap is seen a frame late.
void WatchVideo(Driver& play, std::string_view window) {
    ASSERT_TRUE(play.WaitUntil([&] { return Shows(play, window); }, 1)) << window;
    const float opened = play.game().time();
    // An empty list of controls is the sign that the window cannot be closed yet.
    ASSERT_TRUE(play.WaitUntil([&] { return !play.Controls().empty(); }, 5)) << window;
    // Seen at once, the window lasts 4 s; seen a frame late, it lasts one frame less. Centring the
    // check half a frame below 4 leaves both cases half a frame off, well within the tolerance of
    // one frame.
    EXPECT_NEAR(play.game().time() - opened, 4 - Clock::kFrameTime / 2, Clock::kFrameTime) << window;
    // Nothing behind the window may be reachable, so its own button has to be the only entry.
    EXPECT_EQ(play.Controls(), std::vector<std::string>{fmt::format("Hud/Windows/{}/Frame/Body/GotIt", window)});
    // One press must close the video and do no more; the same key opens the settings when no
    // window is up.
    Strike(play, Key::Escape);
    EXPECT_FALSE(Shows(play, window));
    EXPECT_FALSE(Shows(play, "SettingsWindow"));
}

TEST(Tutorials, EachVideoOpensOnceAndCannotBeClosedAtFirst) {
    PlayedSandbox play(NewPlayer(FirstLesson::Video));
    // The map's first frame was two frames ago.
    const float loaded = play.game().time() - 2 * Clock::kFrameTime;
    ASSERT_TRUE(play.WaitUntil([&] { return Shows(play, "SpawningVideo"); }, 1));
    EXPECT_NEAR(play.game().time() - loaded, 0.2f, Clock::kFrameTime / 2);
    WatchVideo(play, "SpawningVideo");

    // Two cars are placed 10 apart, and only the pass with x at 0 expects a video.
    for (const float x : {0.0f, 10.0f}) {
        play.Tap("Spawn");
        play.Tap("VehiclesTab");
        play.Tap("CoupeEntry");
        play.AimAt({x, 0, 25});
        play.Fire();
        if (x == 0) WatchVideo(play, "VehicleVideo");
    }
    play.Wait(0.5f);
    EXPECT_FALSE(Shows(play, "VehicleVideo")) << "only the first vehicle has a video";
    // Shows that the second car was really placed, so the missing video is not due to a failed
    // spawn.
    EXPECT_EQ(play.registry().vehicles.size(), 2u);
    play.Tap("Creative");
    WatchVideo(play, "BuildingVideo");

    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    play.Wait(0.5f);
    // An open video would leave its own button as the only control, so being able to go through
    // these taps shows that none came back.
    play.Tap("Creative");
    play.Tap("CarMode");
    play.Tap("CloseCreative");
}

TEST(Tutorials, TheStepsCanBeTakenWithTheMouseWithEachControlsKeyOrWithEnter) {
    // The order is that of the lesson, since each control is expected to be the only one on offer
    // when its turn comes. Three of the steps have Enter as their own key.
    const std::pair<std::string, Key> steps[] = {{"TutorialSpawn", Key::Q},       {"TutorialEntry", Key::Enter},
                                                 {"TutorialClose", Key::Escape},  {"TutorialPlace", Key::Enter},
                                                 {"TutorialWeapon", Key::Digit1}, {"TutorialShoot", Key::Enter}};
    enum class Way { Mouse, OwnKey, Enter };
    for (const Way way : {Way::Mouse, Way::OwnKey, Way::Enter}) {
        PlayedSandbox play(NewPlayer(FirstLesson::Steps));
        Input& input = play.game().input();
        play.Wait(0.3f);
        for (const auto& [control, key] : steps) {
            SCOPED_TRACE(control);
            ASSERT_EQ(play.Controls().size(), 1);
            ASSERT_TRUE(play.CanReach(control));
            ASSERT_FALSE(input.pointerCaptured());
            const bool isLast = control == "TutorialShoot";
            if (isLast) {
                EXPECT_EQ(play.registry().enemies.size(), 1);
            }
            // The last step fires at the enemy that the earlier steps placed, and it is held for
            // 2.5 s so that enough shots hit to remove it.
            const float held = isLast ? 2.5f : 0.05f;
            if (way == Way::Mouse) {
                // A touch that begins and ends separately can be held, which the last step needs.
                input.BeginTouch(Touch::kMouse, play.game().ui().FindControl(control)->point);
                play.Wait(held);
                input.EndTouch(Touch::kMouse);
                play.Wait(0.3f);
            } else {
                Strike(play, way == Way::Enter ? Key::Enter : key, held);
            }
        }
        EXPECT_TRUE(play.registry().enemies.empty()) << "The shots should have hit.";
        EXPECT_FALSE(play.selector().isHitting);
        // The pointer stays free during the steps, so that the mouse can reach the controls, and
        // is captured once the lesson is over.
        EXPECT_TRUE(input.pointerCaptured());
        for (const char* real : {"Spawn", "Fire", "WeaponSlot"}) EXPECT_TRUE(play.CanReach(real)) << real;
        EXPECT_EQ(play.game().prefs().GetInt(keys::kTutorialCompleted), 1);
    }
}

TEST(Tutorials, TheHintStaysUntilAnEnemyIsAwakeAndTheGravityGunWasHeld) {
    FlatSandbox options = NewPlayer(FirstLesson::Steps);
    // Marks the steps as done while the map is being furnished, so the lesson is skipped and the
    // hint appears in its place.
    options.furnish = [](content::Sandbox& map) { map.scene.game().prefs().SetInt(keys::kTutorialCompleted, 1); };
    PlayedSandbox play(options);
    play.Place("Bruiser", {0, 0, 150}, SpawnKind::Enemy);
    play.Wait(0.3f);
    play.Fire(0.2f);
    // An enemy on the map and a shot fired are not enough to take the hint away.
    EXPECT_TRUE(Shows(play, "SpawnHint"));

    play.Choose(weapon_names::kGravityGun);
    EXPECT_FALSE(Shows(play, "SpawnHint"));
    EXPECT_EQ(play.game().prefs().GetInt(keys::kSpawnAndShootDone), 1);
}

TEST(Tutorials, NoneTrapsTheMonkey) {
    for (const FirstLesson lesson : {FirstLesson::Video, FirstLesson::Steps}) {
        PlayedSandbox play(NewPlayer(lesson));
        play.Wait(0.3f);
        const auto isDone = [&] { return play.game().prefs().GetInt(keys::kTutorialCompleted) == 1; };
        // Plays in bursts of one second and stops as soon as the lesson is done, with 30 bursts as
        // the limit.
        for (int second = 0; second < 30 && !isDone(); ++second) play.PlayMonkey(1);
        EXPECT_TRUE(isDone());
    }
}

}  // namespace
}  // namespace rubble
