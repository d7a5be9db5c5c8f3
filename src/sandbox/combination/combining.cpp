/*
 * Turns a creature that touches a partner of a fitting kind into a hybrid of the two.
 * CollisionTrigger reports a rigid body, SimpleCombinatorialBehavior checks the two kinds and
 * raises its flag, and the transformation then runs as a coroutine on the parasite's own object,
 * which it destroys in its last step. The host may disappear during a wait, so it is held by a Ref
 * that is tested before use, and what the hybrid needs of it is copied at the start.
 */
#include "sandbox/combination/combining.h"

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/container.h"
#include "sandbox/combination/entety_factory.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

// When each step of the transformation begins, in seconds from its start.
constexpr float kDiveAt = 0.6f;
// The dive starts at 0.6 and takes 0.8, so the model is hidden halfway through it. The dive ends
// at 1.4, before the effect appears at 1.6.
constexpr float kVanishAt = 1;
constexpr float kEffectAt = 1.6f;
constexpr float kHostGoesAt = 2.1f;
constexpr float kHatchAt = 3.3f;
constexpr float kDoneAt = 3.43f;

constexpr float kTurnTime = 0.2f;
constexpr float kDiveTime = 0.8f;
constexpr float kDivingSize = 0.2f;
constexpr float kHatchingSize = 0.1f;
constexpr float kSwollenSize = 1.1f;
constexpr float kSwellTime = 0.3f;
constexpr float kSettleTime = 0.1f;

/// Gives a host back what it was, when its parasite dies before it has done away with it.
void SetFree(MobBasicBehavior& host, CreatureType kind) {
    host.creatureType = kind;
    host._isStop = false;
    host.SetEnabled(true);
    // One that has been lifted meanwhile takes to its feet when it lands.
    if (host.Get<Body>()->kinematic()) host.agent->SetEnabled(true);
}

}  // namespace

CollisionData::CollisionData(Body& body) : transform(body.object()), rigidbody(body) {}

void CollisionTrigger::OnContactEnter(const Contact& contact) {
    // A collider without a rigid body raises nothing, as CollisionData needs one.
    if (_typeDetecting != TypeDetecting::TriggerOnly && contact.body) OnDetection.Raise(CollisionData(*contact.body));
}

void CollisionTrigger::OnTriggerEnter(Collider& other) {
    if (_typeDetecting != TypeDetecting::CollisionOnly && other.body()) OnDetection.Raise(CollisionData(*other.body()));
}

void SimpleCombinatorialBehavior::OnInject(Container& container) { Construct(container.Resolve<CombinationService>()); }

void SimpleCombinatorialBehavior::OnEnable() {
    _collisionTrigger->OnDetection.Add(*this, &SimpleCombinatorialBehavior::OnColliding);
}

void SimpleCombinatorialBehavior::OnDisable() {
    if (_collisionTrigger) _collisionTrigger->OnDetection.Remove(*this);
}

void SimpleCombinatorialBehavior::OnColliding(const CollisionData& met) {
    const auto other = met.transform->Get<MobBasicBehavior>();
    if (other && CanCombine(*other)) Combine(*other);
}

bool SimpleCombinatorialBehavior::CanCombine(const MobBasicBehavior& other) const {
    // The flag is never cleared, so after its first combination a creature refuses all others. It
    // also refuses while no service has been injected.
    return !_isTransformation && _combinator && _combinator->ExistsCombination(_body->creatureType, other.creatureType);
}

void SimpleCombinatorialBehavior::Combine(MobBasicBehavior& other) {
    _isTransformation = true;
    _transformation->StartTransformation(other, _combinator->Combine(_body->creatureType, other.creatureType));
}

void SimpleCombinatorialTransformation::OnInject(Container& container) {
    Construct(container.Resolve<EntetyFactory>());
}

void SimpleCombinatorialTransformation::StartTransformation(MobBasicBehavior& other, const HybridData& hybrid) {
    Run(Transform(other, hybrid));
}

// Both parameters are taken by value because the coroutine outlives the call, and references to
// the caller's arguments could dangle after the first wait.
Routine SimpleCombinatorialTransformation::Transform(Ref<MobBasicBehavior> host, HybridData hybrid) {
    // Every wait is measured from the start, so that their rounding to frames does not add up.
    const auto until = [this, start = game().time()](float moment) { return Seconds(start + moment - game().time()); };
    const Heritage heritage{host->object().position(), host->object().eulerAngles().y, host->_mobs_controller_obj,
                            host->_player};
    Seize(*host);

    co_await until(kDiveAt);
    // If the host is gone already, the dive goes to where it stood at the start.
    game().tweens().Move(object(), host ? host->object().position() : heritage.position, kDiveTime);
    game().tweens().Scale(object(), object().localScale() * kDivingSize, kDiveTime);

    co_await until(kVanishAt);
    _model->SetActive(false);
    if (host) host->anim->SetTrigger(creature_clips::kTransformation);

    co_await until(kEffectAt);
    ShowEffect();

    co_await until(kHostGoesAt);
    if (host) host->object().Destroy();

    co_await until(kHatchAt);
    const Ref<MobBasicBehavior> hatched = Hatch(hybrid, heritage);

    co_await until(kDoneAt);
    if (hatched) hatched->agent->SetEnabled(true);
    if (_currentTransformationEffect) _currentTransformationEffect->Destroy();
    object().Destroy();
}

void SimpleCombinatorialTransformation::Seize(MobBasicBehavior& host) {
    MobsController::Delist(host._mobs_controller_obj->enemies, object());
    // The host's kind is bound here, before the next line overwrites it, so that SetFree can give
    // it back. In the reverse order it would restore Unspecified.
    Get<MobBasicBehavior>()->onDeath.Add(host, SetFree, host.creatureType);
    host.creatureType = CreatureType::Unspecified;
    host._isStop = true;
    host.anim->SetBool(creature_clips::kRun, false);
    for (MobBasicBehavior* creature : {&host, &*Get<MobBasicBehavior>()}) {
        creature->SetEnabled(false);
        creature->agent->SetEnabled(false);
        // The add-ons stay enabled, and would fight on until one of the two was dead.
        creature->_is_attacking = false;
    }
    _animator->SetTrigger(creature_clips::kTransformation);
    game().tweens().LookAt(object(), host.object().position(), kTurnTime);
}

void SimpleCombinatorialTransformation::ShowEffect() {
    Object& effect = _transformationEffect->Copy().SetParent(object()).SetLocalPosition({});
    _currentTransformationEffect = effect.SetLocalScale(1.0f / effect.localScale());
}

// The hybrid appears where the dive ended, upright and with the host's heading, and joins the
// enemies of the host's registry. Its agent stays off for 0.13 s, from the hatching at 3.3 until
// the last step of Transform at 3.43.
MobBasicBehavior& SimpleCombinatorialTransformation::Hatch(const HybridData& hybrid, const Heritage& heritage) {
    MobBasicBehavior& creature = _entetyFactory->Create(*hybrid.Prefab, object().position(), {});
    creature.agent->SetEnabled(false);
    creature._mobs_controller_obj = heritage.registry;
    creature._player = heritage.player;
    MobsController::Enlist(heritage.registry->enemies, creature.object());

    Object& body = creature.object();
    // Read before the shrinking, as both tweens aim at multiples of the full size. A creature of
    // scale 2 starts at 0.2, swells to 2.2 in 0.3 s and settles at 2 after another 0.1 s, by when
    // the parasite is gone.
    const Vec3 size = body.localScale();
    body.SetEulerAngles({0, heritage.heading, 0}).SetLocalScale(size * kHatchingSize);
    Tweens& tweens = game().tweens();
    tweens.Scale(body, size * kSwollenSize, kSwellTime).Then(tweens.Scale(body, size, kSettleTime));
    return creature;
}

}  // namespace rubble
