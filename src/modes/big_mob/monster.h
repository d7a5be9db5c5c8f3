// The life of the arena's giant monster: it is placed, fires its eyes by turns, dies with them and is replaced.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rubble {
class AudioSource;
}

namespace rubble::big_mob {

class BubbaPartOfBodyScript;
class EyeLaserScript;

/// Places the monsters of its list one after the other, each turned half round.
class BigMobSpawnManagerScript : public Component {
public:
    /// Templates whose follower is disabled. There must be at least one.
    std::vector<Ref<Object>> bigMobs_toSpawn;

    void SpawnNewMob();
    Ref<Object> monster() const { return activeBigMob; }

private:
    void OnStart() override { SpawnNewMob(); }

    Ref<Object> activeBigMob;
    int index_of_curMob = -1;
};

/// On a monster's root. Its eyes fire at a point that trails the player, then rest for twice as long, with a roar
/// half-way through the rest. When the last eye is gone it falls apart.
class BubbaPlayerEyesFollower : public Component {
public:
    Ref<Object> _player;
    /// The share of its distance from the player that the aim covers in a second, at its first pace.
    float follow_speed = 1;
    /// Each has an `EyeLaserScript`.
    Ref<Object> leftEye;
    Ref<Object> rightEye;
    float max_working_time = 10;
    Ref<AudioSource> roar;
    std::vector<Ref<BubbaPartOfBodyScript>> body_parts;

private:
    void OnStart() override;
    void OnFixedStep() override;
    void Heat();
    void Cool();
    void Fire();
    void Die();
    void DeleteDiedMob();
    std::vector<Ref<EyeLaserScript>> eyes() const;

    Vec3 follower_position;
    // It arrives overheated, which gives the player a first rest.
    bool isLaserActive = true;
    float TimeOfLaserWorking = 11;
    bool isRoaring = false;
    bool isMobAlreadyDied = false;
};

}  // namespace rubble::big_mob
