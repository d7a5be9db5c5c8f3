// The add-ons that strike a creature's main attack aim: at once when it starts to attack, and then once a period.
#pragma once

#include "engine/scene/component.h"

namespace rubble {

class MobBasicBehavior;
class ParticleSystem;

/// What the melee add-ons share.
class MeleeAttack : public Component {
public:
    Ref<MobBasicBehavior> _mob_basic_beh;
    float _time_between_hits = 1;
    float _time_until_hit = 0;
    /// Becomes the creature's attack force.
    float _damage = 35;

protected:
    void OnStart() override;
    /// Hurts the aim by `_damage` if it is a creature or the player.
    void HurtAim(float damageToBot) const;
};

/// The plain blow, which fells any bot. It is also what removes a creature whose health has run out.
class KnucklesNextbotScript : public MeleeAttack {
private:
    void OnFixedStep() override;
    void OnFrame() override;
};

/// A blow with one of several clips, whose triggers are "0", "1" and so on.
class TitanDrillScript : public MeleeAttack {
public:
    int numOfHitAnimations = 0;

private:
    void OnFixedStep() override;
};

/// Fires rockets.
class ToiletWithRockestEnemyBehavior : public Component {
public:
    Ref<MobBasicBehavior> _mob_basic_beh;
    float _time_between_shots = 1;
    float _time_until_shot = 0;
    /// A template with a body and a `BombForToiletWithRockets`.
    Ref<Object> projectile;
    int speed = 0;
    Ref<Object> bulletExit;
    Ref<ParticleSystem> ShootFire;
    float _damage = 35;
    /// How far above the aim's position it aims.
    float y_move_aim = 0;

    void Shoot();

private:
    void OnFixedStep() override;
};

}  // namespace rubble
