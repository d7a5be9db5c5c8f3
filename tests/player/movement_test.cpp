/*
 * Plays the sandbox with simulated keys, drags and button presses, lets time run with Wait or
 * Frames, then checks the player's pose, the camera, the fuel gauge and the sounds. Input acts
 * while it is held, so the length of a wait decides how far the player gets. Each test builds a
 * game of its own, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/preferences.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "sandbox/player/control_fields.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/player/player_motion.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/driving_controls.h"
#include "support/played_sandbox.h"

namespace rubble {
namespace {

constexpr const char* kLookSpot = "800,450";

// Euler angles may give a tilt of ten degrees up as 350; DeltaAngle makes that -10, so looking up
// is negative and looking down positive.
float PitchOf(const Object& object) { return DeltaAngle(0, object.eulerAngles().x); }

void Hold(Driver& play, Key key, float seconds) {
    play.KeyDown(key);
    play.Wait(seconds);
    play.KeyUp(key);
}

TEST(Looking, TiltsFromDeadLevelAndStopsShortOfStraightUpAndDown) {
    PlayedSandbox play;
    play.Drag(kLookSpot, {100, 50}, 0.2f);
    EXPECT_NEAR(play.player().eulerAngles().y, 20, 1.1f);
    EXPECT_NEAR(PitchOf(play.player()), -10, 0.6f);

    for (const float way : {1.0f, -1.0f}) {
        // A drag turns 0.2 degrees per unit, so five of 220 ask for 220 degrees, more than the 178
        // between the two limits. The second round starts at the upper limit and must still reach
        // the lower one.
        for (int i = 0; i < 5; ++i) play.Drag(kLookSpot, {0, way * 220}, 0.1f);
        EXPECT_NEAR(PitchOf(play.player()), -89 * way, 0.05f);
    }
    EXPECT_NEAR(play.player().eulerAngles().y, 20, 1.5f);
    EXPECT_NEAR(play.feet().y, 0, 0.1f);
}

TEST(Looking, TheFireButtonAimsAndGoesBackToItsPlace) {
    PlayedSandbox play;
    const Object& button = play.sandbox().controls.fire->object();
    const Vec3 rest = button.position();
    play.Press("Fire");
    play.Drag("Fire", {-200, 0}, 0.3f);
    EXPECT_LT(DeltaAngle(0, play.player().eulerAngles().y), -30);
    EXPECT_NEAR(button.position().x, rest.x - 200, 1);
    play.Release("Fire");
    EXPECT_LT(Distance(button.position(), rest), 0.01f);
}

TEST(Walking, KeepsItsRealSpeedWhateverTheClockAndTheOtherFingersDo) {
    PlayedSandbox play;
    // The player covers 15 units in a second even at three times the clock; a walk that followed
    // the clock would cover 45.
    play.game().clock().timeScale = 3;
    play.Press(kLookSpot);
    play.Press("900,450");
    play.KeyDown(Key::W);
    play.Release(kLookSpot);
    const float start = play.feet().z;
    play.Wait(1);
    EXPECT_NEAR(play.feet().z - start, 15, 0.1f);
    EXPECT_EQ(play.game().audio().CountPlaying("FootstepsLoop"), 1);

    // W is still down here, so the silence must come from the change to the boat. The key goes up
    // before the change back, or the player would walk on and spoil the check of standing still.
    play.game().Find<PanelSwitcher>()->PlayerToBoat(true);
    play.Frames(2);
    EXPECT_EQ(play.game().audio().CountPlaying("FootstepsLoop"), 0);
    play.KeyUp(Key::W);
    play.game().Find<PanelSwitcher>()->PlayerToBoat(false);
    const Vec3 stop = play.feet();
    play.Wait(0.3f);
    EXPECT_LT(Distance(play.feet(), stop), 0.01f);
}

TEST(Jumping, ATapRisesOneAndAHalfAndBurnsNoFuel) {
    PlayedSandbox play;
    play.Wait(0.2f);
    play.Tap("Jump");
    float top = 0;
    for (int frame = 0; frame < 60; ++frame) {
        play.Frames(1);
        top = std::max(top, play.feet().y);
    }
    EXPECT_NEAR(top, 1.5f, 0.1f);
    EXPECT_NEAR(play.feet().y, 0, 0.1f);
    EXPECT_EQ(play.playerManager().jetpack_radial_image->fillAmount(), 1);
}

TEST(Jumping, HoldingFliesForSixSecondsAndAPickupRefuels) {
    PlayedSandbox play;
    const Picture& fuel = *play.playerManager().jetpack_radial_image;
    const JumpingAndJetpack& jumper = *play.player().Get<JumpingAndJetpack>();
    play.KeyDown(Key::Space);
    play.Wait(6);
    EXPECT_GT(fuel.fillAmount(), 0);
    EXPECT_NEAR(jumper.playerVelocity.y, 16, 1);
    play.Wait(1.2f);
    EXPECT_EQ(fuel.fillAmount(), 0);
    EXPECT_LT(jumper.playerVelocity.y, 0);
    EXPECT_EQ(play.game().audio().CountPlaying("JetLoop"), 0);

    // Space has been down all along, so the climb starts again through the refill alone, with no
    // new press.
    play.playerManager().FacedBonus("jetpack");
    play.Wait(0.2f);
    EXPECT_GT(jumper.playerVelocity.y, 10);
}

class Tutorial : public Component, public InputLock {
public:
    bool complete = false;
    bool LocksInput() const override { return !complete; }
};

TEST(Walker, StandsStillUntilTheTutorialIsComplete) {
    PlayedGame play({.install = [](Game& game) {
        game.scenes().Register("Level", [](Scene& scene) {
            content::AddWalker(scene, {}).Manager<Tutorial>();
            // The box is 2 high with its centre one below the origin, so the top of the floor lies
            // at height 0.
            scene.Add("Floor", -kUp).Add<BoxCollider>(Vec3(100, 2, 100));
        });
    }});
    const Object& player = play.game().Find<PlayerManager>()->object();
    const Pose start = player.pose();
    const auto tryEverything = [&] {
        // The drag comes last because a turn would bend the walk away from z. At 15 units a
        // second, 0.3 seconds give 4.5, just over the 4 asked for below.
        Hold(play, Key::W, 0.3f);
        Hold(play, Key::Space, 0.3f);
        play.Drag(kLookSpot, {100, 0}, 0.1f);
    };
    tryEverything();
    EXPECT_EQ(player.position(), start.position);
    EXPECT_EQ(player.rotation(), start.rotation);

    play.game().Find<Tutorial>()->complete = true;
    tryEverything();
    EXPECT_GT(player.position().z, 4);
    EXPECT_GT(player.position().y, start.position.y + 4);
    EXPECT_GT(player.eulerAngles().y, 15);
    EXPECT_FALSE(play.CanReach("Fire"));
}

TEST(Views, ThirdPersonKeepsOutOfWallsAndComesBackWithTheNextMap) {
    PlayedSandbox play;
    const auto camera = [&] { return play.sandbox().camera->object().position(); };
    play.Tap("View");
    play.Wait(0.5f);
    EXPECT_LT(camera().z, -9);
    EXPECT_FALSE(play.sandbox().camera->foreground);

    // The wall is 1 thick around z = -5, so its near face is at -4.5 and the camera, which was
    // beyond -9, has to stop in front of it.
    play.AddWall({0, 5, -5}, {40, 10, 1});
    play.Wait(0.5f);
    EXPECT_GT(camera().z, -4.2f);

    play.Load(PlayedSandbox::kSceneName);
    play.Wait(0.2f);
    const Object& grip = *play.player().FindDescendant("Grip");
    EXPECT_TRUE(grip.active());
    EXPECT_LT(Distance(play.sandbox().weaponRack->position(), grip.position()), 0.01f);

    play.Tap("View");
    play.Frames(1);
    EXPECT_EQ(play.game().prefs().GetInt(keys::kThirdPerson), 0);
    EXPECT_LT(Distance(camera(), play.player().position()), 0.01f);
}

}  // namespace
}  // namespace rubble
