// The hand weapons that shoot or are thrown.
#include "sandbox/combat/firearms.h"

#include "content/kit/effects.h"
#include "content/kit/models.h"
#include "content/sandbox/guns/hand_weapons.h"
#include "content/sandbox/guns/projectiles.h"
#include "content/sandbox/player/weapon_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/mine.h"
#include "sandbox/combat/projectiles.h"
#include "sandbox/world/tags.h"

namespace rubble::content {
namespace {

constexpr Color kPlasma = Color::Hex(0x3bd6f0);
constexpr Color kNaniteGreen = Color::Hex(0x5dff4a);
constexpr Color kAlarm = Color::Hex(0xff3030);
// Applied to the model of a thrown or stuck mine, and not to the one held in the hand. The
// collider sits on the parent and keeps its own size.
constexpr float kMineScale = 1.7f;

/// The hand flings the part "Load" away, drops out of sight and comes back with another.
Clip Fling(float seconds) {
    // Key times are fractions of `seconds`. With 0.7, the load vanishes at once and is back at
    // 0.35, just when the hand is at its lowest, so that its return is not seen. The last keys are
    // empty, which brings the hand back to rest.
    return Clip(seconds)
        .Move("Model", {{0.15f, {-0.15f, 0.3f, 0.3f}, Ease::OutQuad}, {0.5f, {0.1f, -1.5f, -0.2f}}, {1, {}}})
        .Turn("Model", {{0.15f, {10, 0, 0}, Ease::OutQuad}, {1, {}}})
        .Show("Load", {{0, false}, {0.5f, true}});
}

// Lasts exactly as long as the reload, so a change to `kReloadTime` stretches the motion with it.
// The steps must stay in order: the magazine is out by 0.32 and home at 0.6, a jolt of 7 degrees
// follows at 0.63, and the bolt is worked from 0.7 to 0.81, before the gun is lowered.
Clip ChangeMagazine() {
    const Vec3 tilted{-22, -24, -28}, raised{-0.15f, 0.22f, 0}, dropped{0, -1.8f, 0};
    return Clip(ProjectileSpawner::kReloadTime)
        .Turn("Model", {{0.15f, tilted}, {0.58f, tilted}, {0.63f, tilted - Vec3(7, 0, 0)}, {0.8f, tilted}, {1, {}}})
        .Move("Model", {{0.15f, raised}, {0.82f, raised}, {1, {}}})
        .Move("Magazine", {{0.15f, {}}, {0.32f, dropped, Ease::InQuad}, {0.42f, dropped}, {0.6f, {}, Ease::InQuad}})
        .Move("Bolt", {{0.7f, {}}, {0.77f, {0, 0, -0.3f}}, {0.81f, {}, Ease::InQuad}});
}

// What differs between the firearms, handed over in one go. `projectile` is a reference to a
// template, so it has no default and must be built before this is filled in.
struct Firearm {
    std::string_view model;
    Object& projectile;
    int speed;
    float cycle;
    float damage = 10;
    int ammunition = kEndlessAmmunition;
    std::string_view sound;
    Clip shot;
    /// Without one, there is no flash.
    std::optional<Color> flash;
};

// Builds the parts that the firearms share, and leaves reload sounds, sizzles and shot set-ups to
// the builders. The model comes first, because the muzzle is looked up in it; a model without a
// part "Muzzle" cannot be used, as the result is dereferenced unchecked.
ShootBehaviour& AddFirearm(Object& weapon, const Firearm& firearm) {
    Object& model = AddFigure(weapon.AddChild("Model"), firearm.model, {.voxelSize = kWeaponVoxel});
    ShootBehaviour& gun = weapon.Add<ShootBehaviour>();
    gun.projectile = firearm.projectile;
    gun.speed = firearm.speed;
    gun.ak_shootCycle = firearm.cycle;
    gun._damage = firearm.damage;
    // One number serves as both the load and the capacity, so the gun starts full: the rifle with
    // 30 of 30.
    gun.numberOfBullets = gun.magazineStorage = firearm.ammunition;

    // Shots leave from where the muzzle rests, so that the recoil does not throw them off.
    Object& muzzle = *model.FindDescendant("Muzzle");
    gun.bulletExit = weapon.AddChild("BulletExit").SetPosition(muzzle.position());
    // Unlike the bullet exit, the flash hangs from the muzzle itself, and so follows the recoil.
    if (firearm.flash) gun.ShootFire = AddMuzzleFlash(muzzle, {.color = firearm.flash});
    gun.shotSound = AddSound(weapon, firearm.sound, {.volume = 0.7f});
    gun.isWeaponAnimated = true;
    // Without a fade, the shot clip starts from its first key at once, which matters when shots
    // are only 0.2 apart. The reload clip is the same for all, including what has endless
    // ammunition.
    gun.anim = weapon.Add<Animator>(
        AnimatorController().PlayOn("shoot", firearm.shot, {.fade = 0}).HoldWhile("reload", ChangeMagazine()));
    return gun;
}

// A steady light made of short-lived particles. One appears about every 0.083 and lives 0.2, so
// two or three overlap and there is no gap; the burst of one covers the time before the first.
// With no speed and local space, they stay on the object.
void AddGlow(Object& object, Color color, float size) {
    object.Add<ParticleSystem>(ParticleSettings{.look = ParticleLook::Glow,
                                                .burst = 1,
                                                .rate = 12,
                                                .loop = true,
                                                .local = true,
                                                .life = 0.2f,
                                                .speed = 0,
                                                .size = size,
                                                .startColor = color});
}

// The common ground of the flying and the stuck mine. What is set here suits flight, with gravity
// and a solid box, and `BuildStuckMine` overrides it afterwards.
MineScript& AddMine(Object& mine) {
    mine.SetTag(tags::kMineBullet);
    AddFlight(mine).SetUsesGravity(true);
    mine.Add<BoxCollider>(Vec3(0.6f));
    Demo_Bomb& bomb = AddBomb(mine, {.radius = 6, .damage = 70});
    // The same pair of settings as a lit barrel has: the trigger flag is off and a delay of 5 is
    // the fuse.
    bomb.isItTriggerExploded = false;
    bomb.triggerDelay = 5;

    Object& model = mine.AddChild("Model").SetLocalScale(kMineScale);
    AddModel(model, "weapons/mine.vox", {.voxelSize = kWeaponVoxel, .centered = true});
    MineScript& script = mine.Add<MineScript>();
    // The lamp starts out switched off, and `MineScript` holds it as its `timer`. Its offset is
    // scaled with the model: 0.45 × 1.7 = 0.765 ahead of the centre.
    script.timer = model.AddChild("Light", kForward * 0.45f).SetActive(false);
    AddGlow(*script.timer, kAlarm, 1.5f);
    script.beep = AddSound(mine, "Beep", {.pitch = 1.3f, .minDistance = 6, .maxDistance = 90});
    script.burst = AddSound(mine.AddChild("Burst"), "HeavyImpact", {.minDistance = 30});
    return script;
}

// The sphere is a trigger, so a shot does not push what it meets. No bomb is added here, unlike
// for the mines.
Object& AddNaniteShot(Scene& scene) {
    Object& shot = scene.AddTemplate("Nanites");
    AddFlight(shot);
    shot.Add<SphereCollider>(0.2f).SetTrigger(true);
    AddModel(shot, "weapons/nanites.vox", {.voxelSize = kWeaponVoxel, .material = {.unlit = true}});
    NanitesTestingScript& nanites = shot.Add<NanitesTestingScript>();
    nanites.nanite_splash = AddSplash(shot.AddChild("Splash"), {.scale = 0.7f, .color = kNaniteGreen, .waits = true});
    nanites.eatingAudio = AddSound(shot, "NibbleLoop", {.volume = 0.7f, .loop = true, .maxDistance = 120});
    return shot;
}

}  // namespace

// The recoil of 0.18 is kept below the cycle of 0.2, so that a shot's clip is over before the next
// begins. In steady fire, the thirty rounds are gone after 29 × 0.2 = 5.8.
ShootBehaviour& BuildRifle(Object& weapon) {
    Clip shot = Recoil(0.18f, 0.2f).Move("Bolt", {{0.15f, {0, 0, -0.25f}, Ease::OutQuad}, {0.7f, {}}});
    ShootBehaviour& rifle = AddFirearm(weapon, {.model = "weapons/rifle.vox",
                                                .projectile = AddBullet(weapon.scene(), "RifleBullet"),
                                                .speed = 170,
                                                .cycle = 0.2f,
                                                .ammunition = 30,
                                                .sound = "Shot",
                                                .shot = std::move(shot),
                                                .flash = Color::Hex(0xff8a1e)});
    rifle.reloadSound = AddSound(weapon, "ChangeMagazine");
    return rifle;
}

ShootBehaviour& BuildDynamite(Object& weapon) {
    constexpr float kCycle = 0.7f;
    const ShellOptions bundle{.blast = {.radius = 8}, .model = "weapons/dynamite.vox", .scale = 1.5f, .lobbed = true};
    // The blast names only a radius, and the damage of 75 is put on the gun. `kCycle` sets both
    // the pause between throws and the length of the clip, so the hand is back with a new bundle
    // when the next throw is due.
    ShootBehaviour& dynamite = AddFirearm(weapon, {.model = bundle.model,
                                                   .projectile = AddShell(weapon.scene(), "Dynamite", bundle),
                                                   .speed = 48,
                                                   .cycle = kCycle,
                                                   .damage = 75,
                                                   .ammunition = 30,
                                                   .sound = "Whoosh",
                                                   .shot = Fling(kCycle)});
    dynamite.isThrowable = true;
    dynamite.reloadSound = AddSound(weapon, "Reload");
    AddSizzle(*weapon.FindDescendant("Spark"), {.scale = 0.12f});
    return dynamite;
}

void BuildStuckMine(Object& mine) {
    // The returned script is left alone: its `mine` is for a flying mine, which has a stuck one to
    // turn into.
    AddMine(mine);
    // A solid would shove the very car that it rides on.
    mine.Get<BoxCollider>()->SetTrigger(true);
    // Loading a map frees its body, and it must not then drop through the ground.
    mine.Get<Body>()->SetKinematic(true).SetSwept(false).SetUsesGravity(false);
}

ShootBehaviour& BuildMineThrower(Object& weapon, Object& stuckMine) {
    constexpr float kCycle = 0.75f;
    Object& flying = weapon.scene().AddTemplate("FlyingMine");
    // This link is how a flying mine knows its stuck form, so `stuckMine` has to be a template of
    // its own and not the flying one.
    AddMine(flying).mine = stuckMine;
    // With no damage given, the gun holds the default of 10, while the mine's blast has 70. The
    // set-up chosen below is what keeps the 10 out of it.
    ShootBehaviour& thrower = AddFirearm(weapon, {.model = "weapons/mine.vox",
                                                  .projectile = flying,
                                                  .speed = 55,
                                                  .cycle = kCycle,
                                                  .sound = "Swish",
                                                  .shot = Fling(kCycle)});
    // A flying mine keeps the damage of its own blast.
    thrower.shotSetUp = ShootBehaviour::ShotSetUp::MineFacesGun;
    return thrower;
}

ShootBehaviour& BuildShootingHand(Object& weapon, Object& sight) {
    // At a speed of 60 and a lifetime of 4, a bolt gets about 240 far.
    const BulletOptions bolt{
        .color = kPlasma, .caliber = 0.24f, .blastRadius = 2.2f, .bore = 3.2f, .lifetime = 4, .impactSound = "Zap"};
    Clip shot = Recoil(0.3f, 0.4f).Turn("Thumb", {{0.1f, {55, 0, 0}, Ease::OutQuad}, {1, {}}});
    ShootBehaviour& hand = AddFirearm(weapon, {.model = "weapons/shooting_hand.vox",
                                               .projectile = AddBullet(weapon.scene(), "HandBolt", bolt),
                                               .speed = 60,
                                               .cycle = 0.32f,
                                               .damage = 15,
                                               .sound = "Laser",
                                               .shot = std::move(shot),
                                               .flash = kPlasma});
    // It measures along `sight` rather than along the hand, and needs the finished `hand`, so it
    // is added last.
    ShootingHandDistanceSetter& rangeFinder = weapon.Add<ShootingHandDistanceSetter>();
    rangeFinder.shoot_point = sight;
    rangeFinder.shoot_beh_script = hand;
    return hand;
}

ShootBehaviour& BuildNaniteGun(Object& weapon) {
    Clip shot = Recoil(0.45f, 0.26f).Stretch("Tank", {{0.15f, {0.7f, 0.7f, 1}}, {1, Vec3(1), Ease::OutBack}});
    ShootBehaviour& gun = AddFirearm(weapon, {.model = "weapons/nanite_gun.vox",
                                              .projectile = AddNaniteShot(weapon.scene()),
                                              .speed = 70,
                                              .cycle = 0.6f,
                                              .sound = "Squish",
                                              .shot = std::move(shot),
                                              .flash = kNaniteGreen});
    // The tank is part of the model, so this has to wait until `AddFirearm` has loaded it. A
    // quarter of the green makes it glow faintly.
    weapon.FindDescendant("Tank")->Get<MeshRenderer>()->emission = kNaniteGreen.Shaded(0.25f);
    // Nanites have no blast.
    gun.shotSetUp = ShootBehaviour::ShotSetUp::None;
    return gun;
}

}  // namespace rubble::content
