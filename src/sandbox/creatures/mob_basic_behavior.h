// What every creature of the sandbox is: a side, health, and the will to chase whatever that side hunts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/world/victim.h"

namespace rubble {

class Animator;
class MobsController;
class NavAgent;

/// The kinds that can combine into hybrids.
enum class CreatureType { Unspecified, Parasite, Kangaroo, Giraffe, Zebra, Pig };

std::string_view NameOf(CreatureType type);

/// The parameters of a creature's animator.
namespace creature_clips {
inline constexpr const char* kRun = "run";
inline constexpr const char* kWalk = "walk";
inline constexpr const char* kHit = "hit";
inline constexpr const char* kTransformation = "Transformation";
inline constexpr const char* kDamage = "Damage";
}  // namespace creature_clips

/// Picks a target, chases it and says when it is in reach. It deals no damage, which is for the add-ons of
/// `attacks.h`, and it does not die by itself: whoever hurts a creature just lowers its `_health`.
///
/// Its object also carries a `Body`, which is kinematic while the creature walks.
class MobBasicBehavior : public Component, public Victim {
public:
    /// Whatever it meets while it is faster than this kills it.
    static constexpr float kDeadlySpeed = 45;
    static constexpr float kFarAway = 1000000;

    CreatureType creatureType = CreatureType::Unspecified;
    Ref<MobsController> _mobs_controller_obj;
    Ref<Object> _player;
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    bool _isActive = false;
    /// Keeps it idle, whatever the world does.
    bool _isStop = false;
    float _shortestDistance = kFarAway;
    /// What it chases.
    Ref<Object> _follow_aim;
    /// What the add-ons strike: the nearest of `_attack_aims`.
    Ref<Object> _main_attack_aim;
    /// Everything that it has sensed since it woke, however far away that is by now.
    std::vector<Ref<Object>> _attack_aims;
    float _attack_radius = 15;
    bool _is_attacking = false;
    float _attack_force = 0;
    float _health = 0;
    float _speed = 0;
    /// It also attacks what it finds no way to.
    bool _isItDistanceShootingMob = false;
    // Its side, tested in this order. Without one it is neutral.
    bool isItNextbot = false;
    bool isItEnemy = false;
    bool isItAlly = false;
    /// Held by the gravity gun or by a balloon.
    bool isGrabbedWithGravityGun = false;
    bool isBalooned = false;
    bool isVirused = false;
    LayerMask layer_mask_forgroundCheck;
    /// It climbs out of craters, and falls when its floor is gone.
    bool isItSceneWithDestructGround = false;
    /// Set for the length of such a fall.
    bool shouldDieWhenContactGround = false;
    float time_of_last_fall = 0;
    /// How long the agent has had a path without a break.
    float agent_hasPath_time = 0;

    /// Raised by `Death`, while the creature is still whole.
    Event<> onDeath;

    /// Takes it out of the registry and destroys it.
    void Death();
    /// Drops every target.
    void StopBehaviorInViruseChange();
    /// Wakes it, and the world with it.
    virtual void Hitted() { WakeWorld(); }
    void WakeWorld();
    /// Leaves it to gravity and to pushes, until it comes down on the ground again.
    void LoseFooting();
    void SetBalooned(bool turn) { isBalooned = turn; }

    /// Unless it has that aim already.
    void AddAttackAim(Object& aim);

    /// Whatever hurts it just lowers its `_health`.
    bool TakesHarm(HarmKind kind) const override;
    void TakeHarm(HarmKind, const Object&, Blow blow) override { _health -= blow.damage; }

    /// Whether something other than ground lies on the line of sight.
    bool CheckIsAimVisible(const Object& creature, const Object& target) const;
    /// Whether the floor behind, below and ahead of it is too far down to stand on. No floor at all is not.
    bool CheckIsFloorFarAway();

protected:
    void Needs(References& needs) const override {
        needs("_mobs_controller_obj", _mobs_controller_obj)("_player", _player)("agent", agent)("anim", anim);
    }
    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;

    // The steps of a frame that a special creature may change.
    virtual bool IsIdle() const { return !_isActive || _isStop; }
    virtual bool Spares(const Object& aim) const;
    virtual void SearchRegistry();
    /// Whether it shows its run, given that the agent has a path or not; unset to leave the clip as it is.
    virtual std::optional<bool> RunsInChase(bool hasPath) const;

    /// Follows the nearest entry of a registry list, or the player, if that is nearer than the best so far.
    void ConsiderList(const std::vector<Ref<Object>>& list);
    void ConsiderPlayer();
    void ShowRunning(bool running);
    float DistanceTo(const Object& other) const { return Distance(object().position(), other.position()); }

private:
    enum class Touch { Trigger, Solid };

    /// It listens to the registry from the moment that it is made, so that a stop in the very frame of its placing
    /// reaches it too.
    void OnEnable() final;
    void OnDestroy() final;
    /// The registry's `StopAllMobs`.
    void StopWithTheWorld();
    void OnLateFrame() final;
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnContactEnter(const Contact& contact) final;
    void OnContactStay(const Contact& contact) final;

    void ChooseAmongAttackAims();
    bool FollowsFriend() const;
    void StandStill();
    void Chase();
    void HeadForAim();
    void AttackFromAfar();

    void Meet(const Object& other, Touch touch);
    void RestOn(const Object& other);
    void Land();
    float impactSpeed() const;
    bool IsAirborne() const;
    void StandUp();
    Routine DieOfImpact();

    // On destructible ground; see climbing.cpp.
    void AddOwnLink();
    void ChaseOverCraters();
    void ChaseAlongPath(float rise);
    void ChaseWithoutPath(float rise);
    void SeekAsNextbot();
    void StretchLink();
    void Climb();
    void StopClimbing();
    bool FallIfUnsupported();

    /// As the last frame ended: a contact is reported only after it has stopped the body.
    float lastSpeed_ = 0;
};

}  // namespace rubble
