/*
 * Applies blows to the player's health and hands out what pickups give. Harm arrives through
 * `TakeHarm`, which passes the ordinary kind to `Hitted` and takes the rest straight off
 * `_health`. A bonus either fills the jetpack's gauge or goes to the weapon chooser.
 */
#include "sandbox/player/player_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/ui/picture.h"
#include "sandbox/player/choosing_weapon.h"

namespace rubble {

void PlayerManager::Hitted(float damage) {
    if (!object().active() || isPlayerInCreativeMode) return;
    // With 30 health left, a blow of 30 is heard and one of 31 is not.
    if (damage <= _health) hitted_sound->Play();
    HittedOnBoat(damage);
}

void PlayerManager::TakeHarm(HarmKind kind, const Object&, Blow blow) {
    if (kind == HarmKind::Player) return Hitted(blow.damage);
    // This may leave the health negative until `OnFrame` lifts it: 10 less 25 is -15, then 0.
    _health -= blow.damage;
}

void PlayerManager::FacedBonus(const std::string& bonus_name) {
    using namespace BonusesNames;
    if (bonus_name == jetpack_name) {
        jetpack_radial_image->object().SetActive(true);
        jetpack_radial_image->SetFillAmount(1);
    } else if (bonus_name == tnt_name || bonus_name == ak_name) {
        _choosing_weapons_script->Switch_Cur_Weapon(bonus_name);
        _choosing_weapons_script->FullTheBulletsStorage(bonus_name);
    } else if (bonus_name == rocket_booster_name || bonus_name == boxing_gloves_name ||
               bonus_name == shooting_hand_name || bonus_name == stinger_name) {
        _choosing_weapons_script->Switch_Cur_Weapon(bonus_name);
    }
}

void PlayerManager::SetTimeTo1() { game().clock().timeScale = 1; }

}  // namespace rubble
