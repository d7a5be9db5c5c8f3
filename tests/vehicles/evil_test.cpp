#include "content/sandbox/tools/tools.h"
#include "driven_sandbox.h"
#include "engine/nav/nav_agent.h"
#include "sandbox/hud/hud_hub.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/weapons/choosing_weapon.h"
#include "sandbox/weapons/syringe.h"

namespace rubble {
namespace {

constexpr float kEndlessHealth = 1e5f;

Object& ParkEvil(DrivenSandbox& play, std::string_view name, Vec3 spot) {
    play.playerManager()._health = kEndlessHealth;
    play.Wait(1);
    Object& vehicle = play.Park(name, spot);
    vehicle.Get<CarEvilnessController>()->TransformIntoEvilness();
    return vehicle;
}

TEST(EvilCar, IsMadeByTheSyringeAndRamsForItsSpeedInEveryStep) {
    DrivenSandbox play;
    float& health = play.playerManager()._health = kEndlessHealth;
    Object& car = play.Park("Coupe", {0, 0, 14}, 180);
    play.Choose(content::tool_names::kSyringe).Get<syringer_script>()->cur_syringer = doses::kEvil;
    play.AimAt(car.position());
    play.Fire(0.1f);
    ASSERT_TRUE(play.registry().vehicles.empty());
    play.StandAt({0, 0, -30});

    ASSERT_TRUE(play.WaitUntil([&] { return health < kEndlessHealth; }));
    // The step of the first touch counts twice.
    EXPECT_NEAR(kEndlessHealth - health, 24, 0.5f);
    EXPECT_FALSE(play.CanReach("GetIn"));
    play.Wait(2);

    car.Get<VehicleHealthManager>()->VehicleHitted(100);
    EXPECT_TRUE(play.registry().evil_cars.empty());
}

TEST(EvilCar, StandsInBlockModeOnlyAndHuntsOnAfterACarry) {
    DrivenSandbox play;
    Object& car = ParkEvil(play, "Excavator", {0, 0, 110});
    UImanagerScript& hub = play.sandbox().Manager<UImanagerScript>();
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
    play.AimAt({0, 18, 20});
    play.Wait(1);
    EXPECT_FALSE(car.Get<NavAgent>()->enabled());
    play.Release("Take");
    EXPECT_TRUE(play.WaitUntil([&] { return car.Get<NavAgent>()->enabled(); }));
}

TEST(EvilHelicopter, ClimbsAndFiresOnlyInRange) {
    DrivenSandbox play;
    Object& helicopter = ParkEvil(play, "Helicopter", {0, 0, 120});
    const HelicopterShooting& gun = *helicopter.Get<HelicopterShooting>();
    ASSERT_TRUE(play.WaitUntil([&] { return gun.nextTimeToShoot > 0; }));
    EXPECT_NEAR(Distance(helicopter.position(), play.player().position()), 70, 0.5f);
    EXPECT_NEAR(helicopter.position().y, 34.1f, 0.6f);
    play.Wait(6);
    EXPECT_LT(play.playerManager()._health, kEndlessHealth);
    EXPECT_EQ(HealthOf(helicopter), 100);
}

TEST(EvilTank, FiresEveryFourSecondsAtAPlayerInPlainSight) {
    DrivenSandbox play;
    const Ref<Object> wall = play.AddWall({0, 10, 4}, {60, 20, 1});
    const ShootBehaviour& gun = *ParkEvil(play, "Tank", {0, 0, 90}).Get<ShootBehaviour>();
    const int shells = gun.numberOfBullets;
    play.Wait(1);
    EXPECT_EQ(gun.numberOfBullets, shells);
    wall->Destroy();
    play.Wait(11);
    EXPECT_EQ(gun.numberOfBullets, shells - 3);
}

}  // namespace
}  // namespace rubble
