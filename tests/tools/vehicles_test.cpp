// What the tools do to vehicles.
#include "content/sandbox/vehicles/vehicles.h"

#include "engine/core/preferences.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/wheel_collider.h"
#include "sandbox/building/car_builder.h"
#include "sandbox/building/vehicle_blocks.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/evil_vehicles.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/weapons/rocket_boosters.h"
#include "tool_test.h"

namespace rubble {
namespace {

// Members are built in the order of declaration, so play has to stand before car, which is placed
// in its sandbox. The constructor's wait comes after both.
class ToolsOnACar : public testing::Test {
protected:
    ToolsOnACar() { play.Wait(1); }

    // Aims at where the car is now, so a test may call it after the car has moved.
    void Use(std::string_view tool, float seconds = 0) {
        play.Choose(tool);
        play.AimAt(car.position());
        play.Fire(seconds);
    }
    // Returns with "Take" still pressed, so the car hangs in the air until the test releases it.
    // The height check proves that the gun took hold; without it, a missed grab would blur what
    // the tests check next.
    void Lift() {
        play.Choose(weapon_names::kGravityGun);
        play.AimAt(car.position());
        play.Press("Take");
        play.AimAt({0, 16, 20});
        play.Wait(1);
        EXPECT_GT(car.position().y, 8);
    }

    PlayedSandbox play;
    Object& car = content::PlaceVehicle(play.sandbox(), "Coupe", {0, 0, 20}, 0);
};

// The mass is read before the lift, to compare with afterwards. The wheels are gone during the
// carry and come back some time after the release, hence the wait of up to 4 seconds.
TEST_F(ToolsOnACar, ACarriedCarRegainsItsWheelsAndMassOnLanding) {
    const float mass = car.Get<Body>()->mass();
    Lift();
    EXPECT_FALSE(car.GetInChildren<WheelCollider>());
    play.Release("Take");
    EXPECT_TRUE(play.WaitUntil([&] { return bool(car.GetInChildren<WheelCollider>()); }, 4));
    EXPECT_EQ(car.Get<Body>()->mass(), mass);
    EXPECT_FALSE(car.Get<CarEvilnessController>()->isGrabbedWithGravityGun);
}

// The dose is switched to evil before the syringe is fired. Right after the release the agent is
// still off, and it has to come on again by itself.
TEST_F(ToolsOnACar, AnEvilCarHuntsAgainAfterACarry) {
    play.Choose(kSyringe);
    play.Tap("DoseEvil");
    Use(kSyringe);
    ASSERT_TRUE(car.Get<CarEvilnessController>()->isAlreadyEvil);
    Lift();
    play.Release("Take");
    EXPECT_FALSE(car.Get<NavAgent>()->enabled());
    EXPECT_TRUE(play.WaitUntil([&] { return car.Get<NavAgent>()->enabled(); }, 4));
}

TEST_F(ToolsOnACar, ABoosterRollsItAndTheBrakeComesBack) {
    Use(kBoosterGun, 0.1f);
    play.Tap("StartBoosters");
    play.Wait(2);
    EXPECT_GT(car.position().z, 35);
    play.Wait(3.1f);
    EXPECT_TRUE(car.Get<CarController>()->isBreaking);
}

// Checking the mass as well as the height rules out a lift that comes from a lighter body.
TEST_F(ToolsOnACar, BalloonsLiftIt) {
    Use(kBalloonGun, 1.5f);
    play.Wait(6);
    EXPECT_EQ(car.Get<Body>()->mass(), 4000);
    EXPECT_GT(car.position().y, 8);
}

// Each tool is aimed at the attached block, yet what it grabs or pushes must be the body of the
// whole car.
TEST(ToolsOnABuiltCar, ABlockStandsForItsVehicle) {
    PlayedSandbox play;
    Object& car = content::PlaceVehicle(play.sandbox(), "Chassis", {0, 0, 20}, 0);
    play.Wait(1);
    const auto& catalogue = play.sandbox().Weapon(weapon_names::kCarBuilder).Get<CarBuilderWeapon>()->blocks;
    const Car_Block record{
        .block_name = catalogue[0]->name(), .block_size = 3, .block_local_pos = {0, 3, 0}, .local_size = Vec3(1)};
    const Ref<Object> block =
        car.GetInChildren<VoxelCarBlocksBuildedManager>()->AttachBlock(record, catalogue, nullptr);
    play.Wait(1);
    // Works out the block's centre anew at each call, since the tool before may have moved the
    // car.
    const auto aim = [&](std::string_view tool) -> Object& {
        play.AimAt(block->GetInChildren<Collider>()->bounds().center());
        return play.Choose(tool);
    };

    const auto& gun = *aim(weapon_names::kGravityGun).Get<GravityGun>();
    play.Press("Take");
    EXPECT_EQ(gun.grabbedRB, car.Get<Body>());
    play.Release("Take");
    aim(kBoosterGun);
    play.Fire();
    EXPECT_EQ(block->GetInChildren<RocketEngineScript>()->_mainObjRigidbody, car.Get<Body>());
    aim(kBalloonGun);
    play.Fire(1.5f);
    play.Wait(5);
    EXPECT_GT(car.position().y, 6);
}

TEST(Placement, TheFirstVehicleIsAnnouncedAndEachIsLiftedAndLevel) {
    PlayedSandbox play;
    GravityGun& gun = *play.Choose(weapon_names::kGravityGun).Get<GravityGun>();
    // The key is absent for the first spawn, which is announced. The loop then sets it to 1, so
    // the second spawn leaves the count at 1.
    play.game().prefs().SetInt(keys::kVehicleSpawned, 0);
    play.game().prefs().Delete(keys::kVehicleSpawned);
    int announced = 0;
    gun.OnVehSpawn.Add(gun, [&](GravityGun&) { ++announced; });
    const float carLift = play.sandbox().Template("Coupe").Get<CarController>()->height_from_ground;
    for (const auto& [name, x, lift] : {std::tuple("Coupe", 20.0f, carLift), std::tuple("Helicopter", -20.0f, 0.7f)}) {
        gun.SetNewObjForSpawn(play.sandbox().Template(name));
        play.AimAt({x, 0, 30});
        gun.SpawnObj();
        const Object& placed = *play.registry().vehicles.back();
        EXPECT_NEAR(placed.position().y, lift, 0.01f);
        // The vehicle must face back towards the origin: placed at x = 20, z = 30, it looks along
        // (-20, 0, -30).
        EXPECT_LT(Angle(placed.forward(), -Flat(placed.position())), 3);
        play.game().prefs().SetInt(keys::kVehicleSpawned, 1);
        // Lets the gun's spawn cycle run out before the next vehicle.
        play.Wait(gun.spawnCycle + 0.1f);
    }
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace rubble
