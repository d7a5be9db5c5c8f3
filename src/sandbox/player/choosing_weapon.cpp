#include "sandbox/player/choosing_weapon.h"

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/services/preference_keys.h"
#include "sandbox/weapons/balloons.h"
#include "sandbox/weapons/gravity_gun.h"
#include "sandbox/weapons/laser.h"
#include "sandbox/weapons/melee.h"
#include "sandbox/weapons/portals.h"
#include "sandbox/weapons/rocket_boosters.h"
#include "sandbox/weapons/stinger.h"
#include "sandbox/weapons/syringe.h"
#include "sandbox/weapons/trigger.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble {
namespace {

template <class... Kinds>
bool HasAny(const Object& weapon) {
    return (weapon.Has<Kinds>() || ...);
}

/// Firearms whose ammunition never runs out.
bool IsUncounted(std::string_view name) {
    using namespace weapon_names;
    return name == kShootingHand || name == kMine || name == kNanites;
}

void PutAway(Object& weapon) {
    weapon.SetActive(false);
    if (const auto gravityGun = weapon.Get<GravityGun>()) {
        gravityGun->TurnOffGravity();
        gravityGun->Put();
        gravityGun->DeleteTemplateOfProp();
    }
}

}  // namespace

WeaponSlot SlotOf(std::string_view weaponName) {
    using namespace weapon_names;
    if (weaponName == kGravityGun || weaponName == kBlockBuilder || weaponName == kCarBuilder) return WeaponSlot::None;
    return weaponName == kRifle || weaponName == kHammer || weaponName == kTnt ? WeaponSlot::Weapon : WeaponSlot::Tool;
}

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
    game().prefs().SetString(keys::kWeaponSlot, cur_Weapon_name);
    game().prefs().SetString(keys::kToolSlot, cur_NonWeapon_name);
}

void ChoosingWeapon::Switch_Cur_Weapon(std::string_view name) {
    const Ref<Object> chosen = WeaponNamed(name);
    // The release can itself switch, so it comes before anything is put away.
    if (chosen && isHitting) StopHitting();
    for (const Ref<Object>& weapon : weapons) {
        if (weapon != chosen) PutAway(*weapon);
    }
    if (!chosen) return;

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
    const WeaponSlot slot = SlotOf(cur_Weapon_name);
    if (slot == WeaponSlot::None) return;
    const bool isWeapon = slot == WeaponSlot::Weapon;
    game().prefs().SetString(isWeapon ? keys::kWeaponSlot : keys::kToolSlot, cur_Weapon_name);
    const std::string iconName = cur_Weapon_name + std::string(kIconSuffix);
    for (const Ref<Object>& icon : isWeapon ? weapons_images : non_weapons_images) {
        icon->SetActive(icon->name() == iconName);
    }
}

void ChoosingWeapon::SetUpWeapon() {
    const Object& weapon = *cur_Weapon;
    Object& weaponCounter = *bullets_counter_textObj;
    Object& toolCounter = *nonweapon_bullets_counter_textObj;
    if (const auto firearm = weapon.Get<ShootBehaviour>()) {
        firearm->TurnOnWeapon();
        // The counter still shows the firearm that was in hand before.
        firearm->ShowCount();
        IsUncounted(weapon.name()) ? toolCounter.SetActive(false) : weaponCounter.SetActive(true);
    } else if (const auto gravityGun = weapon.Get<GravityGun>()) {
        gravityGun->TurnOnGravity();
        toolCounter.SetActive(false);
    } else if (HasAny<Demo_Weapon, WeaponPortalGun, LasergunWeapon, syringer_script, RocketBoosterSpawner,
                      BaloonSpawner>(weapon)) {
        weaponCounter.SetActive(false);
        toolCounter.SetActive(false);
    } else if (const auto launcher = weapon.Get<StingerWeaponScript>()) {
        launcher->TurnOnWeapon();
        weaponCounter.SetActive(false);
        toolCounter.SetActive(true);
    }
}

void ChoosingWeapon::ResetWeapons() {
    for (const Ref<Object>& weapon : weapons) {
        if (const auto gravityGun = weapon->Get<GravityGun>()) gravityGun->SetNullObjForSpawn();
    }
    Switch_Cur_Weapon(basic_weapon->name());
    FullTheBulletsStorage(basic_weapon->name());
}

void ChoosingWeapon::Hit_Weapon() {
    isHitting = true;
    FollowUp(PressTrigger(*cur_Weapon));
}

void ChoosingWeapon::StopHitting() {
    isHitting = false;
    FollowUp(ReleaseTrigger(*cur_Weapon));
}

void ChoosingWeapon::FollowUp(const TriggerOutcome& outcome) {
    if (outcome.wakesWorld) _mobs_controller->TurnOnSmthActive();
    if (outcome.outOfBullets) Switch_Cur_Weapon(basic_weapon->name());
    if (outcome.outOfRockets) Switch_Cur_Weapon(basic_nonweapon->name());
}

void ChoosingWeapon::Throw_Weapon() {
    const Ref<Object> hammer = WeaponNamed(weapon_names::kHammer);
    if (const auto thrown = hammer ? hammer->Get<Demo_Weapon>() : nullptr) thrown->Throw_Weapon();
}

void ChoosingWeapon::Reload() {
    if (const auto firearm = cur_Weapon->Get<ShootBehaviour>()) firearm->StartReloading();
}

void ChoosingWeapon::FullTheBulletsStorage(std::string_view) {
    if (const auto firearm = cur_Weapon->Get<ShootBehaviour>()) firearm->Refill();
}

Ref<Object> ChoosingWeapon::WeaponNamed(std::string_view name) const {
    const auto found = std::ranges::find(weapons, name, &Object::name);
    return found == weapons.end() ? nullptr : *found;
}

}  // namespace rubble
