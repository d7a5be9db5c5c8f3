// How a weapon gets into the player's hands and onto the HUD.
//
//     Object& rifle = AddWeapon(sandbox, {.name = "ak", .caption = "Rifle", .iconModel = "weapons/rifle.vox",
//                                         .slot = WeaponSlot::Weapon});
//     ShootBehaviour& firearm = BuildRifle(rifle);
//     firearm.bullets_counter = sandbox.controls.weaponCounter;
//     WithHand(sandbox, firearm);
//     ShowWithWeapon(sandbox, "ak", *sandbox.controls.reload);
//
// A weapon is drawn at its size in the world, where the player is 4 tall and a rifle about 2.2 long, with its grip on
// the origin and pointing along +z. The views pose the weapon's own object, so its clips move its children:
// all that is seen of it is in the child "Model".
#pragma once

#include <string>
#include <string_view>

#include "content/sandbox/sandbox.h"
#include "engine/anim/clip.h"
#include "engine/render/photo.h"
#include "sandbox/world/weapon.h"

namespace rubble::content {

/// How a weapon lies, measured from the right hand.
struct Grip {
    Vec3 offset;
    Vec3 angles;
    float scale = 1;
};

struct WeaponEntry {
    /// Rules know some weapons by their names; see `weapon_names`.
    std::string_view name;
    /// On its card in the weapon or tool list. Without one it is not listed.
    std::string caption;
    /// The slot that remembers it. Its card is in the weapon list for the weapon slot and in the tool list otherwise,
    /// and one in no slot has no icon on the HUD.
    WeaponSlot slot = WeaponSlot::Tool;
    /// A firearm whose ammunition never runs out shows no counter.
    bool endlessAmmunition = false;
    /// The .vox file that its icon is a picture of.
    std::string iconModel;
    IconSettings icon{.heading = 70, .height = 15};
    /// Keep the two close: a map that starts in third person uses the first until the view is switched.
    Grip firstPerson;
    Grip thirdPerson;
    /// Whether it points at the crosshair in third person, whatever its angles there.
    bool aims = true;
};

/// Where the right hand is in first person, seen from the eyes, and the scale of all that it holds there: at full size
/// a weapon would hide the view.
inline const Vec3 kFirstPersonHand{0.85f, -0.8f, 1.7f};
inline constexpr float kFirstPersonScale = 0.68f;

/// Enters a weapon in the selector, both views and the HUD, and returns its object for the model and components.
Object& AddWeapon(const Sandbox& sandbox, const WeaponEntry& entry);

/// The child "Model" of a weapon's object.
Object& ModelOf(const Component& weapon);
/// A shot that throws the model back by `kick`, and is over in the first `share` of the clip.
Clip Recoil(float seconds, float kick, float share = 1);

/// Adds the player's gloved hand and sleeve, closed around `position` of a weapon's part. Only first person shows it.
Object& AddHand(const Sandbox& sandbox, Object& part, Vec3 position = {}, bool left = false);

/// The same for the right hand on a weapon's grip; returns the weapon, so that it can wrap the builder's call.
template <class Kind>
Kind& WithHand(const Sandbox& sandbox, Kind& weapon) {
    AddHand(sandbox, ModelOf(weapon));
    return weapon;
}

/// Shows a part of the HUD only while that weapon is in hand, or another that it is also shown with.
void ShowWithWeapon(const Sandbox& sandbox, std::string_view weaponName, Object& part);

}  // namespace rubble::content
