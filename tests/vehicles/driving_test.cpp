/*
 * Rides every kind of vehicle through the played sandbox and measures what the physics and the
 * controls make of it. Most tests park or board a vehicle, hold keys or drag on the screen for a
 * set time, then compare speed, position or angles with limits. Those limits are tolerances around
 * a simulated result, so changes in handling can move them. Some tests also relaunch or restart,
 * to see what is remembered and what is cleared away.
 */
#include "content/voxel/classic_models.h"
#include "driven_sandbox.h"
#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/driving_controls.h"
#include "sandbox/vehicles/nitro.h"
#include "sandbox/vehicles/tank.h"

namespace rubble {
namespace {

// The parameter is the name of the vehicle, so each behaviour is tried on each vehicle listed
// below.
class Handling : public testing::TestWithParam<const char*> {};

TEST_P(Handling, PullsAwayTurnsUprightStopsAndStandsStill) {
    DrivenSandbox play;
    Object& car = play.Board(GetParam(), {-60, 0, -100});
    // Boarding leaves the player outside a locked vehicle. Claiming the reward seats them, so
    // locked and open vehicles go through the same test.
    play.driving().ClaimReward();
    ASSERT_TRUE(play.driving().isInCar);

    play.KeyDown(Key::W);
    play.Wait(2);
    EXPECT_GT(SpeedOf(car), 14);
    // With no steering the car must not drift from the line it was parked on.
    EXPECT_NEAR(car.position().x, -60, 0.5f);

    play.KeyDown(Key::D);
    float turned = 0, lean = 0, skid = 0;
    for (int frame = 0; frame < FramesIn(4); ++frame) {
        const float heading = car.eulerAngles().y;
        play.Frames(1);
        // Summed frame by frame, because a heading starts again after a full circle and could not
        // show how far the car has turned.
        turned += DeltaAngle(heading, car.eulerAngles().y);
        lean = std::max(lean, Angle(car.up(), kUp));
        // The angle between where the car points and where it moves; a car that slides sideways
        // would near 90.
        skid = std::max(skid, Angle(car.forward(), car.Get<Body>()->velocity()));
    }
    EXPECT_GT(turned, 180);
    EXPECT_LT(lean, 12);
    EXPECT_LT(skid, 35);

    play.KeyUp(Key::D);
    play.KeyUp(Key::W);
    play.Hold(Key::Space, 1.5f);
    EXPECT_LT(SpeedOf(car), 0.5f);

    // The second F gets out. After a pause to settle, the empty car must not creep in two seconds.
    play.Hit(Key::F);
    play.Wait(1.5f);
    const Vec3 parked = car.position();
    play.Wait(2);
    EXPECT_LT(Distance(car.position(), parked), 0.02f);
}

TEST_P(Handling, ClimbsAKerb) {
    DrivenSandbox play;
    // A slab half a unit high that begins at z = 15. Passing z = 35 means the car has climbed it
    // and driven on, not stopped at the edge.
    play.AddWall({0, 0.25f, 60}, {30, 0.5f, 90});
    Object& car = play.Board(GetParam());
    play.driving().ClaimReward();
    play.Hold(Key::W, 3);
    EXPECT_GT(car.position().z, 35);
    EXPECT_LT(Angle(car.up(), kUp), 10);
}

INSTANTIATE_TEST_SUITE_P(Wheeled, Handling,
                         testing::Values("Coupe", "Camper", "Stomper", "Racer", "Truck", "Tank", "Excavator"),
                         [](const auto& info) { return info.param; });

TEST(Driving, GetInIsOfferedWithinItsReachOfACarButNotOfABalloon) {
    DrivenSandbox play;
    Object& car = play.Park("Coupe", {10, 0, 0});
    const float reach = play.driving().getin_min_dist;
    // The last case returns to a near spot, so the offer must come back after it was withdrawn.
    for (const auto& [distance, offered] :
         {std::pair(reach - 0.1f, true), std::pair(reach + 0.01f, false), std::pair(4.0f, true)}) {
        // The direction is scaled to length 1 first, so the number is the true distance from the
        // car's origin, height included.
        play.player().SetPosition(car.position() + Normalized(Vec3(-4, 1.1f, 0)) * distance);
        play.Frames(1);
        EXPECT_EQ(play.driving().getInButton->activeSelf(), offered) << distance;
    }
    play.Park("HotAirBalloon", {50, 0, 0});
    play.StandAt({50, 0.5f, 0});
    play.Frames(1);
    EXPECT_FALSE(play.CanReach("GetIn"));
    // Even when called directly, without the button, getting in must do nothing here.
    play.driving().GetInCar();
    EXPECT_FALSE(play.driving().isInCar);
}

/// Where a player stands a step from the middle of each face of a vehicle's solid, and on its roof.
std::vector<std::pair<std::string, Vec3>> FeetAround(const Object& vehicle) {
    constexpr float kStep = 1.6f;
    const Bounds solid = vehicle.Get<MeshCollider>()->shape()->bounds();
    const Vec3 middle = solid.center();
    const auto at = [&](Vec3 local) { return WithY(vehicle.PointToWorld(local), 0); };
    return {{"left", at({solid.min.x - kStep, 0, middle.z})},
            {"right", at({solid.max.x + kStep, 0, middle.z})},
            {"nose", at({middle.x, 0, solid.max.z + kStep})},
            {"tail", at({middle.x, 0, solid.min.z - kStep})},
            {"roof", vehicle.PointToWorld({middle.x, solid.max.y, middle.z})}};
}

TEST(Driving, FIsAnsweredFromEveryFaceOfEveryVehicleAndFromItsRoof) {
    constexpr float kApart = 60;
    for (const char* name :
         {"Coupe", "Taxi", "Camper", "Stomper", "Truck", "Tank", "Excavator", "Helicopter", "Jet", "Chassis"}) {
        DrivenSandbox play;
        for (int face = 0; face < 5; ++face) {
            // A vehicle of its own for each try, far from the others.
            const auto [side, feet] = FeetAround(play.Park(name, {kApart * face, 0, 0}))[face];
            SCOPED_TRACE(fmt::format("{} from the {}", name, side));
            play.StandAt(feet);
            play.Frames(2);
            ASSERT_TRUE(play.CanReach("GetIn"));
            play.Hit(Key::F);
            EXPECT_TRUE(play.driving().isInCar);
            // The next face has to begin on foot.
            play.driving().GetOutCar();
        }
    }
}

TEST(Driving, GettingOutParksWhateverIsHeldAndKeepsTheOffsetInTheWorldWhereThereIsRoom) {
    // After a quarter turn the bonnet is where the player got in.
    for (const auto& [heading, slack] : {std::pair(180.0f, 0.01f), std::pair(90.0f, 3.0f)}) {
        DrivenSandbox play;
        Object& car = play.Board("Taxi");
        const CarController& controller = *car.Get<CarController>();
        play.KeyDown(Key::W);
        play.KeyDown(Key::D);
        play.Wait(1.5f);
        EXPECT_GT(controller.engineWorking->pitch, 1.4f);
        // The brake joins the other two keys, so the car is standing, with all three still held,
        // when the player leaves it.
        play.KeyDown(Key::Space);
        play.Wait(2);
        car.SetEulerAngles({0, heading, 0});
        play.Frames(2);

        // Read before getting out, as the offset is measured from where the seat was at that
        // moment.
        const Vec3 seat = car.Get<SaveRotationForCam>()->ob_for_spin->position();
        play.driving().GetOutCar();
        EXPECT_LT(Distance(play.player().position(), seat + Vec3(-4, 0.4f, 0)), slack);
        play.Frames(2);
        // The keys are let go only after leaving. Neither the held keys nor their release may
        // reach the parked car.
        for (const Key key : {Key::W, Key::D, Key::Space}) play.KeyUp(key);
        play.Wait(1);
        EXPECT_TRUE(controller.isBreaking);
        EXPECT_EQ(Vec2(controller.horizontalInput, controller.verticalInput), Vec2());
        EXPECT_FALSE(controller.engineWorking->isPlaying());
        EXPECT_LT(Distance(Flat(car.position()), Flat(seat)), 0.1f);
    }
}

TEST(Driving, LettingGoOfOneArrowLeavesTheOtherSteering) {
    DrivenSandbox play;
    const CarController& controller = *play.Board("Taxi").Get<CarController>();
    play.KeyDown(Key::A);
    play.KeyDown(Key::D);
    play.KeyUp(Key::A);
    // Both arrows were down, so steering must go to the one that is left and not to zero.
    EXPECT_EQ(controller.horizontalInput, 1);
}

TEST(Driving, CarNitroPushesOnceAndAWallStopsIt) {
    DrivenSandbox play;
    // The wall is 4 thick around z = 190, so its near face stands at 188. A car this fast could
    // pass through it between two physics steps.
    play.AddWall({0, 50, 190}, {400, 100, 4});
    Object& car = play.Board("Coupe", {0, 0, -60});
    play.KeyDown(Key::Shift);
    play.Wait(1.9f);
    EXPECT_GT(SpeedOf(car), 120);
    play.Wait(0.2f);
    // The key is still down after 2.1 seconds, but the push has ended and must not start again by
    // itself.
    EXPECT_FALSE(car.Get<NitroBoostScript>()->isNitroOn);
    play.Wait(3);
    play.KeyUp(Key::Shift);
    EXPECT_LT(car.position().z, 188);
    EXPECT_GT(car.position().y, 0);

    // Back to a standstill above the ground, so the speed after one second comes from a fresh
    // press and not from the first run.
    car.SetPose({{0, 2.4f, 0}, {}}).Get<Body>()->SetVelocity({}).SetAngularVelocity({});
    play.Hold(Key::Shift, 1);
    EXPECT_NEAR(SpeedOf(car), 16, 4);
}

TEST(Driving, ALockedCarSeatsWhoeverTriedItOnceItIsClaimed) {
    DrivenSandbox play;
    // A first locked car, out of reach, is tried by a direct call. The second, tried with F, must
    // refuse as well, and the claim then has to seat the player.
    play.Park("Racer", {50, 0, 0}).Get<VehicleRewardManager>()->GetInThisCar();
    play.Board("Racer");
    EXPECT_FALSE(play.driving().isInCar);
    play.Tap("UnlockVehicle");
    EXPECT_TRUE(play.driving().isInCar);
    play.Frames(1);
    EXPECT_FALSE(play.CanReach("Nitro"));
}

TEST(Driving, AWreckedCarPutsItsDriverOutUnhurt) {
    DrivenSandbox play;
    const Ref<Object> car = play.Board("Coupe");
    VehicleHealthManager& health = *car->Get<VehicleHealthManager>();
    // Fetched while the car still exists, because the health manager goes with it.
    const Ref<Object> wreck = health.bursted_vehicle;
    health.VehicleHitted(100);
    // The second blow follows with no time between. The car must still be wrecked once and in
    // order, with nothing left in the registry.
    health.VehicleHitted(100);
    play.Wait(2);
    EXPECT_FALSE(car);
    EXPECT_TRUE(play.registry().vehicles.empty());
    EXPECT_TRUE(wreck->active());
    EXPECT_NEAR(wreck->position().y, 0, 0.2f);
    // The jump button belongs to the controls on foot, so the player is really out.
    EXPECT_TRUE(play.CanReach("Jump"));
    EXPECT_EQ(play.playerManager()._health, 100);
}

TEST(Driving, RestartingWhileDrivingLeavesOnlyTheMapsOwnVehicle) {
    // The camper is part of the map and comes back with it, while the truck was added during play
    // and must not survive the restart.
    DrivenSandbox play({.furnish = [](content::Sandbox& map) { content::AddMapVehicle(map, "Camper", {30, 0, 0}); }});
    play.Board("Truck", {0, 0, 40});
    play.Tap("Restart");
    play.Tap("Yes");
    play.Wait(1.5f);
    EXPECT_LT(Length(play.feet()), 0.2f);
    // Stops the test if the list is empty, since the next check reads its first entry.
    ASSERT_EQ(play.registry().vehicles.size(), 1u);
    EXPECT_EQ(play.registry().vehicles[0]->name(), "Parked Camper");
}

TEST(SteeringWheel, StopsAtItsLockSpringsBackAndIsRemembered) {
    DrivenSandbox play;
    const CarController& controller = *play.Board("Taxi").Get<CarController>();
    play.Tap("SwitchLayout");
    play.Frames(2);
    const SteeringWheel& wheel = *play.game().Find<SteeringWheel>();
    const Vec2 hub = wheel.UI_Element->position();
    // A point on the rim as seen from the hub, 80 away and measured clockwise from the top.
    const auto onRim = [](float angle) { return Vec2(Euler(0, 0, -angle) * kUp * 80.0f); };
    const std::string grip = Driver::Point(hub + onRim(0));
    play.Press(grip);
    // Nine steps of 30 degrees follow the rim through 270. Larger jumps could be taken for a turn
    // the other way round.
    for (float angle = 0; angle < 270; angle += 30) play.Drag(grip, onRim(angle + 30) - onRim(angle), 0.05f);
    // The hand went on to 270, but the wheel stops at 200, which is full steering.
    EXPECT_EQ(wheel.GetAngle(), 200);
    EXPECT_EQ(controller.horizontalInput, 1);
    play.Release(grip);
    play.Wait(0.5f);
    // The wheel gives back half its turn in half a second, and the rest in the next half.
    EXPECT_NEAR(controller.horizontalInput, 0.5f, 0.03f);
    play.Wait(0.5f);
    EXPECT_EQ(wheel.GetAngle(), 0);

    play.KeyDown(Key::A);
    play.Wait(0.4f);
    // The keys steer with the wheel layout too, but the wheel needs a moment to follow them.
    EXPECT_NEAR(controller.horizontalInput, -1, 0.01f);
    play.KeyUp(Key::A);
    play.Wait(0.4f);
    EXPECT_EQ(controller.horizontalInput, 0);

    // The layout has to come back from the stored preferences. The helicopter between shows that
    // the wheel belongs to vehicles that steer, and that flight controls do not linger after it.
    play.Relaunch();
    play.Load(PlayedSandbox::kSceneName);
    play.Board("Helicopter");
    EXPECT_FALSE(play.CanReach("SteeringWheel"));
    play.Hit(Key::F);
    play.Board("Taxi", {40, 0, 0});
    EXPECT_TRUE(play.CanReach("SteeringWheel"));
    EXPECT_FALSE(play.CanReach("SteerLeft"));
    EXPECT_FALSE(play.CanReach("FlightStick"));
}

TEST(SteeringWheel, AStoredLayoutThatIsNotThereShowsNoneUntilTheSwitchChoosesTheArrows) {
    for (const int stored : {2, 7, -1}) {
        SCOPED_TRACE(stored);
        DrivenSandbox play;
        play.game().prefs().SetInt(keys::kVehicleControls, stored);
        // The value counts only when read at launch, so the game is started again after storing
        // it.
        play.Relaunch();
        play.Load(PlayedSandbox::kSceneName);
        play.Board("Taxi");
        EXPECT_FALSE(play.CanReach("SteerLeft"));
        EXPECT_FALSE(play.CanReach("SteeringWheel"));
        play.Tap("SwitchLayout");
        EXPECT_TRUE(play.CanReach("SteerLeft"));
        EXPECT_FALSE(play.CanReach("SteeringWheel"));
        // From an unknown value the switch goes to the first layout and stores it, rather than
        // counting on from what it found.
        EXPECT_EQ(play.game().prefs().GetInt(keys::kVehicleControls), 0);
    }
}

TEST(Truck, AndItsCameraMoveWithoutJitter) {
    DrivenSandbox play;
    const Object& truck = play.Board("Truck");
    // Both follow the cab at one remove, the trailer by its coupling, so a mismatch in update
    // order would show here as shaking.
    const Object* const watched[] = {&truck.GetInChildren<SemiTrailerScript>()->object(),
                                     &*truck.FindDescendant("VehicleCamera")};
    play.KeyDown(Key::W);
    play.KeyDown(Key::D);
    // Lets the truck come into an even turn first, as its pulling away would count as a jolt.
    play.Wait(2);
    for (const Object* object : watched) {
        Vec3 lastStep;
        float worstJolt = 0;
        for (int frame = 0; frame < FramesIn(3); ++frame) {
            const Vec3 from = object->position();
            play.Frames(1);
            const Vec3 step = object->position() - from;
            // Compares each step with the one before: even motion gives almost zero, a stutter a
            // large difference. The first frame has nothing to be compared with.
            if (frame > 0) worstJolt = std::max(worstJolt, Distance(step, lastStep));
            lastStep = step;
        }
        EXPECT_LT(worstJolt, 0.03f) << object->name();
    }
}

TEST(Truck, IsCarriedOnStillWheelsAndDrivesOnOnceItLands) {
    DrivenSandbox play;
    Object& truck = play.Park("Truck", {0, 0, 16}, 90);
    const CarController& controller = *truck.Get<CarController>();
    const SemiTrailerScript& trailer = *truck.GetInChildren<SemiTrailerScript>();
    play.Choose(weapon_names::kGravityGun);
    play.AimAt(truck.position());
    // The gun holds the truck for as long as this stays pressed, so the next aim lifts it.
    play.Press("Take");
    play.AimAt({0, 10, 16});
    play.Wait(1.5f);
    EXPECT_GT(truck.position().y, 6);
    EXPECT_TRUE(controller.wheelsCopy->active() && trailer.wheelCopy->active());
    // While carried, cab and trailer show the copies of their wheels and their wheel colliders are
    // out of work. Both halves have to switch, and switch back on landing.
    EXPECT_FALSE(controller.frontLeftWheelCollider->live() || trailer.w1->live());

    play.Release("Take");
    play.Wait(4);
    EXPECT_TRUE(controller.frontLeftWheelCollider->grounded() && trailer.w1->grounded());
    // The truck may have moved and turned on its way down, so the spot is worked out from where it
    // lies now, and put on the ground.
    play.StandAt(Flat(truck.position() + truck.right() * 4.0f));
    play.Frames(2);
    play.Hit(Key::F);
    play.Hold(Key::W, 2);
    EXPECT_GT(SpeedOf(truck), 14);
    // A trailer that lagged or had come loose would differ in speed.
    EXPECT_NEAR(SpeedOf(trailer.object()), SpeedOf(truck), 0.5f);
}

TEST(Excavator, ItsShovelSinksIntoAClassicModelForAMoment) {
    DrivenSandbox play({.furnish = [](content::Sandbox& map) {
        Object& site = map.scenery.AddChild("Bank", {0, 0, 30});
        content::AddStandingModel(site, content::Classic::Building, "buildings/bank.vox");
    }});
    const Collider& shovel = *play.Board("Excavator").FindDescendant("Shovel")->Get<Collider>();
    play.KeyDown(Key::W);
    // Must be an assertion: a shovel that never sank in would pass the next wait at once.
    ASSERT_TRUE(play.WaitUntil([&] { return shovel.isTrigger(); }));
    EXPECT_TRUE(play.WaitUntil([&] { return !shovel.isTrigger(); }, 0.25f));
}

TEST(Tank, FacesWhoPlacedItAndAimsAndFiresOnlyWithADriver) {
    DrivenSandbox play;
    play.Wait(1.1f);
    play.StandAt({-4.3f, 0, 0});
    Object& tank = play.Park("Tank", {});
    const Object& tower = *tank.FindDescendant("Tower");
    // The player stands on the negative x side, which is a heading of 270.
    EXPECT_NEAR(tower.eulerAngles().y, 270, 1);
    play.Drag("Look", {100, 0}, 0.2f);
    // On foot the drag turns only the player's view, and the tower stays.
    EXPECT_NEAR(tower.eulerAngles().y, 270, 1);

    play.Tap("GetIn");
    play.Frames(1);
    play.Drag("VehicleLook", {100, 0}, 0.2f);
    // A drag of 100 turns the tower by 10 degrees once there is a driver.
    EXPECT_NEAR(tower.eulerAngles().y, 280, 1);
    // The fire button aims as it shoots, so the same drag the other way takes those 10 degrees
    // back.
    play.Drag("Shoot", {-100, 0}, 0.2f);
    EXPECT_NEAR(tower.eulerAngles().y, 270, 1);
    play.Wait(2);
    EXPECT_EQ(tank.Get<ShootBehaviour>()->numberOfBullets, 199);
    // Its own shell must not hurt the tank.
    EXPECT_EQ(HealthOf(tank), 100);
}

}  // namespace
}  // namespace rubble
