/*
 * Turns parked vehicles evil and checks how they hunt the player: by ramming, by pausing while
 * blocks are built, and by shooting from the air or from a tank. The player's health is raised
 * before the hunt, so damage reads as kEndlessHealth minus what is left. Time passes only through
 * calls on play. Overlap is sampled after single frames, because a car may enter the capsule and
 * leave it again within a longer wait.
 */
#include "content/sandbox/tools/tools.h"
#include "driven_sandbox.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/weapons/syringe.h"

namespace rubble {
namespace {

// Near 100000 a float still steps by less than 0.01, so a loss of 24 can be read well within the
// 0.5 allowed.
constexpr float kEndlessHealth = 1e5f;

// Health goes up before the vehicle exists, so even its first hit cannot end the scene.
Object& ParkEvil(DrivenSandbox& play, std::string_view name, Vec3 spot) {
    play.playerManager()._health = kEndlessHealth;
    play.Wait(1);
    Object& vehicle = play.Park(name, spot);
    vehicle.Get<CarEvilnessController>()->TransformIntoEvilness();
    return vehicle;
}

TEST(EvilCar, IsMadeByTheSyringeAndRamsForItsSpeedInEveryStep) {
    DrivenSandbox play;
    // A reference to the live field, so later reads see each loss without asking the manager
    // again.
    float& health = play.playerManager()._health = kEndlessHealth;
    Object& car = play.Park("Coupe", {0, 0, 14}, 180);
    play.Choose(content::tool_names::kSyringe).Get<syringer_script>()->cur_syringer = doses::kEvil;
    play.AimAt(car.position());
    play.Fire(0.1f);
    // The evil car has left the list of ordinary vehicles; its death further down is read from
    // evil_cars.
    ASSERT_TRUE(play.registry().vehicles.empty());
    // From z 14 to z -30 the car has 44 units in which to gather speed.
    play.StandAt({0, 0, -30});

    // The wait ends at the first loss, so the 24 below belongs to the first touch alone.
    ASSERT_TRUE(play.WaitUntil([&] { return health < kEndlessHealth; }));
    // The step of the first touch counts twice.
    EXPECT_NEAR(kEndlessHealth - health, 24, 0.5f);
    EXPECT_FALSE(play.CanReach("GetIn"));
    play.Wait(2);

    car.Get<VehicleHealthManager>()->VehicleHitted(100);
    EXPECT_TRUE(play.registry().evil_cars.empty());
}

/// How deep the car's body is in the player's capsule: 0 where they do not overlap.
float Overlap(PlayedSandbox& play, const Object& car) {
    const Bounds capsule = play.player().Get<CharacterController>()->bounds();
    const float radius = capsule.size().x / 2;
    float deepest = 0;
    // Shrinks the probe until it no longer meets the car, so the result is a multiple of an eighth
    // of the radius. With radius 0.4, a car met at 0.25 but not at 0.2 gives 0.15, and a touch
    // shallower than 0.05 still gives 0.
    for (float depth = 0; depth < radius; depth += radius / 8) {
        // The centres of the bottom cap, the middle and the top cap, so each probe stays inside
        // the capsule.
        for (const float height : {capsule.min.y + radius, capsule.center().y, capsule.max.y - radius}) {
            const Vec3 center = WithY(capsule.center(), height);
            for (const Ref<Collider>& touched : play.game().physics().OverlapSphere(center, radius - depth)) {
                // Triggers have no body, and colliders of other objects, such as the ground, must
                // not count.
                if (!touched->isTrigger() && &touched->object() == &car) deepest = std::max(deepest, depth);
            }
        }
    }
    return deepest;
}

TEST(EvilCar, NeverDrivesIntoThePlayerWhoStandsStillOrBacksOff) {
    for (const char* name : {"Coupe", "Camper", "Excavator"}) {
        DrivenSandbox play;
        Object& car = ParkEvil(play, name, {0, 0, 40});
        float deepest = 0;
        const auto watch = [&](float seconds, Vec3 walk) {
            for (int frame = 0; frame < FramesIn(seconds); ++frame) {
                play.player().Move(walk * Clock::kFrameTime);
                play.Frames(1);
                deepest = std::max(deepest, Overlap(play, car));
            }
        };
        watch(6, {});
        // Taken before the player walks, so that the last check can tell a second ram from the
        // first.
        const float rammed = kEndlessHealth - play.playerManager()._health;
        // Four seconds at 6 is a retreat of 24, more than the 20 allowed below, so a car that
        // stayed behind would fail.
        watch(4, -kForward * 6.0f);
        watch(2, {});
        EXPECT_LT(deepest, 0.1f) << name;
        EXPECT_LT(Distance(Flat(car.position()), Flat(play.player().position())), 20) << name;
        // It still rams, and again when it catches up.
        EXPECT_GT(rammed, 0) << name;
        EXPECT_GT(kEndlessHealth - play.playerManager()._health, rammed) << name;
    }
}

/// Block building stops the world, and the car rolls on for a while.
TEST(EvilCar, NeverDrivesIntoThePlayerWhoStartsToBuildAsItComes) {
    for (const float gap : {10.0f, 8.0f, 6.5f}) {
        for (const bool blocks : {false, true}) {
            SCOPED_TRACE(fmt::format("{} at {}", blocks ? "blocks" : "cars", gap));
            DrivenSandbox play;
            Object& car = ParkEvil(play, "Taxi", {0, 0, 40});
            play.registry().TurnOnSmthActive();
            // The mode changes only once the car is nearer than gap, so each gap leaves it a
            // different stretch in which to stop.
            ASSERT_TRUE(
                play.WaitUntil([&] { return Distance(Flat(car.position()), Flat(play.player().position())) < gap; }));
            UImanagerScript& hub = play.sandbox().Manager<UImanagerScript>();
            if (blocks) {
                hub.TurnBuildMode(true);
            } else {
                hub.TurnCarBuildMode(true);
            }
            float deepest = 0;
            for (int frame = 0; frame < FramesIn(6); ++frame) {
                play.Frames(1);
                deepest = std::max(deepest, Overlap(play, car));
            }
            EXPECT_LT(deepest, 0.1f);
        }
    }
}

TEST(EvilCar, StandsInBlockModeOnlyAndHuntsOnAfterACarry) {
    DrivenSandbox play;
    Object& car = ParkEvil(play, "Excavator", {0, 0, 110});
    UImanagerScript& hub = play.sandbox().Manager<UImanagerScript>();
    // Building cars comes first as the contrast: the hunt goes on in this mode and stops in the
    // next.
    hub.TurnCarBuildMode(true);
    play.Wait(1.5f);
    EXPECT_GT(SpeedOf(car), 8);
    hub.TurnCarBuildMode(false);
    hub.TurnBuildMode(true);
    play.Wait(1.5f);
    EXPECT_LT(SpeedOf(car), 0.5f);
    hub.TurnBuildMode(false);
    ASSERT_TRUE(play.WaitUntil([&] { return car.position().z < 24; }));

    play.Choose(weapon_names::kGravityGun);
    play.AimAt(car.position());
    play.Press("Take");
    // Aiming at height 18 lifts the held car off the ground.
    play.AimAt({0, 18, 20});
    play.Wait(1);
    EXPECT_FALSE(car.Get<NavAgent>()->enabled());
    play.Release("Take");
    // The agent is awaited rather than checked at once, since the released car first has to come
    // down.
    EXPECT_TRUE(play.WaitUntil([&] { return car.Get<NavAgent>()->enabled(); }));
}

TEST(EvilHelicopter, ClimbsAndFiresOnlyInRange) {
    DrivenSandbox play;
    Object& helicopter = ParkEvil(play, "Helicopter", {0, 0, 120});
    const HelicopterShooting& gun = *helicopter.Get<HelicopterShooting>();
    // nextTimeToShoot leaves 0 with the first shot, so the distance and height below are those at
    // which fire opens: 70 through the air, about 61 along the ground.
    ASSERT_TRUE(play.WaitUntil([&] { return gun.nextTimeToShoot > 0; }));
    EXPECT_NEAR(Distance(helicopter.position(), play.player().position()), 70, 0.5f);
    EXPECT_NEAR(helicopter.position().y, 34.1f, 0.6f);
    play.Wait(6);
    EXPECT_LT(play.playerManager()._health, kEndlessHealth);
    // Its own fire must not hurt it.
    EXPECT_EQ(HealthOf(helicopter), 100);
}

TEST(EvilTank, FiresEveryFourSecondsAtAPlayerInPlainSight) {
    DrivenSandbox play;
    // Stands between the player and the tank, and must hold back the first shell.
    const Ref<Object> wall = play.AddWall({0, 10, 4}, {60, 20, 1});
    const ShootBehaviour& gun = *ParkEvil(play, "Tank", {0, 0, 90}).Get<ShootBehaviour>();
    const int shells = gun.numberOfBullets;
    play.Wait(1);
    EXPECT_EQ(gun.numberOfBullets, shells);
    wall->Destroy();
    play.Wait(11);
    // With four seconds between shots, 11 seconds hold three, at about 0, 4 and 8; the next would
    // come at 12.
    EXPECT_EQ(gun.numberOfBullets, shells - 3);
}

}  // namespace
}  // namespace rubble
