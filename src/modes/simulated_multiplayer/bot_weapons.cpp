/*
 * Shows one weapon out of a list and passes trigger pulls and releases on to it. Each of these
 * returns an outcome, which may send the bot back to its base weapon or wake the world.
 */
#include "modes/simulated_multiplayer/bot_weapons.h"

#include "engine/game.h"
#include "sandbox/world/mobs_controller.h"
#include "sandbox/world/weapon.h"

namespace rubble::simulated_multiplayer {

void SteveBotWeaponController::Switch_Cur_Weapon(int index) {
    for (int each = 0; each < std::ssize(weapons); ++each) {
        weapons[each]->SetActive(each == index);
        if (each == index) cur_Weapon = weapons[each];
    }
}

void SteveBotWeaponController::Switch_To_Random_Weapon() {
    // The upper bound is exclusive, so the size itself is never drawn.
    Switch_Cur_Weapon(game().random().Int(0, static_cast<int>(weapons.size())));
}

void SteveBotWeaponController::Hit_Weapon() {
    if (const Ref<Weapon> weapon = cur_Weapon ? cur_Weapon->Get<Weapon>() : nullptr) Settle(weapon->PullTrigger());
}

void SteveBotWeaponController::StopHitting() {
    if (const Ref<Weapon> weapon = cur_Weapon ? cur_Weapon->Get<Weapon>() : nullptr) Settle(weapon->ReleaseTrigger());
}

void SteveBotWeaponController::Settle(const TriggerOutcome& outcome) {
    // The outcome is a finished record, so changing weapons here does not affect the check below.
    if (outcome.outOfBullets || outcome.outOfRockets) Switch_Cur_Weapon(base_weapon_index);
    if (outcome.wakesWorld) _mobs_controller->TurnOnSmthActive();
}

}  // namespace rubble::simulated_multiplayer
