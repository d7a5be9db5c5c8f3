/*
 * Takes guns in hand on a simulated shooting range, works their triggers, reloads and sights, and
 * checks what leaves the barrel and what it does on arrival. Input goes in through the fixture's
 * range, frames are run, and the tests then read the gun's own counters, the projectiles still
 * alive, the health of dummies or the voxels left in houses. Some tests set a gun's fields
 * directly to begin from a known state. Timing matters throughout, since shots, reloads and
 * flights need frames to pass before their results can be read.
 */
#include "sandbox/combat/firearms.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/mine.h"
#include "sandbox/combat/projectiles.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/weapons/item_selector.h"
#include "support/shooting_range.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

class Firearms : public testing::Test {
protected:
    // Works only for weapons that have a ShootBehaviour, since the result is dereferenced
    // unchecked; the hammer is therefore chosen through the range itself. The reference stays
    // usable after another weapon is chosen.
    ShootBehaviour& Take(std::string_view name) { return *play.Choose(name).Get<ShootBehaviour>(); }
    // Needs at least one bullet still in the game, so it is called right after a shot. It counts
    // on the newest bullet being the last one found.
    Vec3 LastShotVelocity() { return play.game().FindAll<BulletBehaviour>().back()->Get<Body>()->velocity(); }

    ShootingRange play;
};

TEST_F(Firearms, TheRifleFiresFiveASecondUntilItIsEmptyAndThenGivesWayToTheHammer) {
    const ShootBehaviour& rifle = Take("ak");
    EXPECT_EQ(rifle.bullets_counter->text(), "30");
    // Joins the names of all active weapons, so a second weapon shown beside the rifle would spoil
    // the comparison too.
    const auto inHand = [&] {
        std::string shown;
        for (const Ref<Object>& weapon : play.selector().weapons) shown += weapon->active() ? weapon->name() : "";
        return shown;
    };
    // Held down until long after the last round, frame by frame: the rifle stays in hand, alone, until the finger
    // lifts.
    play.Press("Fire");
    float firstShot = -1, lastShot = -1;
    for (int bullets = rifle.numberOfBullets; play.game().time() < 8; play.Frames(1)) {
        ASSERT_EQ(inHand(), "ak");
        if (rifle.numberOfBullets == bullets) continue;
        // A drop of two in one frame would mean two shots at once.
        EXPECT_EQ(rifle.numberOfBullets, bullets - 1);
        bullets = rifle.numberOfBullets;
        lastShot = play.game().time();
        if (firstShot < 0) firstShot = lastShot;
    }
    EXPECT_EQ(rifle.bullets_counter->text(), "0");
    // A shot may come only once more than 0.2 s have passed, so the frame after that at the latest.
    EXPECT_GE(lastShot - firstShot, 29 * 0.2f);
    // Thirty rounds have 29 gaps between them, so the burst takes at least 5.8 s. Each gap may run
    // over by one frame at most.
    EXPECT_LE(lastShot - firstShot, 29 * (0.2f + Clock::kFrameTime));
    play.Release("Fire");
    EXPECT_EQ(play.selector().cur_Weapon_name, "hammer");
    EXPECT_EQ(inHand(), "hammer");
}

TEST_F(Firearms, AReloadTakesWhatTheReserveHasAndBlocksShotsMeanwhile) {
    ShootBehaviour& rifle = Take("ak");
    // With 12 rounds loaded, 18 are missing. A reserve of 500 fills the gun to 30 and keeps 482; a
    // reserve of 10 gives all it has, for 22 loaded and none left.
    for (const auto [reserve, loaded, left] : {std::array{500, 30, 482}, std::array{10, 22, 0}}) {
        rifle.numberOfBullets = 12;
        rifle.bullet_storage = reserve;
        play.Tap("Reload");
        play.Fire(1);
        EXPECT_EQ(rifle.numberOfBullets, 12);
        play.Wait(1.1f);
        EXPECT_EQ(rifle.numberOfBullets, loaded);
        EXPECT_EQ(rifle.bullet_storage, left);
    }
}

TEST_F(Firearms, FiringOrReloadingAgainInMidReloadNeitherCutsItShortNorJamsIt) {
    // One way to disturb a reload: start begins it in mid-reload, and stop lets go of what is
    // still held so that the next round begins with the trigger free.
    struct Meddling {
        const char* what;
        std::function<void()> start, stop;
    };
    const Meddling meddlings[] = {
        {"a finger held on fire", [&] { play.Press("Fire"); }, [&] { play.Release("Fire"); }},
        {"the captured mouse held", [&] { play.KeyDown(Key::MouseLeft); }, [&] { play.KeyUp(Key::MouseLeft); }},
        {"quick clicks and reload again",
         [&] {
             for (int click = 0; click < 3; ++click) {
                 // Press and release fall within the same frame, so the click is over before the
                 // game next runs.
                 play.game().input().PressKey(Key::MouseLeft);
                 play.game().input().ReleaseKey(Key::MouseLeft);
                 play.Frames(1);
                 play.Tap("Reload");
             }
             play.KeyDown(Key::MouseLeft);
         },
         [&] { play.KeyUp(Key::MouseLeft); }},
    };
    ShootBehaviour& rifle = Take("ak");
    for (const Meddling& meddling : meddlings) {
        rifle.numberOfBullets = 18;
        play.Wait(0.5f);
        play.Tap("Reload");
        const float started = play.game().time();
        play.Wait(0.8f);
        meddling.start();
        // Stays negative if the reload has not ended within 3 s, and then the comparison with the
        // reload time fails instead of the loop running forever.
        float finished = -1;
        while (play.game().time() < started + 3 && finished < 0) {
            play.Frames(1);
            if (!rifle.isReloading) finished = play.game().time();
            // The rounds must not change until the reload is over: neither a shot nor an early
            // refill may get in.
            ASSERT_TRUE(rifle.numberOfBullets == 18 || !rifle.isReloading) << meddling.what;
        }
        EXPECT_NEAR(finished - started, ProjectileSpawner::kReloadTime, 0.05f) << meddling.what;
        // A held trigger may fire in the very frame in which the reload ends, so 29 is as good as
        // 30.
        EXPECT_GE(rifle.numberOfBullets, 29) << meddling.what;
        // Still held, it fires as soon as the reload is over.
        play.Wait(1);
        EXPECT_LE(rifle.numberOfBullets, 26) << meddling.what;
        EXPECT_EQ(rifle.bullets_counter->text(), std::to_string(rifle.numberOfBullets)) << meddling.what;
        meddling.stop();
    }
}

TEST_F(Firearms, PuttingAGunAwayInMidReloadDoesNotJamIt) {
    ShootBehaviour& rifle = Take("ak");
    rifle.StartReloading();
    play.Choose("hammer");
    Take("ak");
    play.Fire();
    // The gun was full, so 29 means that exactly one shot came out after it was taken up again.
    EXPECT_EQ(rifle.numberOfBullets, 29);
}

TEST_F(Firearms, ShotsShareTheGunsMotionButNotTheWayItTravelledWhilePutAway) {
    ShootBehaviour& rifle = Take("ak");
    play.Choose("hammer");
    play.StandAt({100, 0, 0});
    // The trigger is set before the gun is shown, so that it fires in its first active frame. If
    // the 100 units it was moved while away counted as motion, the bullet would be far faster than
    // the gun's own speed.
    rifle.StartShooting();
    rifle.object().SetActive(true);
    play.Frames(1);
    EXPECT_NEAR(Length(LastShotVelocity()), rifle.speed, 1);

    rifle.StopShooting();
    // With no camera to aim by and the exit turned straight ahead, a shot has no sideways speed of
    // its own. Any x that it shows comes from the gun's motion.
    rifle.fpsCam = nullptr;
    rifle.bulletExit->SetRotation({});
    play.Wait(0.3f);
    rifle.vel_through_movement = kRight * 5.0f;
    rifle.Shoot();
    EXPECT_NEAR(LastShotVelocity().x, 5, 0.1f);
    // Clears the wait between shots, so that the second can follow at the same instant.
    rifle.nextTimeToShoot = 0;
    rifle.ShootTank();
    EXPECT_NEAR(LastShotVelocity().x, 0, 0.1f);
    // Three shots have left since the gun was full, yet only two rounds are gone.
    EXPECT_EQ(rifle.numberOfBullets, 28);
}

TEST_F(Firearms, ABulletHurtsOnceHoweverManyCollidersItMeets) {
    const MobBasicBehavior& dummy = play.AddDummy({0, 0, 30});
    // A second collider around the dummy, which the same bullet also meets. Counted twice, a hit
    // of 10 would leave 980.
    dummy.object().Add<BoxCollider>(Vec3(4), kUp * 2.1f).SetTrigger(true);
    Take("ak");
    play.AimAt({0, 2, 30});
    play.Fire();
    play.Wait(0.5f);
    EXPECT_EQ(dummy._health, 990);
    EXPECT_EQ(play.Count<BombSphereScript>(), 0);
}

TEST_F(Firearms, ABulletThatMeetsOnlyAirTriesAgainAsItLeaves) {
    // The house's collider reaches out in front of its walls, as it does for a while after a hit.
    const VoxelObject& house = play.AddClassicHouse({0, 0, 30});
    MeshCollider& walls = *house.meshObject()->Get<MeshCollider>();
    Bounds reach = walls.bounds();
    // Pulls the near side 6 units toward the gun, which leaves a stretch of empty air inside the
    // collider.
    reach.Add(reach.min - kForward * 6.0f);
    walls.SetEnabled(false);
    Object& stretched = play.game().Create("Reach", reach.center()).SetParent(house.object());
    // The box is a child of the house and takes on its scale, so the world size is divided by that
    // scale to come out right.
    stretched.Add<BoxCollider>(reach.size() / stretched.worldScale());
    play.Frames(2);

    const int before = house.data().GetVoxelCount();
    Take("ak");
    play.AimAt({0, 3, 30});
    play.Fire();
    play.Wait(1);
    EXPECT_LT(house.data().GetVoxelCount(), before) << "the far wall is hit as the bullet leaves";
}

TEST_F(Firearms, TheShootingHandGoesByTheDistanceAndPassesThroughNoThinWall) {
    const ShootBehaviour& hand = Take("shooting_hand");
    Object& wall = play.AddWall({}, {40, 40, 0.05f});
    // The hand's speed follows from how far away the wall is that it points at, so it has to
    // change when the wall is moved and frames have passed.
    for (const auto& [distance, speed] : {std::pair{45.9f, 60}, {120.7f, 120}, {800.0f, 250}}) {
        wall.SetPosition({0, 3, distance});
        play.Frames(2);
        EXPECT_EQ(hand.speed, speed);
    }
    // At 250 units a second a bolt crosses 0.05 units in 0.0002 s, so looking only at where it
    // stands in each frame would miss this wall.
    wall.SetPosition({0, 3, 300});
    play.Fire();
    const Ref<Object> bolt = play.game().Find<BulletBehaviour>()->object();
    float farthest = 0;
    // While the bolt lives, this notes its position and goes on waiting; once it is gone, the wait
    // ends. What remains is the last position seen.
    EXPECT_TRUE(play.WaitUntil([&] { return bolt ? farthest = bolt->position().z, false : true; }, 1.5f));
    EXPECT_LT(farthest, 301);
}

TEST_F(Firearms, EveryWeaponThatBreaksThingsBreaksHousesOfBothEngines) {
    struct Case {
        const char* weapon;
        float distance;
        int leastVoxels;
    };
    const Case cases[] = {{"hammer", 4, 15}, {"ak", 20, 15},       {"shooting_hand", 20, 15}, {"tnt", 20, 200},
                          {"drill", 3, 30},  {"stinger", 20, 200}, {"boxing_gloves", 3, 15}};
    float x = -180;
    for (const Case& each : cases) {
        // Each case gets two houses of its own, 25 units apart, so damage from one weapon is not
        // counted for the next. The first pair stands at -155 and -130.
        const VoxelObject& classic = play.AddClassicHouse({x += 25, 0, 30});
        const DynamicVoxelObj& dynamic = play.AddDynamicHouse({x += 25, 0, 30});
        // Pairs the counts of both houses, classic in x and dynamic in y, and reads them anew at
        // each call.
        const auto voxels = [&] { return IVec2(classic.data().GetVoxelCount(), dynamic.activeVoxelCount()); };
        const IVec2 before = voxels();
        for (const float target : {x - 25, x}) {
            play.StandAt({target + 6, 0, 30 - each.distance});
            play.AimAt({target + 6, 5, 30});
            play.Choose(each.weapon);
            play.Wait(0.5f);
            play.Fire(0.15f);
            play.Wait(1);
        }
        const IVec2 lost = before - voxels();
        EXPECT_GE(lost.x, each.leastVoxels) << each.weapon;
        EXPECT_GE(lost.y, each.leastVoxels) << each.weapon;
    }
}

TEST_F(Firearms, NanitesGoOnEatingAHouseAndComeToNothingElsewhere) {
    const VoxelObject& house = play.AddClassicHouse({0, 0, 20});
    Take("nanites");
    // The first shot goes to the ground well short of the house and the second into its wall. Only
    // the second may still be at work later.
    play.AimAt({0, 0, 8});
    play.Wait(0.5f);
    play.Fire();
    play.AimAt({6, 5, 20});
    play.Wait(0.7f);
    play.Fire();
    play.Wait(3.5f);
    EXPECT_EQ(play.Count<NanitesTestingScript>(), 1);
    const int left = house.data().GetVoxelCount();
    play.Wait(1);
    // Counting again after another second shows that they are still eating, and not just that the
    // hit itself broke something.
    EXPECT_LT(house.data().GetVoxelCount(), left - 20);
}

TEST_F(Firearms, EachShotLeavesWithWhatItsProjectileNeeds) {
    // Aimed high into empty air, so that the projectiles are still flying when they are looked at.
    play.AimAt({0, 100, 100});
    // Past the first cycle of the slowest of them.
    const auto takeAndFire = [&](std::string_view name) -> ShootBehaviour& {
        ShootBehaviour& gun = Take(name);
        gun._damage = 33;
        play.Wait(1);
        play.Fire();
        return gun;
    };
    // The damage of a bullet or a bundle of dynamite is the firearm's.
    for (const std::string_view name : {"ak", "tnt"}) {
        // Earlier projectiles may still be around, so the new one is recognized by the count going
        // up by one.
        const std::size_t before = play.game().FindAll<BombSphereScript>().size();
        takeAndFire(name);
        const auto blasts = play.game().FindAll<BombSphereScript>();
        ASSERT_EQ(blasts.size(), before + 1) << name;
        EXPECT_EQ(blasts.back()->_damage, 33) << name;
    }
    // A flying mine keeps the damage of its own blast, and turns to face the gun.
    const ShootBehaviour& thrower = takeAndFire("mine");
    const auto mines = play.game().FindAll<MineScript>();
    ASSERT_EQ(mines.size(), 1);
    EXPECT_EQ(mines[0]->obj_to_look_at, thrower.object());
    const float ownDamage = thrower.projectile->GetInChildren<BombSphereScript>(Search::Everything)->_damage;
    // If the mine's own damage happened to be 33, the next check could not tell it from the gun's.
    EXPECT_NE(ownDamage, 33);
    EXPECT_EQ(mines[0]->object().GetInChildren<BombSphereScript>()->_damage, ownDamage);
}

TEST_F(Firearms, TheWheelGoesRoundTheRiflesSights) {
    const Demo_SimpleInventory& sights = *play.Choose("ak").Get<Demo_SimpleInventory>();
    // A notch forward goes one sight back, from 0 round to 2; notches the other way go on from 2
    // round to 0 and then to 1. Both ends of the list are crossed.
    for (const auto& [notches, selected] : {std::pair{1.0f, 2}, {-1.0f, 0}, {-1.0f, 1}}) {
        play.game().input().TurnWheel(notches);
        play.Frames(1);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(sights.items[index].activateObj.front()->active(), index == selected);
        }
    }
}

}  // namespace
}  // namespace rubble
