/*
 * Carries a fighter from its first target to its death. A new target makes it walk or, if that is
 * close enough already, get ready to attack; the fight then calls Move and Attack on its fixed
 * steps. Attack only starts the animation: the damage comes from the clip's event, directly for
 * melee and through a projectile for ranged. A death is told to the fight first, then to the
 * fighters aiming at the victim, then to those queued behind her, and the last two groups choose
 * targets anew.
 */
#include "modes/merge_fight/fighter.h"

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "modes/merge_fight/dragging.h"
#include "modes/merge_fight/effects.h"
#include "modes/merge_fight/fight.h"
#include "modes/merge_fight/shop.h"
#include "modes/merge_fight/tags.h"

namespace rubble::merge_fight {
namespace {

/// A target this little beyond the approach distance is not worth walking to.
constexpr float kApproachSlack = 0.1f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kPrepareSeconds = 0.5f;

constexpr float kChestHeight = 0.2f;
constexpr float kPopUpHeight = 0.25f;
constexpr float kMoneyPerDamage = 130;
constexpr float kThrowForce = 3000;
constexpr Color kFlashColor{0.3f, 0.3f, 0.3f, 0.3f};
constexpr float kFlashSeconds = 0.1f;

Vec3 ChestOf(const NewSingleCharacter& fighter) { return fighter.object().position() + kUp * kChestHeight; }

void SetEmission(const Object& tree, Color emission) {
    for (const auto& renderer : tree.GetAllInChildren<MeshRenderer>()) renderer->emission = emission;
}

}  // namespace

void NewSingleCharacter::OnCreate() {
    animator_ = object().GetInChildren<Animator>();
    fight_ = game().Find<NewFightController>();
    money_ = game().Find<MoneyController>();

    object().SetTag(TagManager::GetTag(IsEnemy ? TagType::EnemyCharacter : TagType::Character));
    if (IsEnemy) {
        Get<SingleDragableCharacter>()->RemoveNow();
        Get<Outline>()->RemoveNow();
    }

    healthBar_ = object().GetInChildren<Slider>();
    healthBar_->SetRange(0, Health);
    healthBar_->SetValue(Health);
    healthBar_->object().SetActive(false);

    SetRagdoll(false);
    Get<CharacterController>()->onTouch.Add(*this, &NewSingleCharacter::OnTouch);
    object().GetInChildren<AttackAnimationEvent>()->OnAttack.Add(*this, &NewSingleCharacter::OnAttackAnimationEvent);
    animator_->SetLayerWeight("Ranged", IsRanged);
    animator_->SetBool("IsRanged", IsRanged);
}

void NewSingleCharacter::SetRagdoll(bool on) {
    animator_->SetEnabled(!on);
    for (const auto& body : object().GetAllInChildren<Body>()) body->SetKinematic(!on);
    for (const auto& collider : object().GetAllInChildren<Collider>()) {
        // The fighter's own object is passed over, so its character controller keeps its state;
        // Die switches that off separately.
        if (&collider->object() != &object()) collider->SetEnabled(on);
    }
}

void NewSingleCharacter::PrepareForFight() {
    Random& random = game().random();
    animator_->SetFloat("Speed", random.Float(0.5f, 1.25f));
    animator_->SetFloat("AttackSpeed", IsRanged ? 2 : 1);
    animator_->SetFloat("Random", static_cast<float>(random.Int(0, 3)) / 2);
}

void NewSingleCharacter::Dance() {
    if (dead_) return;
    animator_->SetBool("IsWalking", false);
    animator_->SetBool("Dance", true);
    animator_->SetLayerWeight("Ranged", 0);
}

// Walking

void NewSingleCharacter::SetAttackTarget(Ref<NewSingleCharacter> target) {
    target_ = target;
    if (!target) return;
    SetMoveTarget(target->object());
    // The death of an earlier target still makes it choose again, but once for each is enough.
    target->OnDeath.Remove(*this);
    target->OnDeath.Add(*this, [](NewSingleCharacter& self) { self.fight_->UpdateTargetFor(self); });
}

void NewSingleCharacter::SetMoveTarget(Object& point) {
    // A dead fighter can still be called by the death of its old target. Stopping here keeps its
    // health bar hidden.
    if (dead_) return;
    healthBar_->object().SetActive(true);
    approachPoint_ = point;
    // The slack applies here but not in Move. With an approach distance of 0.2, a target at 0.25
    // counts as reached, while one at 0.35 is walked to until it is within 0.2.
    reachedTarget_ = DistanceToApproachPoint() <= approachDistance + kApproachSlack;
    if (reachedTarget_) {
        PrepareAttack();
        _nextInQueue = nullptr;
    } else {
        SetWalking(true);
        // Those queued behind this fighter lose their place in line once it walks off, and have to
        // choose again.
        onContinueQueue.Raise();
    }
    TurnTo(point);
}

float NewSingleCharacter::DistanceToApproachPoint() const {
    return Distance(object().position(), approachPoint_->position());
}

void NewSingleCharacter::SetWalking(bool walking) {
    walking_ = walking;
    animator_->SetBool("IsWalking", walking);
}

void NewSingleCharacter::StopWalking() {
    SetWalking(false);
    PrepareAttack();
}

void NewSingleCharacter::TurnTo(const Object& point) {
    Object& model = animator_->object();
    game().tweens().Kill(model);
    game().tweens().LookAt(model, WithY(point.position(), object().position().y), kTurnSeconds);
}

void NewSingleCharacter::Move() {
    if (!walking_ || dead_ || !approachPoint_) return;
    if (DistanceToApproachPoint() <= approachDistance) {
        StopWalking();
        reachedTarget_ = true;
        return;
    }
    const Vec3 position = object().position();
    Get<CharacterController>()->Move(MoveTowards(position, approachPoint_->position(), Speed * game().deltaTime()) -
                                     position);
}

// Queueing

void NewSingleCharacter::OnTouch(const RayHit& touch) {
    if (HasArrived() || !touch.object->HasTag(TagManager::GetTag(TagType::Character))) return;
    const auto girl = touch.object->Get<NewSingleCharacter>();
    // An enemy does not queue. Bumping into a girl makes it measure the distance to its present
    // target again.
    if (IsEnemy) return SetAttackTarget(target_);
    if (!girl->HasArrived()) return;
    _nextInQueue = girl;
    girl->onContinueQueue.SubscribeToFirst(*this, &NewSingleCharacter::LeaveQueue);
    // She attacks from here although her own reachedTarget_ stays false: she counts as arrived
    // only through the link to the girl ahead.
    StopWalking();
}

// Follows the line forward until it meets someone who has reached a target. With C behind B behind
// A, C has arrived if A has. The cap of ten links also ends the loop should the links form a
// circle.
bool NewSingleCharacter::HasArrived() const {
    const NewSingleCharacter* fighter = this;
    for (int links = 0; fighter && links <= MAX_QUEUE_DEPTH; ++links, fighter = fighter->_nextInQueue.get()) {
        if (fighter->reachedTarget_) return true;
    }
    return false;
}

void NewSingleCharacter::LeaveQueue() {
    _nextInQueue = nullptr;
    fight_->UpdateTargetFor(*this);
    // If she has started walking, SetMoveTarget has already released those behind her and this
    // repeats nothing. It matters when her new target is within reach or when there is none.
    onContinueQueue.Raise();
}

// Attacking

void NewSingleCharacter::PrepareAttack() {
    animator_->SetTrigger("Prepare");
    preparing_ = true;
    After(kPrepareSeconds, [this] { preparing_ = false; });
}

void NewSingleCharacter::Attack() {
    if (dead_ || walking_ || preparing_ || coolingDown_ || !target_ || target_->dead_) return;
    TurnTo(target_->object());
    animator_->SetTrigger("Attack");
    Run(CoolDown());
}

Routine NewSingleCharacter::CoolDown() {
    coolingDown_ = true;
    co_await Seconds(attackCooldown);
    coolingDown_ = false;
}

void NewSingleCharacter::OnAttackAnimationEvent() {
    // The target may have changed between the trigger and this moment of the clip, and a fighter
    // already walking to the next one must not hit it from afar.
    if (!target_ || walking_) return;
    if (!IsRanged) return DealDamage();
    const auto shot = projectile->Copy(projectileStart->position()).Get<Projectile>();
    shot->Initialize(target_, projectileSpeed);
    shot->OnHit.Add(*this, &NewSingleCharacter::DealDamage);
}

void NewSingleCharacter::DealDamage() {
    // A killing hit gives this fighter its next target before it returns.
    const Ref<NewSingleCharacter> victim = target_;
    if (!victim || victim->dead_) return;
    victim->TakeDamage(DamageAmount, *this);
    ParticlesManager::Instance->MakePopParticles(IsRanged ? ChestOf(*victim) : ParticleTransform->position(),
                                                 GirlLevel);
}

void NewSingleCharacter::TakeDamage(float amount, const NewSingleCharacter& attacker) {
    const Vec3 position = object().position();
    if (IsEnemy) {
        // Adding 0.5 before the cast rounds to the nearest whole number: 0.25 damage gives 32.5
        // and pays 33. The full hit is paid for, even where less health was left.
        const int pay = static_cast<int>(amount * kMoneyPerDamage + 0.5f);
        money_->AddMoney(pay);
        MoneyEffectManager::Instance->MakeMoneyEffect(position + kUp * kPopUpHeight, pay);
    }
    Health = std::max(Health - amount, 0.0f);
    healthBar_->SetValue(Health);
    if (Health > 0) {
        animator_->SetTrigger("Damage");
    } else {
        // A turn still running would go on rotating the fallen model. The ragdoll has to be on
        // before the push, since kinematic bodies ignore forces.
        game().tweens().Kill(animator_->object());
        SetRagdoll(true);
        Hips->AddForce(Normalized(position - attacker.object().position() + kUp) * kThrowForce);
        Die();
    }
    fight_->DamageTaken(*this);
    Run(Flash());
}

void NewSingleCharacter::Die() {
    Get<CharacterController>()->SetEnabled(false);
    healthBar_->object().SetActive(false);
    // Has to be set before the calls below: the fight counts survivors by it, and fighters
    // choosing a new target would otherwise pick this one again.
    dead_ = true;
    fight_->CharacterDied(*this);
    OnDeath.Raise();
    onContinueQueue.Raise();
}

void NewSingleCharacter::Withdraw() {
    if (dead_) return;
    Die();
    // Her Health is untouched, but the sum leaves out the dead, so her side's bar drops by what
    // she had left.
    fight_->DamageTaken(*this);
}

Routine NewSingleCharacter::Flash() {
    if (std::exchange(flashing_, true)) co_return;
    SetEmission(object(), kFlashColor);
    co_await Seconds(kFlashSeconds);
    SetEmission(object(), kBlack);
    flashing_ = false;
}

// Projectiles

void Projectile::Initialize(Ref<NewSingleCharacter> target, float speed) {
    target_ = target;
    speed_ = speed;
}

void Projectile::OnStart() { Get<Body>()->SetAngularVelocity(game().random().OnUnitSphere() * spinSpeed); }

void Projectile::OnFixedStep() {
    // A projectile without a target is destroyed too, so Initialize has to be called before its
    // first step.
    if (!target_ || target_->IsDead()) return object().Destroy();
    object().SetPosition(MoveTowards(object().position(), ChestOf(*target_), speed_ * game().deltaTime()));
}

void Projectile::OnTriggerEnter(Collider& other) {
    // Touching anything but the target does nothing, so other fighters on the way use up no shot.
    if (!target_ || &other.object() != &target_->object()) return;
    OnHit.Raise();
    object().Destroy();
}

}  // namespace rubble::merge_fight
