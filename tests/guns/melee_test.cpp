/*
 * Plays the boxing gloves, drill and hammer in a simulated shooting range and checks what they
 * hurt, cut and leave alone. Each test builds its own range, picks a weapon with Choose, drives it
 * through input, then reads health, voxel counts or renderers. What a weapon does depends on how
 * far its swing has come, so the fire and wait times between the checks are part of each test.
 */
#include "sandbox/weapons/melee.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/choosing_weapon.h"
#include "support/shooting_range.h"
#include "voxel/classic/voxel_object.h"

namespace rubble {
namespace {

bool IsOpen(Ref<Object> glove) { return glove->Get<BoxingGloveDamageScript>()->isPunching; }

TEST(Gloves, PunchInTurnLeftFirstAndNeverTogether) {
    ShootingRange play;
    const BoxingGlovesScript& gloves = *play.Choose("boxing_gloves").Get<BoxingGlovesScript>();
    // The leading blank stands for both gloves at rest. A letter is added only when the state
    // changes, so a punch that lasts many frames still counts once.
    std::string punches = " ";
    play.Press("Fire");
    for (int frame = 0; frame < FramesIn(0.95f); ++frame, play.Frames(1)) {
        ASSERT_FALSE(IsOpen(gloves.left_glove) && IsOpen(gloves.right_glove));
        const char now = IsOpen(gloves.left_glove) ? 'L' : IsOpen(gloves.right_glove) ? 'R' : ' ';
        if (now != punches.back()) punches += now;
    }
    EXPECT_EQ(punches, " L R L R L");
}

TEST(Gloves, HurtOnlyDuringAPunchEvenIfTheyWerePutAwayInOne) {
    ShootingRange play;
    play.Choose("boxing_gloves");
    play.Fire(0.03f);
    play.Choose("hammer");
    const MobBasicBehavior& dummy = play.AddDummy({0, 0, 4});
    play.Choose("boxing_gloves");
    EXPECT_EQ(dummy._health, 1000);
    play.Fire(0.1f);
    play.Wait(0.3f);
    // Four hits of 7.5 leave 970. The tolerance of 7 is smaller than one hit, so three hits
    // (977.5) or five (962.5) would fail.
    EXPECT_NEAR(dummy._health, 1000 - 4 * 7.5f, 7);
}

TEST(Drill, CutsInSilenceWhatTheGlovesLeaveWhole) {
    ShootingRange play;
    VoxelObject& house = play.AddClassicHouse({6, 0, 3});
    house.destructible = false;
    const int whole = house.data().GetVoxelCount();
    play.Choose("boxing_gloves");
    play.Fire(1);
    EXPECT_EQ(house.data().GetVoxelCount(), whole);

    play.Choose("drill");
    play.Fire(0.5f);
    EXPECT_LT(house.data().GetVoxelCount(), whole);
    for (const char* clip : {"Destruction1", "Destruction2", "Destruction3", "DrillLoop"}) {
        EXPECT_EQ(play.game().audio().CountPlaying(clip), 0) << clip;
    }
}

TEST(Hammer, HitsOnlyWhatIsNearAndNotWhileItIsThrown) {
    ShootingRange play;
    const Object& hammer = play.Choose("hammer");
    const MobBasicBehavior& dummy = play.AddDummy({0, 0, 16});
    play.Fire(1);
    EXPECT_EQ(dummy._health, 1000);

    play.Wait(0.5f);
    play.AimAt({0, 50, 0.1f});
    play.Tap("Throw");
    // The dummy at z = 16 is now 6 units away instead of 16, so distance no longer explains a
    // miss; only the throw does.
    play.StandAt({0, 0, 10});
    play.AimAt({0, 2, 16});
    EXPECT_FALSE(hammer.GetInChildren<MeshRenderer>()->enabled());
    play.Fire(0.2f);
    EXPECT_EQ(dummy._health, 1000);

    play.Wait(0.2f);
    EXPECT_TRUE(hammer.GetInChildren<MeshRenderer>()->enabled());
    play.Fire(0.7f);
    EXPECT_EQ(dummy._health, 950);
}

}  // namespace
}  // namespace rubble
