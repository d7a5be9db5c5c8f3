/*
 * Shows one weapon at a time and keeps the last name for each of two slots in the preferences, so
 * that either can be taken up again. A switch ends any hitting, hides the rest, shows the chosen
 * one, sets it up and then remembers it.
 */
#include "sandbox/weapons/choosing_weapon.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {

// Names not listed here, unknown ones included, count as tools.
WeaponSlot SlotOf(std::string_view weaponName) {
    using namespace weapon_names;
    if (weaponName == kGravityGun || weaponName == kBlockBuilder || weaponName == kCarBuilder) return WeaponSlot::None;
    return weaponName == kRifle || weaponName == kHammer || weaponName == kTnt ? WeaponSlot::Weapon : WeaponSlot::Tool;
}

void ChoosingWeapon::OnStart() {
    // Whatever the slots held before is overwritten by the starting names.
    game().prefs().SetString(keys::kWeaponSlot, cur_Weapon_name);
    game().prefs().SetString(keys::kToolSlot, cur_NonWeapon_name);
}

void ChoosingWeapon::Switch_Cur_Weapon(std::string_view name) {
    // An unknown name hides every weapon but leaves `cur_Weapon` and the stored slots as they
    // were.
    const auto found = std::ranges::find_if(weapons, [&](const Ref<Object>& weapon) { return weapon->name() == name; });
    const Ref<Object> chosen = found == weapons.end() ? nullptr : *found;
    // The release can itself switch, so it comes before anything is put away.
    if (chosen && isHitting) StopHitting();
    for (const Ref<Object>& weapon : weapons) {
        if (weapon != chosen) weapon->SetActive(false);
    }
    if (!chosen) return;

    cur_Weapon = chosen->SetActive(true);
    cur_Weapon_name = chosen->name();
    SetUpWeapon();
    Remember();
}

void ChoosingWeapon::Turn_Cur_Weapon_After_GravityWeapon(int slot) {
    const Preferences& prefs = game().prefs();
    Switch_Cur_Weapon(slot == 1   ? prefs.GetString(keys::kWeaponSlot)
                      : slot == 2 ? prefs.GetString(keys::kToolSlot)
                                  : "");
}

void ChoosingWeapon::Remember() {
    const WeaponSlot slot = SlotOf(cur_Weapon_name);
    // The gravity gun and the builders have no slot, so the names stored before them stay for
    // `Turn_Cur_Weapon_After_GravityWeapon`.
    if (slot == WeaponSlot::None) return;
    const bool isWeapon = slot == WeaponSlot::Weapon;
    game().prefs().SetString(isWeapon ? keys::kWeaponSlot : keys::kToolSlot, cur_Weapon_name);
    const std::string iconName = cur_Weapon_name + std::string(kIconSuffix);
    // Only the icons of this slot change; the other slot keeps its own.
    for (const Ref<Object>& icon : isWeapon ? weapons_images : non_weapons_images) {
        icon->SetActive(icon->name() == iconName);
    }
}

// JOIN dispatch
void ChoosingWeapon::SetUpWeapon() {}
void ChoosingWeapon::ResetWeapons() { FallBackTo(basic_weapon); }
// `Switch_Cur_Weapon` reads this to tell whether a release is owed.
void ChoosingWeapon::Hit_Weapon() { isHitting = true; }
void ChoosingWeapon::StopHitting() { isHitting = false; }
void ChoosingWeapon::Throw_Weapon() {}
void ChoosingWeapon::Reload() {}
void ChoosingWeapon::FullTheBulletsStorage(std::string_view) {}

}  // namespace rubble
