/*
 * Turns contact with the machines' triggers into harm. The blades and the hammer hurt straight
 * from their own trigger, whereas the halves of the press only keep lists, which the press
 * compares every frame while it runs. Press and hammer share `Crush` for whatever is not part of a
 * voxel model.
 */
#include "modes/traps/damage_volumes.h"

#include "engine/physics/collider.h"
#include "sandbox/combat/damage.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/player/player_manager.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/tags.h"
#include "voxel/classic/voxel_object.h"

namespace rubble::traps {
namespace {

constexpr float kBladePower = 100;

// A body part loses the force straight from its health, and anything else goes through `Hurt` with
// double. With a force of 3 a limb loses 3, and a player is dealt 6.
void Crush(Object& victim, Object& source, float force) {
    if (const auto part = victim.Get<PartOfBodyScript>()) {
        part->_body_part_health -= force;
        return;
    }
    const float damage = 2 * force;
    Hurt(victim, source, {.creature = damage, .player = damage, .vehicle = damage, .barrel = damage});
}

}  // namespace

void MixerBladeScript::OnTriggerStay(Collider& other) {
    if (!isBladesActive) return;
    const float damage = damage_from_blade;
    Hurt(other.object(), object(),
         {.bodyPart = Blow{kBladePower, damage}, .nextbot = damage, .player = damage, .vehicle = damage});
}

void PitPressPartScript::OnTriggerEnter(Collider& other) {
    Object& entering = other.object();
    if (entering.HasTag(tags::kGrabbable) || entering.Has<PlayerManager>()) {
        MobsController::Enlist(objects_in_pit, entering);
    }
}

void PitPressPartScript::OnTriggerExit(Collider& other) { MobsController::Delist(objects_in_pit, other.object()); }

void PitPressScript::OnFrame() {
    if (running()) {
        // A copy, since pressing the player may change the list.
        for (const Ref<Object>& victim : std::vector(left_part->objects_in_pit)) {
            // The right half's list is read live, not copied, so a victim delisted during this
            // loop is not pressed again. A reference may have gone empty since it was listed.
            if (victim && MobsController::IsListed(right_part->objects_in_pit, *victim)) Press(*victim);
        }
    }
    PruneDead(left_part->objects_in_pit);
    PruneDead(right_part->objects_in_pit);
}

void PitPressScript::Press(Object& victim) {
    if (const auto model = victim.GetInParents<VoxelObject>()) {
        return model->AddDestruction(force, object().position(), DirectionTo(victim, object()), overrideMax);
    }
    Crush(victim, object(), force);
    // A dead player is taken off both lists, and so is left alone until entering the halves anew.
    if (const auto player = victim.Get<PlayerManager>(); player && player->_health <= 0) {
        MobsController::Delist(left_part->objects_in_pit, victim);
        MobsController::Delist(right_part->objects_in_pit, victim);
    }
}

void tictachammerscript::OnTriggerStay(Collider& other) {
    if (isPunching && !other.object().GetInParents<VoxelObject>()) Crush(other.object(), object(), force);
}

}  // namespace rubble::traps
