// The fighters of both sides, and what they throw.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "modes/merge_fight/reactive.h"

namespace rubble {
class Animator;
class Body;
class Slider;
struct RayHit;
}  // namespace rubble

namespace rubble::merge_fight {

class MoneyController;
class NewFightController;

/// Sits on a fighter's model, where its attack clip calls it at the moment of the hit.
class AttackAnimationEvent : public Component {
public:
    Event<> OnAttack;

    void AttackEvent() { OnAttack.Raise(); }
};

/// Walks up to its target and attacks until one of them falls. A girl who bumps into one that has arrived queues up
/// behind her and attacks from there.
///
/// Its own object has a character controller and no other collider; all bodies and colliders below it are its ragdoll.
class NewSingleCharacter : public Component {
public:
    Sprite Icon;
    /// Of the smoke that she appears in.
    Color SpawnColor;
    /// Where a melee hit shows.
    Ref<Object> ParticleTransform;
    Ref<Body> Hips;
    float Speed = 1;
    float Health = 1;
    float DamageAmount = 1;
    int GirlLevel = 0;
    bool IsEnemy = false;
    bool IsRanged = false;
    Ref<Object> projectile;
    Ref<Object> projectileStart;
    float projectileSpeed = 1;
    /// From centre to centre.
    float approachDistance = 0.2f;
    float attackCooldown = 1;

    Event<> OnDeath;

    bool IsDead() const { return dead_; }

    void PrepareForFight();
    void SetAttackTarget(Ref<NewSingleCharacter> target);
    // For every fixed step of a fight.
    void Move();
    void Attack();
    void Dance();
    /// Leaves the fight as if dead, without falling: for a girl who is merged away.
    void Withdraw();

private:
    static constexpr int MAX_QUEUE_DEPTH = 10;

    void Needs(References& needs) const override {
        needs("ParticleTransform", ParticleTransform)("Hips", Hips);
        if (IsRanged) needs("projectile", projectile)("projectileStart", projectileStart);
    }

    void OnCreate() override;
    void SetRagdoll(bool on);

    void SetMoveTarget(Object& point);
    void SetWalking(bool walking);
    void StopWalking();
    void TurnTo(const Object& point);
    float DistanceToApproachPoint() const;

    void OnTouch(const RayHit& touch);
    bool HasArrived() const;
    void LeaveQueue();

    void PrepareAttack();
    Routine CoolDown();
    void OnAttackAnimationEvent();
    void DealDamage();
    void TakeDamage(float amount, const NewSingleCharacter& attacker);
    void Die();
    Routine Flash();

    Ref<Animator> animator_;
    Ref<Slider> healthBar_;
    Ref<NewFightController> fight_;
    Ref<MoneyController> money_;

    Ref<NewSingleCharacter> target_;
    Ref<Object> approachPoint_;
    bool walking_ = false;
    bool preparing_ = false;
    bool coolingDown_ = false;
    bool flashing_ = false;
    bool reachedTarget_ = false;
    bool dead_ = false;

    Ref<NewSingleCharacter> _nextInQueue;
    EventStream onContinueQueue;
};

/// Homes in on one fighter, and vanishes if that one dies first.
class Projectile : public Component {
public:
    /// In radians a second.
    float spinSpeed = 1;
    Event<> OnHit;

    void Initialize(Ref<NewSingleCharacter> target, float speed);

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<NewSingleCharacter> target_;
    float speed_ = 0;
};

}  // namespace rubble::merge_fight
