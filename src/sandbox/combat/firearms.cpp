/*
 * Fires copies of a projectile template, limited by a cooldown, a magazine and a reload. While the
 * trigger is held, each frame tries a shot: it checks that one is due, spends a bullet, launches a
 * copy from the muzzle and then sets that copy up with its damage or the object to face. The
 * camera-aimed firearm overrides this path and adds its own motion to the shot, so it measures
 * that motion before the base class's frame step shoots.
 */
#include "sandbox/combat/firearms.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/mine.h"
#include "sandbox/world/tags.h"

namespace rubble {
namespace {

/// How far ahead a firearm aims when there is nothing to aim at.
constexpr float kOpenAimDistance = 100;
// The largest scatter on each axis, as a share of the speed: at speed 100, each axis strays by up
// to 50.
constexpr float kSpread = 0.5f;

constexpr float kRangeFinderReach = 1000;
constexpr int kSlowestHandShot = 60;
constexpr int kFastestHandShot = 250;

}  // namespace

void ProjectileSpawner::Shoot() {
    if (!CanShoot()) return;
    SpendBullet(ak_shootCycle);
    Arm(Launch(bulletExit->position(), muzzleVelocity()));
}

void ProjectileSpawner::ShootTank() {
    if (!CycleIsOver(nextTimeToShoot, game().time(), fireCycle)) return;
    Arm(Launch(bulletExit->position(), muzzleVelocity()));
}

void ProjectileSpawner::StartReloading() {
    if (!isReloading) Run(Reload());
}

void ProjectileSpawner::TurnOnWeapon() { nextTimeToShoot = game().time() + ak_shootCycle; }

void ProjectileSpawner::OnFrame() {
    if (ak_shoot) Shoot();
    // Checked after the shot, so the frame that throws the last one also hides the object.
    if (isThrowable && numberOfBullets <= 0) object().SetActive(false);
}

void ProjectileSpawner::OnDisable() {
    // Putting it away ends the reload that would have cleared this.
    if (isReloading) SetReloading(false);
}

bool ProjectileSpawner::CanShoot() const {
    return game().time() > nextTimeToShoot && numberOfBullets > 0 && !isReloading;
}

void ProjectileSpawner::SpendBullet(float seconds) {
    --numberOfBullets;
    nextTimeToShoot = game().time() + seconds;
    OnMagazineChanged();
}

Object& ProjectileSpawner::Launch(Vec3 position, Vec3 velocity) {
    Object& shot = projectile->Copy(position).SetActive(true);
    if (const Ref<Body> body = shot.Get<Body>()) body->SetVelocity(velocity);
    if (ShootFire) ShootFire->Play();
    if (shotSound) shotSound->PlayOneShot(shotSound->clip);
    return shot;
}

void ProjectileSpawner::Arm(const Object& shot) const {
    if (const Ref<MineScript> mine = shot.Get<MineScript>()) mine->obj_to_look_at = object();
    SetBlastDamage(shot, _damage);
}

Routine ProjectileSpawner::Reload() {
    SetReloading(true);
    if (reloadSound) reloadSound->Play();
    co_await Seconds(kReloadTime);
    SetReloading(false);
    // With 12 of 30 left and 500 in reserve, 18 move and 482 remain; with only 5 in reserve, those
    // 5 move and the magazine holds 17. Counting after the wait means that a `Refill` in the
    // meantime leaves nothing to take.
    const int taken = std::min(magazineStorage - numberOfBullets, bullet_storage);
    numberOfBullets += taken;
    bullet_storage -= taken;
    OnMagazineChanged();
}

void ShootBehaviour::Shoot() {
    if (!CanShoot()) return;
    const Vec3 velocity = AimDirection() * static_cast<float>(speed) + vel_through_movement;
    Recoil();
    // Logged on every shot on purpose: the line traces the gun.
    game().log().Info("Before nextTimeToShoot");
    SpendBullet(ak_shootCycle);

    Object& shot = Launch(bulletExit->position(), velocity);
    switch (shotSetUp) {
        case ShotSetUp::None: break;
        case ShotSetUp::BlastDamage: SetBlastDamage(shot, _damage); break;
        case ShotSetUp::MineFacesGun:
            if (const Ref<MineScript> mine = shot.Get<MineScript>()) mine->obj_to_look_at = object();
            break;
        case ShotSetUp::ByLoader:
            if (const Ref<ShotLoader> loader = Get<ShotLoader>()) loader->LoadBullet(shot, _damage);
            break;
    }
}

void ShootBehaviour::ShootWithSpread() {
    if (!CanShoot()) return;
    Recoil();
    SpendBullet(2 * ak_shootCycle);
    Random& random = game().random();
    const Vec3 scatter{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    const Vec3 velocity = muzzleVelocity() + scatter * (kSpread * static_cast<float>(speed));
    Arm(Launch(bulletExit->position(), velocity + vel_through_movement));
}

void ShootBehaviour::Refill() {
    numberOfBullets = magazineStorage;
    OnMagazineChanged();
}

void ShootBehaviour::TakeOut() {
    TurnOnWeapon();
    ShowCount();
}

TriggerOutcome ShootBehaviour::HoldTrigger(bool held) {
    ak_shoot = held;
    // Only the magazine counts: with 0 loaded and 500 in reserve, it still reports itself out.
    return {.wakesWorld = held, .outOfBullets = numberOfBullets <= 0};
}

void ShootBehaviour::OnEnable() {
    // The way it travelled while it was put away is no velocity.
    previous_pos = cur_pos = object().position();
    vel_through_movement = {};
}

void ShootBehaviour::OnFrame() {
    const float seconds = game().deltaTime();
    cur_pos = object().position();
    // A frame of no length would mean dividing by zero, so it counts as standing still.
    vel_through_movement = seconds > 0 ? (cur_pos - previous_pos) / seconds : Vec3();
    previous_pos = cur_pos;
    // This comes last because the base may shoot here, and the shot adds the velocity just
    // measured.
    ProjectileSpawner::OnFrame();
}

void ShootBehaviour::ShowCount() {
    if (bullets_counter) bullets_counter->SetText(std::to_string(numberOfBullets));
}

void ShootBehaviour::OnMagazineChanged() { ShowCount(); }

// The base's `Reload` and `OnDisable` both come through this override, so the animator's bool also
// falls when a reload is cut short.
void ShootBehaviour::SetReloading(bool reloading) {
    ProjectileSpawner::SetReloading(reloading);
    if (anim) anim->SetBool("reload", reloading);
}

// The camera picks the point and the muzzle gives the start, so shots converge on the middle of
// the view even from a gun held to one side. With no hit, or when the hit is a blast sphere, the
// point 100 ahead on the sight line is used instead.
Vec3 ShootBehaviour::AimDirection() const {
    if (!fpsCam) return bulletExit->forward();
    const Ray sight = fpsCam->CenterRay();
    const auto hit = game().physics().Raycast(sight, kInfinity, {.layers = masks::kAim | layers::kBlast});
    const bool hasTarget = hit && !hit->object->Has<BombSphereScript>();
    return Normalized((hasTarget ? hit->point : sight.At(kOpenAimDistance)) - bulletExit->position());
}

void ShootBehaviour::Recoil() {
    if (isWeaponAnimated && anim) anim->SetTrigger("shoot");
}

void ShootingHandDistanceSetter::OnFrame() {
    const Ray sight{shoot_point->position(), shoot_point->forward()};
    if (const auto hit = game().physics().Raycast(sight, kRangeFinderReach, {.layers = masks::kAim})) {
        // The fraction is cut off before the limits apply: a distance of 40 gives 60, 120.9 gives
        // 120 and 400 gives 250. When the ray meets nothing, the last speed stays.
        shoot_beh_script->speed = std::clamp(static_cast<int>(hit->distance), kSlowestHandShot, kFastestHandShot);
    }
}

}  // namespace rubble
