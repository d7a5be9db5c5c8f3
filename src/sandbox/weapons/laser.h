// The laser gun: a beam that cuts and burns what it meets, and overheats.
#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/scene/component.h"

namespace rubble {

class AudioSource;
class LineRenderer;
class ParticleSystem;
class Picture;
struct RayHit;

/// The look of a beam: the line on its object, the effects below it, and one more where it ends.
class BeamLaser : public Component {
public:
    Ref<Object> HitEffect;
    /// How far off the surface the hit effect sits.
    float HitOffset = 0;
    float MaxLength = 0;
    Ref<LineRenderer> Laser;
    /// Repeats for each unit of length.
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    /// A second line along the same points, which shows the noise texture. May be none.
    Ref<LineRenderer> noise;
    /// The tiling of the main texture, then of the noise.
    Vec4 Length{1};
    bool LaserSaver = false;
    bool UpdateSaver = false;
    std::vector<Ref<ParticleSystem>> Effects;
    std::vector<Ref<ParticleSystem>> Hit;

    void DrawLaser(Vec3 point, Vec3 normal);
    void DisablePrepare();

private:
    void OnStart() override;
};

/// Sets off a small blast where a beam ends. It has a firearm's magazine, but never spends a round.
class lasergunAdditionalScript : public Component {
public:
    Ref<Object> projectile;
    int speed = 0;
    Ref<Object> bulletExit;
    Ref<ParticleSystem> ShootFire;
    float nextTimeToShoot = 0;
    float fireCycle = 2;
    float ak_shootCycle = 0.2f;
    bool ak_shoot = false;
    int magazineStorage = 30;
    int numberOfBullets = 30;
    int bullet_storage = 500;
    bool isReloading = false;
    float _damage = 10;

    void Shoot(Vec3 point);
    void TurnOnWeapon();
    void TurnOffWeapon() {}
    void StartShooting() { ak_shoot = true; }
    void StopShooting() { ak_shoot = false; }
    void StartReloading();

private:
    void OnDisable() override { isReloading = false; }
    Routine Reload();
};

/// What a beam does where there are no voxels: a blast from the spawner on `source`'s first child, and a burn.
void Scorch(Object& source, const RayHit& hit);

/// Fires a beam from its muzzle while fire is held, until it overheats. Its first child has the blast spawner.
class LasergunWeapon : public Component {
public:
    /// In seconds of firing. It cools as fast as it heats.
    static constexpr float OVERHEAT_TIME = 4;

    LayerMask layer_mask;
    Ref<Object> _shootingPoint;
    Gradient _overheatColor;
    /// The gauge; a bot has none.
    Ref<Picture> _overheatValue;
    Ref<BeamLaser> _laserEffect;
    bool _shooting = false;
    /// The real time of the last hit, or of the press.
    float _shootingLastTime = 0;
    /// The heat.
    float _usingTime = 0;
    Ref<AudioSource> laser_sound;

    void SetShootingStatus(bool status);
    /// Takes one frame's heat away.
    void CoolDown();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Fire();
    void Strike(const RayHit& hit);
    void SetHeat(float heat);
};

/// Cools the laser while it is put away.
class LaserCalmingDownScript : public Component {
public:
    Ref<Object> laser;

private:
    void OnFrame() override;
};

}  // namespace rubble
