/*
 * Plays whole fights against the monster: the rhythm of its beams, the loss of its parts, its
 * death and the arrival of the next one. Some tests wear parts down or destroy the eyes directly
 * to reach a state quickly, while the long ones ram the legs or shoot the eyes as a player would.
 * Objects that may vanish during a test are held as Ref, which turns empty when they are
 * destroyed, whereas play.monster() is asked again to get the current monster. Times are mostly
 * counted from the loading of the scene.
 */
#include "modes/big_mob/monster.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "modes/big_mob/eye_laser.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/vehicles/vehicle_driving.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/mobs_controller.h"
#include "support/played_arena.h"
#include "voxel/classic/voxel_object.h"

namespace rubble::big_mob {
namespace {

// Listens to the hum of one beam, so it needs a monster that still has an EyeLaserScript.
bool IsFiring(PlayedArena& play) { return play.monster().GetInChildren<EyeLaserScript>()->hum->isPlaying(); }

// Waits up to 25 seconds from the call, but returns the time since the scene loaded. On a timeout
// it records a failure and still returns the time reached.
float TimeWhen(PlayedArena& play, const std::function<bool()>& condition) {
    EXPECT_TRUE(play.WaitUntil(condition, 25));
    return play.game().clock().timeSinceSceneLoad();
}

// A quick way to kill the monster: losing both eyes is enough to bring on the next one.
void Blind(PlayedArena& play) {
    const auto follower = play.monster().Get<BubbaPlayerEyesFollower>();
    follower->leftEye->Destroy();
    follower->rightEye->Destroy();
}

TEST(Monster, RoarsThenFiresForTenSecondsAndRestsForTwenty) {
    PlayedArena play;
    PlayerManager& player = *play.player().Get<PlayerManager>();
    const Ref<AudioSource> roar = play.monster().Get<BubbaPlayerEyesFollower>()->roar;
    EXPECT_NEAR(TimeWhen(play, [&] { return roar->isPlaying(); }), 11.8f, 0.2f);
    EXPECT_NEAR(TimeWhen(play, [&] { return IsFiring(play); }), 22, 0.2f);

    // The aim sets out from the monster's feet, and takes a while to arrive.
    play.Wait(2);
    // About 24 seconds in, the beams have been on for two seconds and have not reached the player
    // yet.
    EXPECT_EQ(player._health, PlayerManager::kFullHealth);
    EXPECT_TRUE(play.WaitUntil([&] { return player._health < PlayerManager::kFullHealth; }, 4));
    // Comes after the damage check, for the rest of the test measures only when the beams stop and
    // start.
    player.SetIsInCreativeMode(true);

    EXPECT_NEAR(TimeWhen(play, [&] { return !IsFiring(play); }), 32, 0.2f);
    EXPECT_NEAR(TimeWhen(play, [&] { return IsFiring(play); }), 52, 0.3f);
}

TEST(Monster, OneEyeCutsACarAndDrainsItsHealth) {
    PlayedArena play;
    Object& car = play.Board("Plough");
    const VoxelObject& bodywork = *car.GetInChildren<VoxelObject>();
    const int voxels = bodywork.data().GetVoxelCount();
    // With one eye left, the loss measured below comes from a single beam: 17 in two seconds, or
    // 8.5 a second.
    play.monster().Get<BubbaPlayerEyesFollower>()->leftEye->Destroy();
    // A reference to the live field, so the condition below sees each change. The value before the
    // measured two seconds has to be copied for the same reason.
    const float& health = car.Get<VehicleHealthManager>()->health;
    // The measurement starts only once the beam has clearly hit. The 30 seconds include the wait
    // of about 22 before the first beams.
    ASSERT_TRUE(play.WaitUntil([&] { return health < 95; }, 30));

    const float before = health;
    play.Wait(2);
    EXPECT_NEAR(before - health, 17, 0.4f);
    EXPECT_LT(bodywork.data().GetVoxelCount(), voxels);
}

TEST(Monster, APartFallsBelowAFifthAndTakesWhatHangsOnIt) {
    PlayedArena play;
    // Just above the limit of a fifth, where the arm must still hold; the next call takes it to
    // 0.2, where it falls.
    play.WearDown("ArmL", 0.215f);
    EXPECT_TRUE(play.part("ArmL").CheckIsThisModelActive());
    play.WearDown("ArmL", 0.2f);
    // The fist was not worn down at all; it goes because it hangs on the arm.
    for (const char* name : {"ArmL", "FistL"}) EXPECT_TRUE(play.part(name).isDestroyed) << name;
    for (const char* name : {"Torso", "ArmR", "LegL"}) EXPECT_FALSE(play.part(name).isDestroyed) << name;

    // Held by Ref because the fallen piece is removed in the end: it is still there and lower
    // after 4.8 seconds, and gone after 10.2.
    const Ref<Object> fist = play.part("FistL").Get<VoxelObject>()->meshObject();
    const float height = fist->Get<Body>()->centerOfMass().y;
    play.Wait(4.8f);
    EXPECT_LT(fist->Get<Body>()->centerOfMass().y, height - 3);
    play.Wait(5.4f);
    EXPECT_FALSE(fist);
}

TEST(Monster, StandsOnOneLegAndDiesWithTheSecond) {
    PlayedArena play;
    // Before the eyes have moved below their meshes.
    play.WearDown("LegL", 0.2f);
    EXPECT_TRUE(play.part("EyeR").CheckIsThereActiveBaseObjsLeft());
    play.WearDown("LegR", 0.2f);
    for (const auto& part : play.monster().GetAllInChildren<BubbaPartOfBodyScript>()) {
        EXPECT_TRUE(part->isDestroyed) << part->object().name();
        // One body for each part means that the monster has come apart into pieces that move on
        // their own.
        EXPECT_EQ(part->object().GetAllInChildren<Body>().size(), 1u);
    }
    const Ref<Object> first = play.monster();
    EXPECT_TRUE(play.WaitUntil([&] { return !first; }, 17.5f));
    EXPECT_EQ(play.monster().name(), "Brineback(Clone)");
}

/// Gets into the first car of the set that is fit to ram with, or returns none.
Ref<Object> BoardAFitCar(PlayedArena& play) {
    // A car with exactly 50 health is passed over, since the comparison is strict.
    constexpr float kFit = 50;
    for (const Ref<Object>& car : play.cars().CurSetOfCars->children()) {
        if (car->Get<VehicleHealthManager>()->health > kFit) return play.Board(car->name());
    }
    return nullptr;
}

TEST(Monster, CarsDrivenAtItsLegsBringItDownInAFewMinutes) {
    constexpr float kMinutes = 3;
    constexpr float kRunUp = -95;
    PlayedArena play;
    const Ref<Object> first = play.monster();
    const Ref<BubbaPartOfBodyScript> legs[] = {play.part("LegL"), play.part("LegR")};
    const auto playing = [&] { return play.game().clock().timeSinceSceneLoad() < kMinutes * 60; };
    Ref<Object> car;
    int rams = 0;
    for (const Ref<BubbaPartOfBodyScript>& leg : legs) {
        // The beams wreck a car or two on the way.
        while (leg && !leg->isDestroyed && playing()) {
            // Looks for another car when the last one was destroyed or the player is no longer in
            // one. If none is fit, the test ends with the number of rams so far.
            if (!car || !play.player().Get<VehicleDriving>()->isInCar) car = BoardAFitCar(play);
            ASSERT_TRUE(car) << "after " << rams << " rams";
            // The start has the same x as the foot, so the run is a straight line along z from
            // -95.
            const Vec3 foot = Flat(leg->object().position()), start{foot.x, 0, kRunUp};
            play.DriveAt(
                start, [&] { return !car || Distance(Flat(car->position()), start) < 10; }, 25);
            // Ends 3 units past the foot, or after 10 seconds. The car and the leg are tested
            // before they are used because either can be destroyed during the drive.
            play.DriveAt(
                foot, [&] { return !car || !leg || leg->isDestroyed || car->position().z > foot.z + 3; }, 10);
            ++rams;
        }
    }
    EXPECT_TRUE(playing()) << rams << " rams";
    EXPECT_TRUE(play.WaitUntil([&] { return !first; }, 20));
    EXPECT_EQ(play.monster().name(), "Brineback(Clone)");
}

TEST(Monster, ShotInTheEyesFromAllAroundItGoesBlindAndDies) {
    constexpr float kBurst = 2, kReload = 1.5f, kRange = 60, kMinutes = 3;
    constexpr int kSpots = 7;
    PlayedArena play;
    const Ref<Object> first = play.monster();
    // The player would dodge its beams between bursts.
    play.player().Get<PlayerManager>()->SetIsInCreativeMode(true);
    play.Choose(weapon_names::kRifle);
    for (const char* name : {"EyeL", "EyeR"}) {
        const Ref<BubbaPartOfBodyScript> eye = play.part(name);
        // From one spot to the next along an arc in front of it, for the shots go through the holes that they make.
        for (int burst = 0; eye && !eye->isDestroyed && play.game().clock().timeSinceSceneLoad() < kMinutes * 60;
             ++burst) {
            // Seven spots, 10 degrees apart: burst 0 is at -30, burst 1 at -20, burst 6 at 30, and
            // burst 7 starts again at -30.
            const float heading = -30 + 60.0f * static_cast<float>(burst % kSpots) / (kSpots - 1);
            play.ShootAt(Euler(0, heading, 0) * -kForward * kRange, eye->object(), kBurst);
            play.Wait(kReload);
        }
        // An empty Ref counts as success too, as the eye's object can be gone by then.
        EXPECT_TRUE(!eye || eye->isDestroyed) << name << " at " << play.LivingShare(name);
    }
    EXPECT_TRUE(play.WaitUntil([&] { return !first; }, 20));
}

TEST(Monster, TheNextComesWithNewCarsAndTheDrivenOneStays) {
    PlayedArena play;
    const Ref<Object> car = play.Board("Tusker"), spare = play.cars().CurSetOfCars->Find("Auger");
    play.LineUp(*car, 90);
    for (const char* next : {"Brineback(Clone)", "Slagjaw(Clone)"}) {
        Blind(play);
        // Brackets the change: the old monster is still there at 6.9 seconds after the blinding,
        // and the next one has come by 7.2.
        play.Wait(6.9f);
        EXPECT_NE(play.monster().name(), next);
        play.Wait(0.3f);
        EXPECT_EQ(play.monster().name(), next);
    }
    EXPECT_FALSE(spare);
    // The very same object, not a new car of that name. With four vehicles listed in the end, the
    // kept car takes the place of its counterpart instead of adding a fifth.
    EXPECT_EQ(play.cars().CurSetOfCars->Find("Tusker"), car);
    EXPECT_LT(car->position().x, -100);
    EXPECT_TRUE(play.player().Get<VehicleDriving>()->isInCar);
    const MobsController::List& listed = play.game().Find<MobsController>()->vehicles;
    EXPECT_EQ(listed.size(), 4u);
    for (const Ref<Object>& entry : listed) EXPECT_TRUE(entry);
}

}  // namespace
}  // namespace rubble::big_mob
