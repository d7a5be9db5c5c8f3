/*
 * Runs the explosives, which share a countdown and `Detonate` and differ in what else `Explode`
 * does. A countdown, a contact, lost health or a neighbouring bomb can lead to `Explode`.
 * Explosions can set each other off, so a `Demo_Bomb` leaves the registry before it reaches its
 * neighbours, while barrels and rockets use a flag to explode only once.
 */
#include "sandbox/combat/bombs.h"

#include <utility>

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/damage.h"
#include "sandbox/combat/mine.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/passing_effects.h"

namespace rubble {

void Charge::OnStart() {
    // Barrels and rockets inherit this, so they too go off by time unless the flag is set.
    if (!isItTriggerExploded) Run(CountDown());
}

void Charge::Detonate() const {
    PlayAndLeaveBehind(particle);
    CutAround(object(), radius, {force, overrideMax});
}

Routine Charge::CountDown() {
    co_await Seconds(triggerDelay);
    Explode();
}

void Demo_Bomb::Explode() {
    if (bombsphereScript) bombsphereScript->Boom();
    Detonate();
    onExplode.Raise();
    SetOffNeighbours();
}

void Demo_Bomb::OnContactEnter(const Contact&) {
    if (isItTriggerExploded) Explode();
}

void Demo_Bomb::SetOffNeighbours() const {
    const Ref<MobsController> registry = game().Find<MobsController>();
    if (!registry) return;
    MobsController::List& listed = registry->buildings;
    // Leaving the list first is what ends a chain. If A and B are in reach of each other, A leaves
    // and sets off B, and B then walks a list without A; otherwise they would call each other
    // without end.
    MobsController::Delist(listed, object());
    // Each explosion takes its bomb off the list, so the walk is over a copy.
    for (const Ref<Object>& other : MobsController::List(listed)) {
        const Ref<Demo_Bomb> bomb = other ? other->Get<Demo_Bomb>() : nullptr;
        // A bomb exactly `radius` away is spared.
        if (!bomb || Distance(other->position(), object().position()) >= radius) continue;
        if (const Ref<MineScript> mine = other->Get<MineScript>()) {
            mine->ExplodeRightNow();
        } else if (MobsController::IsListed(listed, *other)) {
            bomb->Explode();
        }
    }
    PruneDead(listed);
}

void BlowUp(Object& bomb) {
    // Removal waits for the end of the frame, so the components can still be fetched below.
    bomb.Destroy();
    if (const Ref<Demo_Bomb> charge = bomb.Get<Demo_Bomb>()) charge->Explode();
    SetOffExplosive(bomb);
}

void barrel::Damage(float amount) {
    bomb_health -= amount;
    // From a health of 75, a hit of 50 leaves 25 and a second one brings it to -25, which explodes
    // it. Exactly 0 is enough.
    if (bomb_health <= 0) Explode();
}

void barrel::Explode() {
    // Removal waits for the end of the frame, so a second hit can still arrive.
    if (std::exchange(isExploded, true)) return;
    Detonate();
    SetOffExplosive(object());
    // No barrel amount is given, so this blast does not damage other barrels.
    HurtAround(object(), radius,
               {.bodyPart = Blow{_explosion_force, _damage},
                .nextbot = _damage,
                .playerDirectly = _damage,
                .vehicle = _damage});
    object().Destroy();
}

void barrel::OnContactEnter(const Contact& contact) {
    if (KnockOf(contact) > MinImpulsToExplode) Explode();
}

void BombForToiletWithRockets::Explode() {
    if (std::exchange(exploded_, true)) return;
    Detonate();
    for (const Ref<Collider>& collider : CollidersAround(object(), radius)) {
        if (!collider) continue;
        Push(collider->object());
        if (const Ref<RocketBlastTarget> target = collider->Get<RocketBlastTarget>()) target->HitByRocketBlast(_damage);
    }
    object().Destroy();
}

void BombForToiletWithRockets::OnContactEnter(const Contact& contact) {
    // `Explode` has its own guard, but a second contact must not hurt its object either.
    if (exploded_ || !contact.object) return;
    Hurt(*contact.object, object(), {.creature = _damage, .player = _damage, .vehicle = _damage, .bot = _damage});
    SetOffExplosive(object());
    Explode();
}

void BombForToiletWithRockets::Push(const Object& other) const {
    const Ref<Body> body = other.GetInParents<Body>();
    const Vec3 direction = DirectionTo(other, object());
    // What lies on the rocket's own position has no direction, and no distance to divide by.
    if (!body || other.IsWithin(object()) || direction == Vec3()) return;
    // The direction has length 1, so the push falls with distance: a `force` of 100 gives an
    // impulse of 50 at distance 2 and 25 at distance 4.
    body->AddForce(direction * force / Distance(other.position(), object().position()), ForceMode::Impulse);
}

}  // namespace rubble
