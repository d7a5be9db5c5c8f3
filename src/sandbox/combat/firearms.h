// Weapons that send off copies of a projectile: the player's, the bots' and the vehicles'.
#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
class Text;

/// A muzzle, a magazine and a reserve. Nothing reloads by itself.
class ProjectileSpawner : public Component {
public:
    static constexpr float kReloadTime = 2;

    Ref<Object> projectile;
    int speed = 0;
    Ref<Object> bulletExit;
    /// The flash and the sounds may be none.
    Ref<ParticleSystem> ShootFire;
    Ref<AudioSource> shotSound;
    Ref<AudioSource> reloadSound;
    float nextTimeToShoot = 0;
    /// The seconds between tank shots, and between ordinary ones.
    float fireCycle = 2;
    float ak_shootCycle = 0.2f;
    /// While it is set, it fires as often as it can.
    bool ak_shoot = false;
    int magazineStorage = 30;
    int numberOfBullets = 30;
    int bullet_storage = 500;
    bool isReloading = false;
    /// What the blast of each projectile does.
    float _damage = 10;
    /// It is its own ammunition, and hides once that is gone.
    bool isThrowable = false;

    /// An ordinary shot along the muzzle, if one is due.
    virtual void Shoot();
    /// A shot along the muzzle that takes no ammunition, once a `fireCycle`.
    void ShootTank();
    void StartReloading();
    /// Holds the first shot back for one cycle.
    void TurnOnWeapon();
    void TurnOffWeapon() {}

    void OnFrame() override;
    void OnDisable() override;

protected:
    void Needs(References& needs) const override { needs("projectile", projectile)("bulletExit", bulletExit); }
    /// Whether the cycle is over, the magazine is not empty and no reload is under way.
    bool CanShoot() const;
    /// Takes a bullet from the magazine and waits `seconds` before the next.
    void SpendBullet(float seconds);
    /// A new projectile, with the flash and the sound.
    Object& Launch(Vec3 position, Vec3 velocity);
    /// Gives a projectile's blast the damage, and turns a mine to face this object.
    void Arm(const Object& shot) const;
    Vec3 muzzleVelocity() const { return bulletExit->forward() * static_cast<float>(speed); }

    virtual void OnMagazineChanged() {}
    virtual void SetReloading(bool reloading) { isReloading = reloading; }

private:
    Routine Reload();
};

/// Sits beside a firearm whose shots it loads, and is handed each aimed shot with the firearm's damage as it leaves.
class ShotLoader {
public:
    virtual void LoadBullet(Object& bullet, float damage) = 0;

protected:
    ~ShotLoader() = default;
};

/// The firearm: it aims at the middle of a camera's view, and its shots share its own motion. It fires for as long as
/// the button is held.
class ShootBehaviour : public ProjectileSpawner, public Weapon {
public:
    /// What an aimed shot is given as it leaves, which the builder chooses to suit the projectile.
    enum class ShotSetUp {
        None,
        /// The firearm's `_damage`, for the blast volume of a bullet or shell.
        BlastDamage,
        /// A flying mine turns to face the gun.
        MineFacesGun,
        /// The `ShotLoader` beside the firearm loads it.
        ByLoader,
    };

    /// May be none.
    Ref<Text> bullets_counter;
    bool isWeaponAnimated = false;
    /// It has the trigger "shoot" and the bool "reload".
    Ref<Animator> anim;
    /// Without one, it shoots along the muzzle.
    Ref<Camera> fpsCam;
    Vec3 previous_pos;
    Vec3 cur_pos;
    Vec3 vel_through_movement;
    ShotSetUp shotSetUp = ShotSetUp::BlastDamage;

    void StartShooting() { ak_shoot = true; }
    void StopShooting() { ak_shoot = false; }
    /// An aimed shot, set up as `shotSetUp` says.
    void Shoot() override;
    /// A wild shot, at half the rate.
    void ShootWithSpread();
    /// Fills the magazine without drawing on the reserve.
    void Refill() override;
    void StartReloading() override { ProjectileSpawner::StartReloading(); }
    /// Puts the magazine's count on the counter, which the firearms of a slot share.
    void ShowCount();

    /// Holds the first shot back for a cycle, and puts its count on the counter, which still shows the firearm that
    /// was in hand before.
    void TakeOut() override;
    WeaponCounters Counters() const override { return WeaponCounters::Rounds; }

    void OnEnable() override;
    void OnFrame() override;

protected:
    /// An empty one asks for another weapon, at the press and at the release alike.
    TriggerOutcome HoldTrigger(bool held) override;

private:
    void OnMagazineChanged() override;
    void SetReloading(bool reloading) override;
    Vec3 AimDirection() const;
    void Recoil();
};

/// Sends off the short-lived projectile that is the blow of a hammer.
class HammerController : public ProjectileSpawner {
public:
    void StartStopShooting() { ak_shoot = !ak_shoot; }
};

/// Makes a firearm shoot faster the farther away its target is.
class ShootingHandDistanceSetter : public Component {
public:
    /// Where it measures from, and which way.
    Ref<Object> shoot_point;
    Ref<ShootBehaviour> shoot_beh_script;

private:
    void OnFrame() override;
};

}  // namespace rubble
