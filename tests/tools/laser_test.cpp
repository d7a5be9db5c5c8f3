/*
 * Checks the laser's heat, its damage to creatures and its cutting of buildings. Each test holds
 * "Fire" for a measured time and then reads the gauge, the health or the voxel count, so the
 * limits depend on the waits before them.
 */
#include "sandbox/weapons/laser.h"

#include "engine/ui/picture.h"
#include "sandbox/player/views.h"
#include "tool_test.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

TEST(Laser, OverheatsInFourSecondsAndCoolsEvenWhenPutAway) {
    PlayedSandbox play;
    const auto& laser = *play.Choose(kLaser).Get<LasergunWeapon>();
    const Object& beam = laser._laserEffect->object();
    play.Press("Fire");
    play.Wait(3.9f);
    EXPECT_TRUE(beam.active());
    // The beam fails between 3.9 and 4.1 seconds, and stays off with a full gauge while the
    // trigger is held.
    play.Wait(0.2f);
    EXPECT_FALSE(beam.active());
    play.Wait(1);
    EXPECT_FALSE(beam.active());
    EXPECT_EQ(laser._overheatValue->fillAmount(), 1);

    play.Release("Fire");
    play.Wait(1);
    play.Choose(kSyringe);
    play.Wait(0.75f);
    // The gauge is half empty 1.75 seconds after the release, of which the last 0.75 were spent
    // with the syringe in hand.
    EXPECT_NEAR(laser._overheatValue->fillAmount(), 0.5f, 0.02f);
}

TEST(Laser, BurnsWhatIsUnderTheCrosshairTenTimesASecondInBothViews) {
    for (const bool thirdPerson : {false, true}) {
        PlayedSandbox play;
        if (thirdPerson) play.player().Get<PlayerCamViewController>()->SwitchViewMode();
        play.Choose(kLaser);
        // Only its root, and that no wider than a hand.
        Object& target = play.Place("Bruiser", {3, 0, 15}, SpawnKind::Enemy).SetLocalScale(0.1f);
        for (const Ref<Object>& limbs : target.children()) limbs->SetActive(false);
        MobBasicBehavior& creature = *target.Get<MobBasicBehavior>();
        creature._isStop = true;
        // Enough health to outlast the burning, so that the count of hits can be read from it.
        creature._health = 1000;
        play.Wait(0.5f);
        play.AimAt(target.Get<Collider>()->bounds().center());
        play.Press("Fire");
        play.Frames(4);
        EXPECT_EQ(creature._health, 1000);
        // The first hit, of 8, falls within frames five to eight.
        play.Frames(4);
        EXPECT_EQ(creature._health, 992);
        play.Wait(1);
        // Ten hits in a second would take 80; the margin lets 8 to 11 hits pass, as 64 to 88.
        EXPECT_NEAR(creature._health, 992 - 76, 12);
    }
}

TEST(Laser, CutsBuildingsOfBothEngines) {
    PlayedSandbox play;
    play.Choose(kLaser);
    for (const auto& [name, x] : {std::pair("Cottage", -20.0f), std::pair("Townhouse", 20.0f)}) {
        const Object& house = play.Place(name, {x, 0, 30});
        play.Wait(0.5f);
        // Counts anew at each call, by whichever engine the house turns out to have.
        const auto voxels = [&] {
            const auto classic = house.GetInChildren<VoxelObject>();
            return classic ? classic->data().GetVoxelCount()
                           : house.GetInChildren<DynamicVoxelObj>()->activeVoxelCount();
        };
        const int before = voxels();
        play.AimAt({x, 5, 30});
        play.Fire(0.5f);
        play.Wait(0.3f);
        EXPECT_LT(voxels(), before) << name;
    }
}

}  // namespace
}  // namespace rubble
