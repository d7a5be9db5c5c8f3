/*
 * Runs a giant monster on a clock that rises while its eyes fire and falls while they rest. Each
 * physics step moves the clock through Heat or Cool, which flip isLaserActive at either end, and
 * Fire then aims and shoots the eyes that are left. Once both eyes are gone the step leads to Die
 * instead, and after a delay the spawner places the next monster before this one is removed.
 */
#include "modes/big_mob/monster.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "modes/big_mob/body_part.h"
#include "modes/big_mob/cars.h"
#include "modes/big_mob/eye_laser.h"
#include "sandbox/player/player_manager.h"

namespace rubble::big_mob {
namespace {

// The laser's clock, for each physics step.
constexpr float kHeating = 0.02f;
// Half the heating rate: from 10 the clock takes about 1000 steps to fall to 0, against 500 to
// rise, and the roar comes after some 490 of them.
constexpr float kCooling = 0.01f;
/// What the clock has fallen to when the monster roars.
constexpr float kRoarMark = 5.1f;
/// From the eyes, where the player's object is, to a little above the middle.
constexpr float kAimHeight = PlayerManager::kHeight / 2 + 0.7f - PlayerManager::kEyeHeight;
constexpr float kDyingSeconds = 7;

}  // namespace

void BigMobSpawnManagerScript::SpawnNewMob() {
    // The index starts at -1, so the first call gives 0; after the last template the remainder
    // leads back to 0.
    index_of_curMob = (index_of_curMob + 1) % static_cast<int>(bigMobs_toSpawn.size());
    activeBigMob = bigMobs_toSpawn[index_of_curMob]->Copy(object().position(), Euler(0, 180, 0));
    activeBigMob->Get<BubbaPlayerEyesFollower>()->SetEnabled(true);
    activeBigMob->SetActive(true);
}

void BubbaPlayerEyesFollower::OnStart() { body_parts = object().GetAllInChildren<BubbaPartOfBodyScript>(); }

void BubbaPlayerEyesFollower::OnFixedStep() {
    if (!leftEye && !rightEye) return Die();
    isLaserActive ? Heat() : Cool();
    if (isLaserActive) Fire();
}

void BubbaPlayerEyesFollower::Heat() {
    isRoaring = false;
    // A new monster's clock stands at 11, past the default limit of 10, so its first step goes on
    // below and switches the eyes off.
    if (TimeOfLaserWorking < max_working_time) {
        TimeOfLaserWorking += kHeating;
        return;
    }
    isLaserActive = false;
    for (const Ref<EyeLaserScript>& eye : eyes()) eye->StopRaying();
}

void BubbaPlayerEyesFollower::Cool() {
    if (TimeOfLaserWorking > 0) {
        TimeOfLaserWorking -= kCooling;
        if (TimeOfLaserWorking <= kRoarMark && !std::exchange(isRoaring, true)) roar->Play();
        return;
    }
    isLaserActive = true;
    for (const Ref<EyeLaserScript>& eye : eyes()) eye->StartRaying();
}

void BubbaPlayerEyesFollower::Fire() {
    const Vec3 target = _player->position() + kUp * kAimHeight;
    follower_position = Lerp(follower_position, target, Clock::kFixedStep * follow_speed);
    for (const Ref<EyeLaserScript>& eye : eyes()) {
        eye->object().LookAt(follower_position);
        eye->ShootTheRay();
    }
}

void BubbaPlayerEyesFollower::Die() {
    if (std::exchange(isMobAlreadyDied, true)) return;
    roar->Stop();
    isLaserActive = false;
    // Parts may have been destroyed since OnStart listed them, and must be off the list before the
    // loop dereferences it.
    PruneDead(body_parts);
    for (const Ref<BubbaPartOfBodyScript>& part : body_parts) part->DeactiveVoxModel();
    After(kDyingSeconds, &BubbaPlayerEyesFollower::DeleteDiedMob);
}

void BubbaPlayerEyesFollower::DeleteDiedMob() {
    game().Find<BigMobSpawnManagerScript>()->SpawnNewMob();
    object().Destroy();
    game().Find<SpawnedCarsManager>()->SpawnNewSetOfCars();
}

std::vector<Ref<EyeLaserScript>> BubbaPlayerEyesFollower::eyes() const {
    std::vector<Ref<EyeLaserScript>> lasers;
    for (const Ref<Object>& eye : {leftEye, rightEye}) {
        if (eye) lasers.push_back(eye->Get<EyeLaserScript>());
    }
    return lasers;
}

}  // namespace rubble::big_mob
