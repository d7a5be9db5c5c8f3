/*
 * Flies the helicopter, the jet and the balloon with the keys, mouse and buttons of a player, and
 * checks their motion, guns, damage and nitro. Board puts the player in the seat, while Park
 * leaves the craft standing for the player to shoot at or walk into. Tests that need a certain
 * height, heading or speed set it directly and then let the controls run for a measured time.
 * Values to compare with are read just before the step under test, as the craft keeps changing.
 */
#include "content/voxel/classic_models.h"
#include "driven_sandbox.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "sandbox/vehicles/aircraft.h"
#include "sandbox/vehicles/car_controller.h"
#include "sandbox/vehicles/helicopter_gun.h"
#include "sandbox/vehicles/nitro.h"
#include "sandbox/vehicles/vehicle_health.h"

namespace rubble {
namespace {

TEST(Helicopter, HoversFiresEachBarrelInTurnAndLevelsOnExit) {
    DrivenSandbox play;
    // A bystander: its engine must not smoke because the player boards something else.
    const Object& passed = play.Park("Coupe", {-12, 0, 0});
    Object& helicopter = play.Board("Helicopter");
    EXPECT_FALSE(passed.Get<CarController>()->engine_smoke->isPlaying());
    play.Drag("VehicleLook", {100, 150}, 0.3f);
    play.Hold(Key::W, 1);
    play.Wait(0.2f);
    const Vec3 hovering = helicopter.position();
    EXPECT_GT(hovering.y, 10);

    const HelicopterShooting& gun = *helicopter.Get<HelicopterShooting>();
    const int bullets = gun.numberOfBullets;
    int changes = 0;
    play.KeyDown(Key::MouseLeft);
    for (int frame = 0; frame < FramesIn(8); ++frame) {
        // Copied before the frame, as the gun moves bulletExit on to the next barrel when it
        // fires.
        const Ref<Object> barrel = gun.bulletExit;
        play.Frames(1);
        changes += barrel != gun.bulletExit;
    }
    // More switches than bullets at the start means that firing went on past the first load.
    EXPECT_GT(changes, bullets);
    EXPECT_EQ(HealthOf(helicopter), 100);
    // Eight seconds of fire must not push the hovering craft away.
    EXPECT_LT(Distance(helicopter.position(), hovering), 0.01f);

    // Read before leaving, because the exit keeps the heading and levels the rest.
    const float heading = helicopter.eulerAngles().y;
    play.Hit(Key::F);
    EXPECT_FALSE(gun.isShooting);
    EXPECT_LT(Angle(helicopter.rotation(), Euler(0, heading, 0)), 0.1f);
    play.Wait(4);
    EXPECT_NEAR(helicopter.position().y, 0.7f, 0.1f);
}

TEST(Helicopter, IsHurtOnlyByAFastCrashIntoAClassicModel) {
    // Ahead lies the bank, behind a bare wall, and a dive meets bare ground.
    struct Case {
        float speed;
        float heading;
        float damage;
        // Degrees of nose down; above 0 the flight also starts at height 20 instead of 4.
        float dive = 0;
    };
    // In order: fast into the bank, slow into the bank, fast into the bare wall, and a fast dive
    // to the ground. Only the first does damage.
    for (const Case& crash : {Case{50, 0, 10}, Case{8, 0, 0}, Case{50, 180, 0}, Case{50, 90, 0, 60}}) {
        DrivenSandbox play({.furnish = [](content::Sandbox& map) {
            Object& site = map.scenery.AddChild("Bank", {0, 0, 30});
            content::AddStandingModel(site, content::Classic::Building, "buildings/bank.vox");
        }});
        play.AddWall({0, 10, -30}, {40, 20, 4});
        Object& helicopter = play.Board("Helicopter");
        helicopter.SetPose({{0, crash.dive > 0 ? 20.0f : 4.0f, 0}, Euler(crash.dive, crash.heading, 0)});
        // The controller scales its speed by the frame time, so dividing by it here gives
        // crash.speed units a second, as the check below confirms.
        helicopter.Get<HelicopterController>()->ChangeSpeed(crash.speed / Clock::kFrameTime);
        play.KeyDown(Key::W);
        play.Frames(2);
        EXPECT_NEAR(SpeedOf(helicopter), crash.speed, 0.01f);
        // The flight is 24 units long at either speed: 0.48 seconds at 50, 3 seconds at 8. A dive
        // of 60 degrees from height 20 needs about 23.1 to reach the ground.
        play.Hold(Key::W, 24 / crash.speed);
        EXPECT_NEAR(100 - HealthOf(helicopter), crash.damage, 0.2f) << crash.speed << " " << crash.heading;
    }
}

TEST(Jet, ItsOwnRocketsSpareItUnlessItFliesIntoTheirBlast) {
    DrivenSandbox play;
    Object& jet = play.Board("Jet", {0, 0, -140});
    jet.Move(kUp * 150.0f);
    // Shoot is never released, so rockets keep leaving during the turns and during the dive.
    play.Press("Shoot");
    for (const Key key : {Key::A, Key::D, Key::S, Key::W}) play.Hold(key, 0.6f);
    EXPECT_EQ(HealthOf(jet), 100);

    jet.SetEulerAngles({50, 0, 0});
    play.KeyDown(Key::W);
    ASSERT_TRUE(play.WaitUntil([&] { return HealthOf(jet) < 100; }, 8));
    // The damage has to come near the ground, where the rockets burst, and not high up at launch.
    EXPECT_LT(jet.position().y, 10);
}

TEST(Jet, NitroFliesStraightAndFasterThenEmptiesAndRefills) {
    DrivenSandbox play;
    Object& jet = play.Board("Jet");
    jet.Move(kUp * 20.0f);
    const auto flownInASecond = [&](Vec2 look = {}) {
        // Three frames let a newly pressed key take effect before the measured second starts.
        play.Frames(3);
        const Vec3 from = jet.position();
        // MoveMouse also runs the frame, so this loop is what lets the second pass.
        for (int frame = 0; frame < FramesIn(1); ++frame) play.MoveMouse(look);
        return jet.position() - from;
    };
    play.KeyDown(Key::D);
    EXPECT_NEAR(flownInASecond().x, 46.7f, 0.5f);
    // A turning jet flies a curve whose ends lie closer together than its path is long, hence the
    // wider tolerance.
    EXPECT_NEAR(Length(flownInASecond({0.2f, 0})), 46.7f, 1);

    play.KeyDown(Key::Shift);
    // Only the part along the nose counts: nitro adds 20 to the 46.7 flown without it.
    EXPECT_NEAR(Dot(flownInASecond(), jet.forward()), 66.7f, 0.5f);
    const JetNitroBoostScript& nitro = *jet.Get<JetNitroBoostScript>();
    // With the second just flown, this makes a little over two seconds of nitro, enough to empty a
    // tank of 2.
    play.Wait(1.05f);
    EXPECT_FALSE(nitro.isNitroOn);
    // Not compared with 0, since refilling may already have begun.
    EXPECT_LT(nitro.cur_nitro_fillAmount, 0.2f);
    play.Wait(2.05f);
    EXPECT_NEAR(nitro.cur_nitro_fillAmount, 2, 0.021f);
}

TEST(Balloon, LosesVoxelsFromItsEnvelopeAndHealthAtItsBasket) {
    DrivenSandbox play;
    Object& balloon = play.Park("HotAirBalloon", {0, 0, 30});
    play.Choose("ak");
    const VoxelObject& envelope = *balloon.GetInChildren<VoxelObject>();
    const int voxels = envelope.data().GetVoxelCount();
    play.AimAt({0, 20, 30});
    play.Fire(0.5f);
    play.Wait(0.5f);
    EXPECT_LT(envelope.data().GetVoxelCount(), voxels);

    // Read after the envelope was shot, so only the hit on the basket counts.
    const float health = balloon.Get<VehicleHealthManager>()->health;
    play.AimAt({2, 1.5f, 27});
    play.Fire();
    play.Wait(0.5f);
    EXPECT_LT(balloon.Get<VehicleHealthManager>()->health, health);
}

TEST(Balloon, CarriesWhoStandsInItAndHangsStillOnceLeft) {
    DrivenSandbox play;
    Object& balloon = play.Park("HotAirBalloon", {0, 0, 7});
    // A walk just long enough to end inside the basket.
    play.Hold(Key::W, 0.45f);
    play.Hit(Key::E);
    play.Wait(3);
    EXPECT_NEAR(balloon.position().y, 19, 1);
    EXPECT_NEAR(play.feet().y, balloon.position().y, 0.5f);
    EXPECT_TRUE(play.CanReach("BalloonStop"));

    play.StandAt({21, 0, 7});
    // Gives the balloon a moment to notice that its passenger is gone before its place is noted.
    play.Wait(0.1f);
    const Vec3 left = balloon.position();
    play.Wait(3);
    EXPECT_LT(Distance(balloon.position(), left), 0.01f);
    EXPECT_FALSE(balloon.Get<airbaloonflightscript>()->fire_sound->isPlaying());
}

}  // namespace
}  // namespace rubble
