// The laser gun: a beam that cuts and burns what it meets, and overheats.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/gradient.h"
#include "sandbox/combat/firearms.h"
#include "sandbox/world/weapon.h"

namespace rubble {

class Animator;
class AudioSource;
class Camera;
class DynamicVoxelObj;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Picture;
class VoxelObject;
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
class lasergunAdditionalScript : public ProjectileSpawner {
public:
    void Shoot(Vec3 point);
    void StartShooting() { ak_shoot = true; }
    void StopShooting() { ak_shoot = false; }

private:
    /// Only a beam sets it off, whatever `ak_shoot` says.
    void Shoot() override {}
};

/// What a beam does where there are no voxels: a blast from the spawner on `source`'s first child, and a burn.
void Scorch(Object& source, const RayHit& hit);

/// Fires a beam from its muzzle while fire is held, until it overheats. Its first child has the blast spawner.
class LasergunWeapon : public Component, public Weapon {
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
    /// Glows with the heat.
    Ref<MeshRenderer> heatSink;
    /// Its bool "shoot" is set while the beam shows.
    Ref<Animator> anim;

    void SetShootingStatus(bool status);
    /// Takes one frame's heat away.
    void CoolDown();

    WeaponCounters Counters() const override { return WeaponCounters::Hidden; }

protected:
    TriggerOutcome HoldTrigger(bool held) override {
        SetShootingStatus(held);
        return {.wakesWorld = held};
    }

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowBeam(bool shown);
    void Fire();
    void Strike(const RayHit& hit);
    void SetHeat(float heat);

    // The voxel models met so far, by the id of the object whose collider was hit.
    std::unordered_map<std::uint64_t, Ref<VoxelObject>> _lastOldVoxTargets;
    std::unordered_map<std::uint64_t, Ref<DynamicVoxelObj>> _lastNewVoxTargets;
};

/// Turns a muzzle towards what lies in the middle of a view, wherever the gun is held.
class MuzzleAimer : public Component {
public:
    /// Before the gun fires.
    static constexpr int kOrder = -1;

    MuzzleAimer(Ref<Camera> view, LayerMask layers) : view_(view), layers_(layers) {}

private:
    void OnFrame() override;

    Ref<Camera> view_;
    LayerMask layers_;
};

/// Cools the laser while it is put away.
class LaserCalmingDownScript : public Component {
public:
    Ref<Object> laser;

private:
    void OnFrame() override;
};

}  // namespace rubble
