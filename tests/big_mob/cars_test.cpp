/*
 * Plays the arena through its controls and checks what happens to cars: the offer of a new set,
 * the jumps off boosters and ramps, and the damage from lava. Every scenario builds its own
 * PlayedArena, inside the loop where several are compared, so no damage or position carries over.
 * Cars are mostly put in place directly, then time is played and the outcome is measured.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "support/played_arena.h"

namespace rubble::big_mob {
namespace {

TEST(ArenaCars, AnEmptyPlaneOffersFreshOnes) {
    PlayedArena play;
    const Ref<Object> driven = play.Board("Roller");
    play.KeyDown(Key::Tab);
    float heading = 60;
    for (const Ref<Object>& car : play.cars().CurSetOfCars->children()) {
        // Checked before each car is moved, so the button has to stay out of reach until the last
        // one has gone. The heading grows before use: 90 for the first car, 120 for the second.
        EXPECT_FALSE(play.CanReach("NewCars"));
        play.LineUp(*car, heading += 30);
        play.Frames(3);
    }
    play.Tap("NewCars");
    play.Frames(3);
    EXPECT_FALSE(driven);
    EXPECT_FALSE(play.player().Get<VehicleDriving>()->isInCar);
    EXPECT_EQ(play.game().Find<CarsOnThePlaneChecker>()->numOfCars, 4);
    EXPECT_FALSE(play.CanReach("NewCars"));
}

TEST(ArenaCars, BoostersAndRampsThrowACarIntoTheMonsterAndItLandsOnItsWheels) {
    const std::pair<float, const char*> jumps[] = {{50, "LegL"}, {115, "Torso"}};
    for (const auto& [lane, target] : jumps) {
        PlayedArena play;
        Object& car = play.Board("Plough");
        play.LineUp(car, lane);
        play.KeyDown(Key::W);
        // Height 6 shows that the car has taken off; without that the later checks would mean
        // nothing, hence the ASSERT.
        ASSERT_TRUE(play.WaitUntil([&] { return car.position().y > 6; }, 4));
        EXPECT_GT(car.Get<Body>()->speed(), 55);
        play.KeyUp(Key::W);
        play.Wait(7);
        EXPECT_LT(play.LivingShare(target), 0.99f) << target;
        // An up.y of 0.7 allows a tilt of about 45 degrees, so a car on its side or roof fails.
        EXPECT_GT(car.up().y, 0.7f) << target;
    }
}

/// The player on foot, a creature, a loose box or a car of the set.
Object& Rider(PlayedArena& play, std::string_view kind) {
    if (kind == "Player") return play.player();
    if (kind == "Car") return play.cars().CurSetOfCars->child(0);
    if (kind == "Box") {
        Object& box = play.game().Create("Box");
        box.Add<BoxCollider>(Vec3(2));
        box.Add<Body>();
        return box;
    }
    // Any other kind is the name of an object below the catalogue, and a copy of it is used so
    // that the original stays as it is.
    return play.game().FindObject("Catalogue", Search::Everything)->FindDescendant(kind)->Copy(Vec3());
}

TEST(ArenaCars, ABoosterPushesOnlyCarsAndNoCharacterOrLooseThing) {
    for (const std::string_view kind : {"Player", "Bruiser", "Box", "Car"}) {
        PlayedArena play;
        const Object& booster = play.game().Find<RoadBoosterScript>()->object();
        Object& rider = Rider(play, kind);
        // The player's position is at the eyes, so it needs the full eye height to have its feet
        // on the booster.
        const float lift = kind == "Player" ? PlayerManager::kEyeHeight : 1.0f;
        rider.SetPosition(booster.position() + booster.right() * 4.0f + kUp * lift);
        if (const auto body = rider.Get<Body>()) body->SetVelocity({});
        play.Frames(3);
        const Vec3 start = rider.position();
        play.Wait(0.5f);
        // Only movement along the booster's direction counts, so settling downwards or sliding
        // sideways does not pass for a push.
        const float pushed = Dot(rider.position() - start, booster.forward());
        if (kind == "Car") {
            EXPECT_GT(pushed, 2);
        } else {
            EXPECT_LT(std::abs(pushed), 0.05f) << kind;
        }
    }
}

TEST(ArenaCars, LavaHurtsThePlayerAndCars) {
    PlayedArena play;
    const Vec3 pool = play.game().Find<FloorKillerBigMobSceneScript>()->object().position();
    Object& car = play.cars().CurSetOfCars->child(0);
    // Eight units to the side of the player, and at the car's own height, so both stand in the
    // same pool without touching.
    car.SetPosition(WithY(pool + kRight * 8.0f, car.position().y));
    play.player().SetPosition(pool + kUp * PlayerManager::kEyeHeight);
    play.Wait(1);
    EXPECT_NEAR(car.Get<VehicleHealthManager>()->health, 80, 1);
    EXPECT_NEAR(play.player().Get<PlayerManager>()->_health, 80, 1);
}

}  // namespace
}  // namespace rubble::big_mob
