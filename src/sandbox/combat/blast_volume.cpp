/*
 * Keeps lists of what is inside the trigger, so that the blast itself needs no search. `Track`
 * files each arrival under the first kind that fits and removes it on exit by the same choice.
 * `Boom` then hurts the lists one after another, each with an amount for its own kind only.
 */
#include "sandbox/combat/blast_volume.h"

#include "engine/physics/collider.h"
#include "sandbox/combat/damage.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {

void BombSphereScript::Boom() {
    // The list is a copy, because what is hurt may blow up in turn.
    const auto hurtAll = [this](List victims, const Harm& harm) {
        for (const Ref<Object>& victim : victims) {
            // An earlier victim's own explosion may have destroyed this one, which leaves an empty
            // reference.
            if (victim) Hurt(*victim, object(), harm);
        }
    };
    hurtAll(bodyParts, {.bodyPart = Blow{_explosion_force, _damage}});
    hurtAll(nextbotsBodies, {.nextbot = _damage});
    hurtAll(vehicles, {.vehicle = _damage});
    hurtAll(boats, {.boat = _damage});
    hurtAll(steve_bots, {.bot = _damage});
    if (isPlayerNear && isItBomb) hurtAll({Player}, {.player = _damage});
}

void BombSphereScript::Track(const Collider& other, bool inside) {
    Object& visitor = other.object();
    if (isItBomb && visitor.Has<PlayerManager>()) {
        isPlayerNear = inside;
        Player = inside ? Ref(visitor) : nullptr;
    } else if (List* const list = ListFor(visitor)) {
        inside ? MobsController::Enlist(*list, visitor) : MobsController::Delist(*list, visitor);
    } else if (inside) {
        // Only a barrel amount is given, so `Hurt` does nothing to a visitor that is not a barrel.
        Hurt(visitor, object(), {.barrel = _damage});
    }
}

// The order of the tests decides where an object goes if it fits several kinds: one that takes
// body-part harm is never listed as a vehicle.
BombSphereScript::List* BombSphereScript::ListFor(const Object& other) {
    if (VictimOf(other, HarmKind::BodyPart)) return &bodyParts;
    if (other.Has<NextbotScript>()) return &nextbotsBodies;
    if (VictimOf(other, HarmKind::Vehicle)) return &vehicles;
    const auto isHarmed = [&](HarmAmount amount) {
        // Boats and bots are kinds that modes enter. Until one does, there is no kind to test for
        // and the list stays empty.
        const std::optional<HarmKind> kind = HarmKindOf(amount);
        return kind && VictimOf(other, *kind);
    };
    if (isHarmed(&Harm::boat)) return &boats;
    if (isHarmed(&Harm::bot)) return &steve_bots;
    return nullptr;
}

void SetBlastDamage(const Object& projectile, float damage) {
    if (const auto blast = projectile.GetInChildren<BombSphereScript>(Search::Everything)) blast->_damage = damage;
}

}  // namespace rubble
