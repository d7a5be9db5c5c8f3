// Bots at the wheel.
#include <gtest/gtest.h>

#include "bot_yard.h"
#include "content/sandbox/vehicles/vehicles.h"
#include "modes/simulated_multiplayer/bot_driving.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/vehicles/tank.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"

namespace rubble::simulated_multiplayer {
namespace {

/// A bot that has just got into a vehicle, while another is nearer to the player.
struct Ride {
    explicit Ride(std::string_view name) : vehicle(content::PlaceVehicle(play.sandbox(), name, {0, 0, 70})) {
        // Bots leave the vehicle nearest to the player alone. The Taxi, 20 away, takes that role,
        // so the vehicle at 70 is free to be driven.
        content::PlaceVehicle(play.sandbox(), "Taxi", {0, 0, -20});
        play.Wait(1);
        bot = play.AddBot({14, 0, 70});
        bot->Begin(Activity::Drive);
    }
    bool listed() { return MobsController::IsListed(play.registry().vehicles, vehicle); }

    // This must stay declared before the vehicle: members are constructed in order of declaration,
    // and the vehicle's initialiser already uses the yard.
    BotYard play;
    Object& vehicle;
    Ref<SteveBotController> bot;
};

TEST(BotDriving, TakesACarUnseenForTenSecondsAndGetsOutWhereItGotIn) {
    for (const std::string_view name : {"Coupe", "Helicopter"}) {
        SCOPED_TRACE(name);
        Ride ride(name);
        const Object& seat = *ride.vehicle.Get<SaveRotationForCam>()->ob_for_spin;
        // The offset records where the bot stood relative to the seat. After the ride it must
        // stand at the same offset from the seat's new place, to within 2 units on the ground.
        const Vec3 start = seat.position(), offset = ride.bot->object().position() - start;
        float farthest = 0;
        // The predicate ends in false on purpose, so the wait runs its full 9.9 s while it records
        // the greatest distance. The ride must then end within the next 0.2 s.
        ride.play.WaitUntil([&] { return farthest = std::max(farthest, Distance(seat.position(), start)), false; },
                            9.9f);
        EXPECT_GT(farthest, 10);
        EXPECT_FALSE(ride.listed());
        EXPECT_FALSE(ride.bot->steve_rig_body->active());

        ASSERT_TRUE(ride.play.WaitUntil([&] { return ride.listed(); }, 0.2f));
        EXPECT_TRUE(ride.bot->steve_rig_body->active());
        EXPECT_LT(Length(Flat(ride.bot->object().position() - seat.position() - offset)), 2);
    }
}

TEST(BotDriving, LeavesTheVehicleThatIsNearestToThePlayer) {
    BotYard play;
    content::PlaceVehicle(play.sandbox(), "Coupe", {0, 0, 70});
    SteveBotController& bot = play.AddBot({14, 0, 70});
    bot.Begin(Activity::Drive);
    // The Coupe is the only vehicle and therefore the nearest to the player, so the bot must not
    // take it.
    EXPECT_FALSE(bot.isDriving);
}

TEST(BotDriving, ABotThatIsErasedLetsGoOfItsTank) {
    Ride ride("Tank");
    ride.play.Wait(1);
    const Object& turret = *ride.vehicle.Get<TankManager>()->swipers[0];
    EXPECT_LT(Angle(turret.forward(), Flat(ride.play.feet() - turret.position())), 5);

    // Shooting and throttle are set by hand, so that there is surely something to let go of when
    // the driver disappears.
    ride.vehicle.Get<ShootBehaviour>()->StartShooting();
    ride.vehicle.Get<CarController>()->Go("f");
    ride.bot->object().Destroy();
    ride.play.Frames(1);
    EXPECT_TRUE(ride.listed());
    EXPECT_FALSE(ride.vehicle.Get<ShootBehaviour>()->ak_shoot);
    EXPECT_EQ(ride.vehicle.Get<CarController>()->verticalInput, 0);
}

TEST(BotDriving, AWreckTakesItsDriverAlong) {
    Ride ride("Coupe");
    ride.vehicle.Get<VehicleHealthManager>()->VehicleHitted(1000);
    ride.play.Wait(0.1f);
    EXPECT_FALSE(ride.bot);
}

// The expected values fit a division by the largest signed component, followed by a clamp to
// -1..1. For (5, 10, -5) that is 10, giving (0.5, 1, -0.5). For (-2, -4, -8) it is -2, giving (1,
// 2, 4) and then (1, 1, 1). A tiny 0.001 drives the other two to -1, and a largest component of 0
// must yield the default vector instead of a division by zero.
TEST(BotDriving, SteeringIsBoundedWhateverTheFlightPoint) {
    EXPECT_EQ(SteeringFor({5, 10, -5}), Vec3(0.5f, 1, -0.5f));
    EXPECT_EQ(SteeringFor({-2, -4, -8}), Vec3(1));
    EXPECT_EQ(SteeringFor({-50, 0.001f, -50}), Vec3(-1, 1, -1));
    EXPECT_EQ(SteeringFor({-5, 0, -5}), Vec3());
}

}  // namespace
}  // namespace rubble::simulated_multiplayer
