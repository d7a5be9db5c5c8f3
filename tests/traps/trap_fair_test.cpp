/*
 * Runs the traps of the fair on props, creatures, vehicles and the player, and checks timing,
 * damage and throws. A typical test feeds something to a site, waits for it to settle, starts the
 * trap and polls until the effect shows or a time limit ends. Places are given relative to a site,
 * so they hold wherever the site stands and whichever way it faces. What a trap may destroy is
 * held by Ref, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "modes/traps/catapult.h"
#include "modes/traps/damage_volumes.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/world/curved_line.h"
#include "sandbox/world/mobs_controller.h"
#include "support/trap_fair_play.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::traps {
namespace {

using namespace content::sites;
using content::MachineSite;

// An offset from a site's origin, half the pit's depth below it.
const Vec3 kPitFloor = kUp * (-kPitDepth / 2);
const Vec3 kSpoon{0, 1.1f, 6};

// GoogleTest makes a new fixture for each test, so no trap is still re-arming from an earlier one.
// The fodder is cleared first, which leaves only what a test feeds itself.
class TrapFair : public testing::Test {
protected:
    TrapFair() { play.ClearFodder(); }

    bool Running(const MachineSite& site) { return play.trap(site).Get<TimedTrap>()->running(); }
    float health() { return play.player()._health; }

    TrapFairPlay play;
};

TEST_F(TrapFair, TheButtonShowsWithinReachAndRunsTheLastListedTrap) {
    const Vec3 guillotine = play.trap(kGuillotine).position(), mixer = play.trap(kMixer).position();
    const auto standAt = [&](Vec3 spot) {
        // The height of the given spot is replaced, so only its place on the ground counts. The
        // player starts a little above standing height, and the frames give the button time to
        // follow.
        play.player().object().SetPosition(WithY(spot, PlayerManager::kEyeHeight + 0.1f));
        play.Frames(3);
    };
    standAt(guillotine + kRight * 15.0f);
    EXPECT_FALSE(play.CanReach("RunTrap"));
    standAt(guillotine + kRight * 14.4f);
    EXPECT_TRUE(play.CanReach("RunTrap"));

    // At 0.49 of the way the guillotine is slightly nearer than the mixer. That the mixer runs
    // shows that the order of the list decides and not the distance.
    standAt(Lerp(guillotine, mixer, 0.49f));
    play.KeyDown(Key::E);
    play.KeyUp(Key::E);
    EXPECT_TRUE(Running(kMixer));
    EXPECT_FALSE(Running(kGuillotine));
}

TEST_F(TrapFair, EachTrapRearmsInItsOwnTimeWhateverIsPressedMeanwhile) {
    const std::pair<MachineSite, float> rearmTimes[] = {{kGuillotine, 2}, {kExpress, 4}, {kZapper, 6},
                                                        {kFreezer, 7},    {kCrusher, 8}, {kMixer, 10}};
    for (const auto& [site, seconds] : rearmTimes) {
        SCOPED_TRACE(site.name);
        play.Run(site);
        const float start = play.game().time();
        play.Wait(1);
        // Pressed one second into the re-arming. If this restarted the clock, the guillotine would
        // take 3 seconds instead of 2.
        play.Tap("RunTrap");
        ASSERT_TRUE(play.WaitUntil([&] { return !Running(site); }, 11));
        EXPECT_NEAR(play.game().time() - start, seconds, 0.06f);
    }
    EXPECT_EQ(health(), PlayerManager::kFullHealth) << "a desk is a safe place";
}

TEST_F(TrapFair, TheArcShowsOnlyWhileTheZapperRuns) {
    // Both are references to live state, so the checks below see the current points and not a copy
    // from before the run.
    const auto& arc = play.trap(kZapper).Get<lineBetweenObjects>()->lineRendererComponent->points;
    const Object& cutter = *play.trap(kZapper).Get<TeslaTrapScript>()->cuttingObject;
    play.Run(kZapper);
    // The zapper runs for 6 seconds: at 5.8 the arc must still be there, and at 6.1 it must be
    // gone. The cutting object goes on and off together with it.
    play.Wait(5.8f);
    EXPECT_TRUE(!arc.empty() && cutter.active());
    play.Wait(0.3f);
    EXPECT_TRUE(arc.empty() && !cutter.active());
}

TEST_F(TrapFair, TheCatapultLaunchesPropsAndCreaturesAndPropsKeepTheirModels) {
    const Object& crate = play.Feed(kCatapult, "Crate", kSpoon + Vec3(-2.5f, 0, 2));
    const Object& cone = play.Feed(kCatapult, "TrafficCone", kSpoon + Vec3(-2.5f, 0, -2));
    const Object& knight = play.Feed(kCatapult, "Knight", kSpoon + kRight * 2.0f);
    play.Wait(1);
    // The physics body of the crate sits on its mesh object, a child of the crate, so its speed
    // has to be read there. The cone and the knight carry theirs themselves.
    const Object& crateBody = *crate.Get<VoxelObject>()->meshObject();
    // Whatever rests on the spoon becomes a child of the holder. All three must be attached before
    // the run, or they would not be thrown.
    EXPECT_EQ(play.game().Find<CatObjectHolderScript>()->object().childCount(), 3);

    play.Run(kCatapult);
    const float start = play.game().time();
    // Losing its parent marks the moment at which the cone is let go, about 0.2 seconds after the
    // start.
    ASSERT_TRUE(play.WaitUntil([&] { return !cone.parent(); }, 1));
    EXPECT_NEAR(play.game().time() - start, 0.2f, 0.04f);
    play.Frames(3);
    for (const Object* load : {&crateBody, &cone, &knight}) {
        EXPECT_NEAR(load->Get<Body>()->velocity().x, 100, 2) << load->name();
        EXPECT_GT(load->position().y, 10) << load->name();
    }
    // The throw must not tear the mesh from its crate, or the prop would fly off without its
    // model.
    EXPECT_EQ(crateBody.parent(), crate);
}

TEST_F(TrapFair, TheCatapultLaunchesAgainWhileItRearms) {
    const auto spoon = play.game().Find<CatObjectHolderScript>();
    play.Run(kCatapult);
    play.Wait(0.5f);
    // Set right onto the spoon instead of being dropped over it, so that it is attached within a
    // tenth of a second, while the first run is still re-arming.
    Object& cone = play.Feed(kCatapult, "TrafficCone").SetPosition(spoon->object().position());
    ASSERT_TRUE(play.WaitUntil([&] { return cone.parent() == spoon->object(); }, 0.1f));
    play.Tap("RunTrap");
    ASSERT_TRUE(play.WaitUntil([&] { return !cone.parent(); }, 0.25f));
    // The trap is still re-arming after the second throw, so the launch did not wait for it.
    EXPECT_TRUE(Running(kCatapult));
    EXPECT_NEAR(Length(cone.Get<Body>()->velocity()), 100, 2);

    // The second re-arming must not spoil a throw that follows.
    play.Wait(3);
    const Object& next = play.Feed(kCatapult, "TrafficCone", kSpoon);
    play.Wait(0.5f);
    play.Tap("RunTrap");
    EXPECT_TRUE(play.WaitUntil([&] { return next.Get<Body>()->velocity().x > 90; }, 0.5f));
}

TEST_F(TrapFair, TheGravityGunLoadsTheSpoon) {
    const Object& spoon = play.game().Find<CatObjectHolderScript>()->object();
    const auto aimAt = [&](Vec3 point) {
        play.player().object().LookAt(point);
        // Time for the turn, and for whatever the gun is holding, to catch up before the next
        // action.
        play.Wait(0.7f);
    };
    play.StandAt(kCatapult, kSpoon + Vec3(10, -1, 8));
    play.Tap("Spawn");
    play.Wait(0.3f);
    play.Tap("PropsTab");
    play.Frames(2);
    play.Tap("CrateEntry");
    aimAt(kCatapult.PointAt(Flat(kSpoon) + Vec3(10, 0, 20)));
    play.Tap("Fire");
    play.Wait(0.5f);
    const auto& placed = play.game().Find<MobsController>()->buildings;
    // Ends the test here if nothing was placed, since the first element is used from now on.
    ASSERT_EQ(placed.size(), 1u);

    GravityGun& gun = *play.game().Find<GravityGun>();
    aimAt(placed[0]->position() + kUp);
    gun.Take();
    // PointAt gives a place in the world. Subtracting the site's origin leaves only a direction,
    // which is then added to the player's own position: along the site's negative x and a little
    // upwards.
    aimAt(play.player().object().position() + kCatapult.PointAt({-1, 0.3f, 0}) - kCatapult.PointAt({}));
    aimAt(spoon.position() + kUp * 2.0f);
    gun.Put();
    play.Wait(1);
    ASSERT_EQ(placed[0]->parent(), spoon);

    const Object& body = *placed[0]->Get<VoxelObject>()->meshObject();
    play.Run(kCatapult);
    EXPECT_TRUE(play.WaitUntil([&] { return body.Get<Body>()->velocity().x > 90; }, 0.5f));
}

TEST_F(TrapFair, TheExpressCutsThroughADynamicBuilding) {
    const auto shop = play.Feed(kExpress, "ToyShop", kRight * -10.0f).GetInChildren<DynamicVoxelObj>();
    // The building has no active voxels at first, so the count that later serves as the baseline
    // must wait for them.
    ASSERT_TRUE(play.WaitUntil([&] { return shop->activeVoxelCount() > 0; }, 2));
    const int voxels = shop->activeVoxelCount();
    play.trap(kExpress).Get<TrainTrapScript>()->RunTrain();
    // The building may vanish altogether, so the reference is tested before it is used. Otherwise
    // a loss of over 5 percent of the voxels counts as a cut.
    EXPECT_TRUE(play.WaitUntil([&] { return !shop || shop->activeVoxelCount() < voxels * 0.95f; }, 4));
}

TEST_F(TrapFair, TheMixerIsHarmlessUntilItRunsAndThenKillsInTwoSeconds) {
    play.StandAt(kMixer, {0, 0, 4});
    play.Wait(1);
    EXPECT_EQ(health(), PlayerManager::kFullHealth);
    play.Tap("RunTrap");
    // Brackets the kill: alive at 1.9 seconds, dead at 2.05. The second of standing there
    // beforehand shows that the mixer at rest does no harm.
    play.Wait(1.9f);
    EXPECT_GT(health(), 0);
    play.Wait(0.15f);
    EXPECT_EQ(health(), 0);
}

TEST_F(TrapFair, ThePressTakesSixAFrameAndOnlyBetweenBothHalves) {
    const PitPressScript& press = *play.trap(kCrusher).Get<PitPressScript>();
    // Stands off the middle, so that the right half reaches the player first. Being touched by one
    // half alone must cost nothing.
    play.StandAt(kCrusher, kPitFloor + kRight * 4.0f);
    play.Tap("RunTrap");
    play.Wait(0.5f);
    EXPECT_EQ(press.right_part->objects_in_pit.size(), 1u);
    EXPECT_EQ(health(), PlayerManager::kFullHealth);

    ASSERT_TRUE(play.WaitUntil([&] { return health() < PlayerManager::kFullHealth; }, 3));
    play.Frames(2);
    // The wait ends with the first loss already taken, and two more frames follow: 3 * 6 = 18.
    EXPECT_EQ(health(), PlayerManager::kFullHealth - 3 * 6);
    ASSERT_TRUE(play.WaitUntil([&] { return health() == 0; }, 1));
    // A player who has died must be taken out of both lists, not left there as a stale entry.
    EXPECT_TRUE(press.left_part->objects_in_pit.empty() && press.right_part->objects_in_pit.empty());
}

TEST_F(TrapFair, ThePressWrecksACar) {
    const Ref<Object> car = play.Feed(kCrusher, "Taxi", kUp);
    play.Wait(1);
    play.Run(kCrusher);
    EXPECT_TRUE(play.WaitUntil([&] { return !car; }, 4));
}

// The hammer is never started here; it has to strike by itself within the four seconds. The voxels
// are counted only after the fence has had half a second to settle.
TEST_F(TrapFair, TheHammerKillsButBreaksNoVoxels) {
    const VoxelObject& fence = *play.Feed(kHammer, "Fence", kForward * 2.5f).Get<VoxelObject>();
    const Ref<Object> pig = play.Feed(kHammer, "Pig", -kForward);
    play.Wait(0.5f);
    const int voxels = fence.data().GetVoxelCount();
    play.Wait(3.5f);
    EXPECT_FALSE(pig);
    EXPECT_EQ(fence.data().GetVoxelCount(), voxels);
}

// One case for the shared test. An offset that is left out is zero, which means the site's origin.
struct Helping {
    MachineSite site;
    Vec3 at;
};

// Joins the fair's fixture with a parameter, so each case gets a fair of its own.
class Machines : public TrapFair, public testing::WithParamInterface<Helping> {};

TEST_P(Machines, HurtACreatureAndBreakAProp) {
    const auto& [site, at] = GetParam();
    const auto knight = play.Feed(site, "Knight", at + kRight * 2.5f).Get<MobBasicBehavior>();
    const float fullHealth = knight->_health;
    const Ref<VoxelObject> chair = play.Feed(site, "Chair", at - kRight * 2.0f).Get<VoxelObject>();
    play.Wait(0.5f);
    const int voxels = chair->data().GetVoxelCount();
    play.Run(site);
    // Either victim may be destroyed outright, so both conditions test the reference first.
    // Otherwise more than a fifth must be lost: of 100 voxels, fewer than 80 may remain.
    const auto broken = [&] { return !chair || chair->data().GetVoxelCount() < voxels * 0.8f; };
    const auto hurt = [&] { return !knight || knight->_health < fullHealth * 0.8f; };
    // The result is not used. The two checks that follow repeat the conditions one by one and so
    // tell which of them failed.
    play.WaitUntil([&] { return hurt() && broken(); }, 7);
    EXPECT_TRUE(hurt());
    EXPECT_TRUE(broken());
}

// The last argument names each case after its site, so site names must be unique here and hold
// only characters that GoogleTest allows in a test name.
INSTANTIATE_TEST_SUITE_P(TrapFair, Machines,
                         testing::Values(Helping{kGuillotine}, Helping{kMixer}, Helping{kFreezer}, Helping{kZapper},
                                         Helping{kCrusher, kPitFloor}, Helping{kExpress},
                                         Helping{kMace, kForward * -15.0f}),
                         [](const auto& helping) { return std::string(helping.param.site.name); });

}  // namespace
}  // namespace rubble::traps
