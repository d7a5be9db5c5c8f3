/*
 * Puts a weapon into the selector, both views and the HUD, all keyed by the weapon's name.
 * AddWeapon runs first: it gets the weapon's object from the rack, records it in the selector,
 * poses it with an anchor in each view, and gives it a card and a slot picture if it has a
 * caption. The other functions then work on that object, adding hands, a recoil clip or HUD parts
 * that show while it is held.
 */
#include "content/sandbox/player/weapon_kit.h"

#include "content/kit/controls.h"
#include "content/kit/models.h"
#include "sandbox/hud/readouts.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/player/views.h"

namespace rubble::content {
namespace {

// Sixteen voxels to a unit, before the weapon's own scale: held at 0.68, a voxel of the hand is
// 0.0425 wide.
constexpr float kHandVoxelSize = 0.0625f;

void Hold(Object& object, const Grip& grip) { object.SetLocalPose(grip.offset, Euler(grip.angles), Vec3(grip.scale)); }

// The weapon itself starts in its first-person pose. Each view also gets an empty child with the
// weapon's name, which keeps that view's pose.
void AddAnchors(const Sandbox& sandbox, Object& weapon, const WeaponEntry& entry) {
    ThirdPlayerViewWeapons& views = sandbox.OnPlayer<ThirdPlayerViewWeapons>();
    Hold(weapon, entry.firstPerson);
    Hold(views.WeaponsFPS->AddChild(weapon.name()), entry.firstPerson);
    Hold(views.WeaponsTPS->AddChild(weapon.name()), entry.thirdPerson);
    if (entry.aims) views.weapons_to_switch_rot.emplace_back(weapon);
}

void AddToHud(const Sandbox& sandbox, const std::string& name, const WeaponEntry& entry) {
    ChoosingWeapon& selector = sandbox.Manager<ChoosingWeapon>();
    // WeaponSlot::None counts as not a weapon here, so its card goes to the tool list in the tool
    // colour.
    const bool isWeapon = entry.slot == WeaponSlot::Weapon;
    const OnFootControls::Slot& slot = isWeapon ? sandbox.controls.weaponSlot : sandbox.controls.toolSlot;
    const Sprite picture = IconOf(
        sandbox.scene.game(), [path = entry.iconModel](Object& model) { AddModel(model, path); }, entry.icon);

    const CardLook look{
        .caption = entry.caption, .picture = picture, .color = isWeapon ? theme::kOrange : theme::kBlue};
    Button& card = AddCard(*slot.cards, name + "_button", Sized(theme::kCardSize), look).button;
    card.onClick.Add(selector, &ChoosingWeapon::Switch_Cur_Weapon, name);
    card.onClick.Add(slot.window, &Object::SetActive, false);
    ShowWithWeapon(sandbox, name, AddHighlight(card, "Highlight"));
    if (entry.slot == WeaponSlot::None) {
        // The slot keeps the icon of the choice that it goes back to. While this is in hand, it shows this one, lit.
        Object& standIn = AddPicture(*slot.icons->parent(), name + "_in_slot", picture, Fill(6)).object();
        ShowWithWeapon(sandbox, name, standIn);
        ShowWithWeapon(sandbox, name, *slot.highlight);
        sandbox.Manager<WeaponHud>().HideWith(sandbox.Weapon(name), *slot.icons);
        return;
    }

    Object& icon = AddPicture(*slot.icons, name + std::string(ChoosingWeapon::kIconSuffix), picture, Fill()).object();
    // Of the icons in a slot, just the one for the selector's current choice starts visible. The
    // names are read once, here.
    icon.SetActive(name == selector.cur_Weapon_name || name == selector.cur_NonWeapon_name);
    (isWeapon ? selector.weapons_images : selector.non_weapons_images).emplace_back(icon);
    ShowWithWeapon(sandbox, name, *slot.highlight);
}

}  // namespace

Object& AddWeapon(const Sandbox& sandbox, const WeaponEntry& entry) {
    Object& weapon = sandbox.Weapon(entry.name);
    ChoosingWeapon& selector = sandbox.Manager<ChoosingWeapon>();
    selector.weapons.emplace_back(weapon);
    selector.places.push_back({.weapon = weapon, .slot = entry.slot, .endlessAmmunition = entry.endlessAmmunition});
    AddAnchors(sandbox, weapon, entry);
    if (!entry.caption.empty()) AddToHud(sandbox, weapon.name(), entry);
    return weapon;
}

// The child must exist before this is called, since the result of Find is used directly.
Object& ModelOf(const Component& weapon) { return *weapon.object().Find("Model"); }

// Position and tilt peak together at a fifth of `share`, then return to rest. Recoil(0.5, 0.2,
// 0.5) peaks at 0.1 of the clip, 0.05 seconds in, moved back 0.2 and turned by -5 degrees, and is
// at rest from 0.25 seconds.
Clip Recoil(float seconds, float kick, float share) {
    constexpr float kDegreesPerUnit = 25;
    const float peak = 0.2f * share;
    return Clip(seconds)
        .Move("Model", {{peak, {0, 0, -kick}, Ease::OutQuad}, {share, {}}})
        .Turn("Model", {{peak, {-kick * kDegreesPerUnit, 0, 0}, Ease::OutQuad}, {share, {}}});
}

Object& AddHand(const Sandbox& sandbox, Object& part, Vec3 position, bool left) {
    // The forearm comes up from below and from its own side.
    Object& hand = part.AddChild("Hand", position).SetLocalEulerAngles({-24, left ? 32 : -14, 0});
    AddModel(hand, left ? "player/hand_left.vox" : "player/hand_right.vox", {.voxelSize = kHandVoxelSize});
    sandbox.OnPlayer<PlayerCamViewController>().firstPersonOnly.emplace_back(hand);
    return hand;
}

void ShowWithWeapon(const Sandbox& sandbox, std::string_view weaponName, Object& part) {
    sandbox.Manager<WeaponHud>().ShowWith(sandbox.Weapon(weaponName), part);
}

}  // namespace rubble::content
