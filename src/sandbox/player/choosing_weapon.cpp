/*
 * Keeps one of the listed weapons in hand and passes the fire button, reloading and refilling on
 * to its `Weapon`. Every change of weapon goes through `Switch_Cur_Weapon`, which puts the others
 * away, takes out the chosen one, sets the counters and remembers the choice for its slot. What
 * the trigger reports goes to `FollowUp`, which may switch again, so a press or a release can end
 * with another weapon in hand.
 */
#include "sandbox/player/choosing_weapon.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

void PutAway(Object& weapon) {
    weapon.SetActive(false);
    if (const Ref<Weapon> kind = weapon.Get<Weapon>()) kind->PutAway();
}

}  // namespace

std::string LastChoice(const Preferences& prefs, WeaponSlot slot) {
    using namespace weapon_names;
    switch (slot) {
        case WeaponSlot::Weapon: return prefs.GetString(keys::kWeaponSlot, kHammer);
        case WeaponSlot::Tool: return prefs.GetString(keys::kToolSlot, kShootingHand);
        case WeaponSlot::None: break;
    }
    return "";
}

void ChoosingWeapon::OnStart() {
    // Replaces what an earlier session stored, so `LastChoice` starts from the two names set on
    // this component.
    game().prefs().SetString(keys::kWeaponSlot, cur_Weapon_name);
    game().prefs().SetString(keys::kToolSlot, cur_NonWeapon_name);
}

void ChoosingWeapon::Switch_Cur_Weapon(std::string_view name) {
    const Ref<Object> chosen = WeaponNamed(name);
    // The release can itself switch, so it comes before anything is put away.
    if (chosen && isHitting) StopHitting();
    for (const Ref<Object>& weapon : weapons) {
        // All the others are put away, not just the last one held, so the result does not depend
        // on which were active before.
        if (weapon != chosen) PutAway(*weapon);
    }
    // For an unknown name everything is away by now, but `cur_Weapon`, its name and the stored
    // choices stay as they were.
    if (!chosen) return;

    // Set before the two calls below, as both work on `cur_Weapon`.
    cur_Weapon = chosen->SetActive(true);
    cur_Weapon_name = chosen->name();
    SetUpWeapon();
    Remember();
}

void ChoosingWeapon::Turn_Cur_Weapon_After_GravityWeapon(int slot) {
    Switch_Cur_Weapon(LastChoice(game().prefs(), slot == 1   ? WeaponSlot::Weapon
                                                 : slot == 2 ? WeaponSlot::Tool
                                                             : WeaponSlot::None));
}

void ChoosingWeapon::Remember() {
    const WeaponSlot slot = PlaceOf(*cur_Weapon).slot;
    // A weapon in no slot leaves the stored choice and the icons alone, so its user can go back to
    // what the slot held.
    if (slot == WeaponSlot::None) return;
    const bool isWeapon = slot == WeaponSlot::Weapon;
    game().prefs().SetString(isWeapon ? keys::kWeaponSlot : keys::kToolSlot, cur_Weapon_name);
    const std::string iconName = cur_Weapon_name + std::string(kIconSuffix);
    for (const Ref<Object>& icon : isWeapon ? weapons_images : non_weapons_images) {
        // Taking out "ak" lights "ak_image" and darkens the rest of that slot's icons. The other
        // slot's icons are not touched.
        icon->SetActive(icon->name() == iconName);
    }
}

void ChoosingWeapon::SetUpWeapon() {
    const Ref<Weapon> weapon = cur_Weapon->Get<Weapon>();
    if (!weapon) return;
    weapon->TakeOut();
    ShowCounters(weapon->Counters(), PlaceOf(*cur_Weapon).endlessAmmunition);
}

void ChoosingWeapon::ShowCounters(WeaponCounters counters, bool endless) const {
    Object& weaponCounter = *bullets_counter_textObj;
    Object& toolCounter = *nonweapon_bullets_counter_textObj;
    // Ammunition that never runs out is not counted: the tool slot's counter hides, the weapon slot's stays as it was.
    if (counters == WeaponCounters::Rounds && endless) counters = WeaponCounters::NoRockets;
    switch (counters) {
        case WeaponCounters::Kept: break;
        case WeaponCounters::Hidden:
            weaponCounter.SetActive(false);
            toolCounter.SetActive(false);
            break;
        case WeaponCounters::Rounds: weaponCounter.SetActive(true); break;
        case WeaponCounters::NoRockets: toolCounter.SetActive(false); break;
        case WeaponCounters::Rockets:
            weaponCounter.SetActive(false);
            toolCounter.SetActive(true);
            break;
    }
}

void ChoosingWeapon::ResetWeapons() {
    for (const Ref<Object>& weapon : weapons) {
        if (const Ref<Weapon> kind = weapon->Get<Weapon>()) kind->Restart();
    }
    // Follows the restarts, so the basic weapon is taken out in its fresh state, and precedes the
    // refill, which goes to whatever is in hand. The basic weapon has to be among `weapons`, since
    // it is looked up by name.
    Switch_Cur_Weapon(basic_weapon->name());
    FullTheBulletsStorage(basic_weapon->name());
}

void ChoosingWeapon::Hit_Weapon() {
    // Set before the trigger is pulled: if that shot empties the weapon, the switch in `FollowUp`
    // sees the flag and releases the trigger first.
    isHitting = true;
    if (const Ref<Weapon> weapon = cur_Weapon->Get<Weapon>()) FollowUp(weapon->PullTrigger());
}

void ChoosingWeapon::StopHitting() {
    // Cleared before the release is passed on. The release may lead to a switch, and a switch that
    // still saw the flag would call this method again.
    isHitting = false;
    if (const Ref<Weapon> weapon = cur_Weapon->Get<Weapon>()) FollowUp(weapon->ReleaseTrigger());
}

void ChoosingWeapon::FollowUp(const TriggerOutcome& outcome) {
    if (outcome.wakesWorld) _mobs_controller->TurnOnSmthActive();
    if (outcome.outOfBullets) Switch_Cur_Weapon(basic_weapon->name());
    // Should both be reported, this switch comes last and the basic tool stays in hand.
    if (outcome.outOfRockets) Switch_Cur_Weapon(basic_nonweapon->name());
}

void ChoosingWeapon::Throw_Weapon() {
    // It is the hammer that gets thrown, whatever is in hand. Without one, nothing happens.
    const Ref<Object> hammer = WeaponNamed(weapon_names::kHammer);
    if (const Ref<Weapon> thrown = hammer ? hammer->Get<Weapon>() : nullptr) thrown->Throw();
}

void ChoosingWeapon::Reload() {
    if (const Ref<Weapon> weapon = cur_Weapon->Get<Weapon>()) weapon->StartReloading();
}

void ChoosingWeapon::FullTheBulletsStorage(std::string_view) {
    if (const Ref<Weapon> weapon = cur_Weapon->Get<Weapon>()) weapon->Refill();
}

Ref<Object> ChoosingWeapon::WeaponNamed(std::string_view name) const {
    // Of two weapons with the same name, the first in the list is taken.
    const auto found = std::ranges::find(weapons, name, &Object::name);
    return found == weapons.end() ? nullptr : *found;
}

WeaponPlace ChoosingWeapon::PlaceOf(const Object& weapon) const {
    const auto found = std::ranges::find_if(places, [&](const WeaponPlace& place) { return place.weapon == weapon; });
    // The default place has no slot and counts its ammunition.
    return found == places.end() ? WeaponPlace() : *found;
}

}  // namespace rubble
