/*
 * Gives a creature its aims: in each frame that it is active, it asks the census for what touches
 * its reach among the sides it hunts, and passes on all but itself.
 */
#include "sandbox/creatures/sensing.h"

#include "sandbox/creatures/census.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {

void MobAreaOfCollisionScript::OnStart() { _attack_radius = _main_mob_obj->_attack_radius; }

void MobAreaOfCollisionScript::OnFrame() {
    MobBasicBehavior& creature = *_main_mob_obj;
    isItNextbot = creature.isItNextbot;
    isItEnemy = creature.isItEnemy;
    isItAlly = creature.isItAlly;
    if (!creature._isActive) return;
    Census& census = Census::Of(game());
    for (const Ref<Object>& sensed :
         census.Touching(object().position(), _attack_radius, prey(), creature._attack_aims)) {
        if (sensed != object()) creature.AddAttackAim(*sensed);
    }
}

// The first flag that is set decides, so a nextbot hunts enemies even when it is marked as an
// enemy too.
unsigned MobAreaOfCollisionScript::prey() const {
    if (isItNextbot) return Census::kEnemy | Census::kAlly | Census::kPlayer;
    if (isItEnemy) return Census::kAlly | Census::kNextbot | Census::kPlayer;
    if (isItAlly) return Census::kEnemy | Census::kNextbot;
    return Census::kAnybody;
}

}  // namespace rubble
