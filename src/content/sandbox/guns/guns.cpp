/*
 * Puts the player's hand weapons into the sandbox and ties them to its camera, hands and controls.
 * A weapon takes three steps, in this order: it is listed, which yields an object; a builder from
 * `hand_weapons.h` fills that object in; and the result is linked to what belongs to the player.
 * The builders know nothing of the player's controls, so the same weapon can be given to a bot.
 */
#include "content/sandbox/guns/guns.h"

#include "content/kit/models.h"
#include "content/kit/screen.h"
#include "content/sandbox/guns/hand_weapons.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/player/weapon_kit.h"
#include "engine/render/camera.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/player/choosing_weapon.h"
#include "sandbox/weapons/item_selector.h"
#include "sandbox/weapons/melee.h"
#include "sandbox/world/markers.h"

namespace rubble::content {
namespace {

using namespace weapon_names;

/// What is swung or thrown is held farther out to the side.
const Grip kHeldUp{{0, 0.1f, 0}};

/// For a weapon that hurts by touch, and so must not shrink with the rest in first person.
Grip LifeSized(Vec3 fromEyes, Vec3 angles = {}) {
    // Solves for the grip that lands at `fromEyes` once the first-person hand has been applied:
    // hand + scale × grip = `fromEyes`. Were the scale a half, the weapon would be enlarged by 2
    // and its offset doubled, and it would end up at its true size.
    return {(fromEyes - kFirstPersonHand) / kFirstPersonScale, angles, 1 / kFirstPersonScale};
}

/// How a hand weapon is listed.
struct Card {
    std::string_view name;
    std::string caption;
    std::string model;
    WeaponSlot slot = WeaponSlot::Tool;
    // This goes to the listing, while the gun's own count is set in its builder. The two must
    // agree: the weapons that pass true are those whose builders leave `ammunition` at its
    // default.
    bool endlessAmmunition = false;
};

Object& Enter(const Sandbox& sandbox, Card card, const Grip& inView = kGunInView) {
    return AddWeapon(sandbox, {.name = card.name,
                               .caption = std::move(card.caption),
                               .slot = card.slot,
                               .endlessAmmunition = card.endlessAmmunition,
                               .iconModel = "weapons/" + card.model + ".vox",
                               .firstPerson = inView,
                               .thirdPerson = kGunInHand});
}

// The camera makes the shots go where the player looks, instead of along the muzzle.
void Hold(const Sandbox& sandbox, ShootBehaviour& firearm) { WithHand(sandbox, firearm).fpsCam = sandbox.camera; }

/// The same for a firearm that runs out.
void HoldCounted(const Sandbox& sandbox, ShootBehaviour& firearm) {
    // The counter is one control shared by the rifle and the dynamite. The reload button is tied
    // to the weapon by its object's name.
    Hold(sandbox, firearm);
    firearm.bullets_counter = sandbox.controls.weaponCounter;
    ShowWithWeapon(sandbox, firearm.object().name(), *sandbox.controls.reload);
}

void AddHammer(const Sandbox& sandbox) {
    // The player's object serves as the eyes along which the blows go. Throwing takes both the
    // camera and the flag set below.
    Demo_Weapon& hammer =
        BuildHammer(Enter(sandbox, {kHammer, "Hammer", "hammer", WeaponSlot::Weapon}, kHeldUp), sandbox.player);
    hammer.mainCamera = sandbox.camera;
    hammer.isThrowable = true;
    WithHand(sandbox, hammer);
}

/// The mouse wheel changes the rifle's sight, and with it the ring around the crosshair.
void AddSights(const Sandbox& sandbox, const ShootBehaviour& rifle) {
    struct Sight {
        const char* name;
        Color color;
        float ringSize;
    };
    // A name does three jobs: it picks the part out of `sights.vox`, and names both the model's
    // child and the ring. Renaming one means renaming the part as well.
    constexpr Sight kSights[] = {
        {"IronSight", kWhite, 58}, {"DotSight", theme::kRed, 46}, {"Scope", theme::kGreen, 96}};

    Object& rings = AddArea(*sandbox.controls.crosshair, "SightRings");
    ShowWithWeapon(sandbox, kRifle, rings);
    Demo_SimpleInventory& selector = rifle.object().Add<Demo_SimpleInventory>();
    for (const Sight& sight : kSights) {
        Object& model = ModelOf(rifle).AddChild(sight.name).SetActive(false);
        AddModel(model, "weapons/sights.vox", {.voxelSize = kWeaponVoxel, .part = sight.name});
        Picture& ring = AddShape(rings, sight.name, Sized(Vec2(sight.ringSize)), sight.color.WithAlpha(0.55f),
                                 {.radius = theme::kRound, .ring = 2.5f});
        // Ring and model go into one entry, so they change together.
        selector.items.push_back({.overlay = ring, .activateObj = {model}});
    }
}

void AddRifle(const Sandbox& sandbox) {
    ShootBehaviour& rifle = BuildRifle(Enter(sandbox, {kRifle, "Rifle", "rifle", WeaponSlot::Weapon}));
    HoldCounted(sandbox, rifle);
    rifle.Refill();
    // The second hand holds the model 0.95 ahead of the grip, and moves with it in recoil and
    // reload.
    AddHand(sandbox, ModelOf(rifle), {0, 0.12f, 0.95f}, true);
    AddSights(sandbox, rifle);
}

void AddMines(const Sandbox& sandbox) {
    // A saved map lists its stuck mines among its buildings.
    Object& stuck = sandbox.AddTemplate(Shelf::Buildings, "Mine");
    BuildStuckMine(stuck);
    Hold(sandbox,
         BuildMineThrower(Enter(sandbox, {kMine, "Sticky Mine", "mine", WeaponSlot::Tool, true}, kHeldUp), stuck));
}

void AddShootingHand(const Sandbox& sandbox) {
    Object& weapon = Enter(sandbox, {kShootingHand, "Finger Gun", "shooting_hand", WeaponSlot::Tool, true},
                           {{0.1f, 0, 0}, {-3, -15, 0}});
    // `Hold` is passed over, since the weapon is itself a hand and needs none to hold it. The
    // camera serves both the range finder and the aim.
    BuildShootingHand(weapon, sandbox.camera->object()).fpsCam = sandbox.camera;
}

void AddGloves(const Sandbox& sandbox) {
    // Half the gap between the handles puts the right one at 0.75 and the left one at 0.75 − 1.5 =
    // −0.75, even on both sides of the view.
    const Vec3 centered{-kLeftHandleOfGloves.x / 2, -1.3f, 1.7f};
    // It does not go through `Enter`, because its icon shows one glove and its third-person grip
    // has a scale of its own.
    Object& weapon = AddWeapon(sandbox, {.name = "boxing_gloves",
                                         .caption = "Gloves",
                                         .iconModel = "weapons/glove_right.vox",

                                         .firstPerson = LifeSized(centered),
                                         .thirdPerson = {{}, {}, 1.15f}});
    Object& model = ModelOf(BuildBoxingGloves(weapon));
    AddHand(sandbox, model);
    AddHand(sandbox, model, kLeftHandleOfGloves, true);
}

void AddDrill(const Sandbox& sandbox) {
    const Grip inView = LifeSized({1.45f, -1.3f, 2.3f}, {-5, -18, 0});
    WithHand(sandbox, BuildDrill(Enter(sandbox, {"drill", "Drill", "drill"}, inView)));
}

}  // namespace

void AddGuns(Sandbox& sandbox) {
    AddHammer(sandbox);
    AddRifle(sandbox);
    HoldCounted(sandbox, BuildDynamite(Enter(sandbox, {kTnt, "Dynamite", "dynamite", WeaponSlot::Weapon}, kHeldUp)));
    AddShootingHand(sandbox);
    AddStinger(sandbox);
    AddMines(sandbox);
    AddGloves(sandbox);
    AddDrill(sandbox);
    Hold(sandbox, BuildNaniteGun(Enter(sandbox, {kNanites, "Nanites", "nanite_gun", WeaponSlot::Tool, true})));
    AddExplosives(sandbox);
}

}  // namespace rubble::content
