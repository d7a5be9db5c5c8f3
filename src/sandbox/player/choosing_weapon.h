// The player's weapon selector, and the weapon names that rules go by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class MobsController;
class Preferences;

/// A weapon's name is that of its object.
namespace weapon_names {
inline constexpr std::string_view kHammer = "hammer";
inline constexpr std::string_view kRifle = "ak";
inline constexpr std::string_view kTnt = "tnt";
inline constexpr std::string_view kShootingHand = "shooting_hand";
inline constexpr std::string_view kMine = "mine";
inline constexpr std::string_view kNanites = "nanites";
inline constexpr std::string_view kGravityGun = "GravityGun";
inline constexpr std::string_view kBlockBuilder = "builder_mode_weapon";
inline constexpr std::string_view kCarBuilder = "car_builder_mode_weapon";
}  // namespace weapon_names

/// The weapon that a slot last held, as the preferences keep it: before any choice, the hammer or the shooting hand.
std::string LastChoice(const Preferences& prefs, WeaponSlot slot);

/// Where the HUD keeps one of the selector's weapons, as the weapon's entry in the rig says.
struct WeaponPlace {
    Ref<Object> weapon;
    WeaponSlot slot = WeaponSlot::None;
    /// Its ammunition never runs out, so there is nothing to count.
    bool endlessAmmunition = false;
};

/// Keeps one of the player's weapons in hand, shows its icon and counter, and hands it the fire button. It knows
/// them only as `Weapon`s.
class ChoosingWeapon : public Component {
public:
    using List = std::vector<Ref<Object>>;

    /// An icon's name is its weapon's with this after it.
    static constexpr std::string_view kIconSuffix = "_image";

    /// What is taken out when a firearm is empty, and after the launcher's last rocket.
    Ref<Object> basic_weapon;
    Ref<Object> basic_nonweapon;
    std::string cur_Weapon_name{weapon_names::kHammer};
    Ref<Object> cur_Weapon;
    std::string cur_NonWeapon_name{weapon_names::kShootingHand};
    List weapons;
    /// Where each of `weapons` is kept. One that is not listed is in no slot.
    std::vector<WeaponPlace> places;
    List weapons_images;
    List non_weapons_images;
    Ref<MobsController> _mobs_controller;
    Ref<Object> bullets_counter_textObj;
    Ref<Object> nonweapon_bullets_counter_textObj;
    /// The fire button is held.
    bool isHitting = false;

    /// A name that no weapon has puts them all away.
    void Switch_Cur_Weapon(std::string_view name);
    /// Takes out the last choice of slot 1, the weapons, or 2, the tools.
    void Turn_Cur_Weapon_After_GravityWeapon(int slot);
    void ResetWeapons();

    /// The fire button's press and release.
    void Hit_Weapon();
    void StopHitting();
    void Throw_Weapon();
    void Reload();
    /// Fills the magazine of the firearm in hand, whatever the name.
    void FullTheBulletsStorage(std::string_view name);

private:
    void OnStart() override;
    void SetUpWeapon();
    void Remember();
    void ShowCounters(WeaponCounters counters, bool endless) const;
    void FollowUp(const TriggerOutcome& outcome);
    Ref<Object> WeaponNamed(std::string_view name) const;
    WeaponPlace PlaceOf(const Object& weapon) const;
};

}  // namespace rubble
