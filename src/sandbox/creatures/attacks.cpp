/*
 * Times a creature's blows and shots and deals their harm. Each add-on keeps its own timer, which
 * Strikes advances in fixed steps, while the creature's _is_attacking and _main_attack_aim decide
 * whether and at whom to strike. The aim may be missing at any step, so it is tested before its
 * use.
 */
#include "sandbox/creatures/attacks.h"

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {
namespace {

constexpr float kKnucklesDamageToBots = 1000;

/// One fixed step of the attack cycle. Returns whether to strike.
bool Strikes(float& timer, float period, bool attacking) {
    if (timer > 0) {
        timer -= Clock::kFixedStep;
        return false;
    }
    // The timer is at or just below zero here, and adding the period to it carries the overshoot
    // over: -0.01 with a period of 1 gives 0.99. Zero while idle lets the next attack strike at
    // once.
    timer = attacking ? timer + period : 0;
    return attacking;
}

}  // namespace

void MeleeAttack::OnStart() {
    _mob_basic_beh = Get<MobBasicBehavior>();
    // Read once, so a later change of the attack force does not reach the blows.
    _damage = _mob_basic_beh->_attack_force;
}

void MeleeAttack::HurtAim(float damageToBot) const {
    const Ref<Object> aim = _mob_basic_beh->_main_attack_aim;
    if (aim) Hurt(*aim, object(), {.creature = _damage, .player = _damage, .bot = damageToBot});
}

void KnucklesNextbotScript::OnFixedStep() {
    if (!Strikes(_time_until_hit, _time_between_hits, _mob_basic_beh->_is_attacking)) return;
    _mob_basic_beh->anim->SetTrigger(creature_clips::kHit);
    HurtAim(kKnucklesDamageToBots);
}

void KnucklesNextbotScript::OnFrame() {
    if (_mob_basic_beh->_health <= 0) _mob_basic_beh->Death();
}

void TitanDrillScript::OnFixedStep() {
    // Without an aim no new cycle begins and no clip plays, but a timer that is running still
    // counts down.
    if (_time_until_hit <= 0 && !_mob_basic_beh->_main_attack_aim) return;
    if (!Strikes(_time_until_hit, _time_between_hits, _mob_basic_beh->_is_attacking)) return;
    _mob_basic_beh->anim->SetTrigger(std::to_string(game().random().Int(0, numOfHitAnimations)));
    HurtAim(_damage);
}

void ToiletWithRockestEnemyBehavior::OnFixedStep() {
    if (Strikes(_time_until_shot, _time_between_shots, _mob_basic_beh->_is_attacking)) Shoot();
}

void ToiletWithRockestEnemyBehavior::Shoot() {
    _mob_basic_beh->anim->SetTrigger(creature_clips::kHit);
    // Without an aim the rocket leaves in the direction that the exit already has.
    if (const Ref<Object> aim = _mob_basic_beh->_main_attack_aim)
        bulletExit->LookAt(aim->position() + kUp * y_move_aim);
    Object& rocket = projectile->Copy(bulletExit->position());
    rocket.Get<BombForToiletWithRockets>()->_damage = _damage;
    rocket.Get<Body>()->SetVelocity(bulletExit->forward() * static_cast<float>(speed));
    ShootFire->Play();
}

}  // namespace rubble
