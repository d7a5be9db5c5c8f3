/*
 * Fires a continuous beam that heats the gun and harms what it meets. While fire is held,
 * LasergunWeapon adds heat in each frame, casts a ray from the muzzle, has BeamLaser draw it, and
 * now and then strikes the object hit. A strike cuts a voxel model, or else sets off a blast and
 * burns. MuzzleAimer turns the muzzle before the gun fires, and LaserCalmingDownScript takes over
 * the cooling while the gun is inactive.
 */
#include "sandbox/weapons/laser.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/picture.h"
#include "sandbox/combat/damage.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

constexpr float kReach = 1000;
/// In real seconds.
constexpr float kHitPeriod = 0.1f;
constexpr Cut kClassicCut{.strength = 0.7f, .reach = 3.5f};
constexpr float kDynamicCutRadius = 2;
constexpr Harm kBurn{.bodyPart = Blow{.power = 50, .damage = 8}, .creature = 8, .barrel = 2, .bot = 8};

/// In the line's own space, so that it stays on a muzzle that moves later in the frame.
void Stretch(LineRenderer& line, Vec3 end, Vec2 tiling) {
    line.worldSpace = false;
    line.points = {{}, line.object().PointToLocal(end)};
    line.material.textureScale = tiling;
}

void Blast(const Object& source, Vec3 point) { source.child(0).Get<lasergunAdditionalScript>()->Shoot(point); }

// These return whether there were voxels to cut.

bool CutInto(VoxelObject& model, const RayHit& hit) {
    if (!model.VoxelInArea(kClassicCut.strength, hit.point, hit.normal, kClassicCut.reach)) return false;
    model.ComputeCollision(kClassicCut.strength, hit.point, hit.normal, kClassicCut.reach);
    return true;
}

bool CutInto(DynamicVoxelObj& model, const RayHit& hit) {
    if (!model.CheckIsVoxelsInArea(hit.point, hit.point, kDynamicCutRadius)) return false;
    model.AddDestruction_Sphere(hit.point, kDynamicCutRadius);
    return true;
}

}  // namespace

void BeamLaser::OnStart() {
    Laser = Get<LineRenderer>();
    Effects = object().GetAllInChildren<ParticleSystem>();
    Hit = HitEffect->GetAllInChildren<ParticleSystem>();
}

void BeamLaser::DrawLaser(Vec3 point, Vec3 normal) {
    // The gun may draw the beam before its OnStart has run. Running it again later only finds the
    // same parts.
    if (!Laser) OnStart();
    Stretch(*Laser, point, {Length.x, Length.y});
    if (noise) Stretch(*noise, point, {Length.z, Length.w});
    HitEffect->SetPose({point + normal * HitOffset});
    for (const Ref<ParticleSystem>& effect : Effects) {
        if (!effect->isPlaying()) effect->Play();
    }

    // Stretch has already run, so this tiling shows at the next call. At a MainTextureLength of 1,
    // a beam of 12 units repeats its texture 12 times.
    const float distance = Distance(object().position(), point);
    Length.x = MainTextureLength * distance;
    Length.z = NoiseTextureLength * distance;
    if (!Laser->enabled() && !std::exchange(LaserSaver, true)) Laser->SetEnabled(true);
}

void BeamLaser::DisablePrepare() {
    if (Laser) Laser->SetEnabled(false);
    UpdateSaver = true;
    for (const Ref<ParticleSystem>& effect : Effects) effect->Stop();
}

void lasergunAdditionalScript::Shoot(Vec3 point) {
    if (!CanShoot()) return;
    nextTimeToShoot = game().time() + ak_shootCycle;
    Arm(Launch(point, muzzleVelocity()));
}

void Scorch(Object& source, const RayHit& hit) {
    Blast(source, hit.point);
    Hurt(*hit.object, source, kBurn);
}

void LasergunWeapon::OnCreate() { _laserEffect = object().GetInChildren<BeamLaser>(Search::Everything); }

// A call with true restarts the hit period, so it belongs at the press and not in every frame,
// which would keep putting off the hits. A press at 5 strikes after 5.1 at the earliest.
void LasergunWeapon::SetShootingStatus(bool status) {
    _shooting = status;
    if (_shooting) {
        _shootingLastTime = game().clock().unscaledTime();
        laser_sound->Play();
    }
    ShowBeam(_shooting);
}

void LasergunWeapon::ShowBeam(bool shown) {
    // A gun that has never been taken out has not looked for its beam.
    if (_laserEffect) _laserEffect->object().SetActive(shown);
    anim->SetBool("shoot", shown);
    // Showing the beam does not start the sound again: after an overheating it stays silent until
    // the next press.
    if (!shown) laser_sound->Stop();
}

void LasergunWeapon::CoolDown() { SetHeat(_usingTime - game().deltaTime()); }

void LasergunWeapon::SetHeat(float heat) {
    // The clamp ends cooling at 0 and heating at OVERHEAT_TIME. A heat of 3 out of 4 gives a share
    // of 0.75 for the tint and the gauge, and 0.375 for the glow.
    _usingTime = std::clamp(heat, 0.0f, OVERHEAT_TIME);
    const float share = _usingTime / OVERHEAT_TIME;
    heatSink->tint = _overheatColor.Evaluate(share);
    heatSink->emission = heatSink->tint.Shaded(share / 2);
    if (!_overheatValue) return;
    _overheatValue->SetFillAmount(share);
    _overheatValue->color = heatSink->tint;
}

void LasergunWeapon::OnFrame() {
    if (!_shooting) return CoolDown();
    SetHeat(_usingTime + game().deltaTime());
    // At the limit the beam goes out, and it does not cool while fire stays held, since CoolDown
    // runs only after the release. One second of rest then buys one second of fire.
    const bool works = _usingTime < OVERHEAT_TIME;
    ShowBeam(works);
    if (works) Fire();
}

void LasergunWeapon::Fire() {
    const Ray ray{_shootingPoint->position(), _shootingPoint->forward()};
    const auto hit = game().physics().Raycast(ray, kReach, {layer_mask});
    if (!hit) return _laserEffect->DrawLaser(ray.At(kReach), Vec3(1));
    _laserEffect->DrawLaser(hit->point, hit->normal);

    // The beam is drawn in every frame, but strikes wait for the period. A miss returns earlier
    // and uses none of it up.
    const float now = game().clock().unscaledTime();
    if (now <= _shootingLastTime + kHitPeriod) return;
    _shootingLastTime = now;
    Strike(*hit);
}

// The model found for an object is remembered by its id, so the lookup is done once for it.
// Objects without voxels are not remembered and are looked up at each strike.
void LasergunWeapon::Strike(const RayHit& hit) {
    const std::uint64_t key = hit.object->id();
    if (!_lastOldVoxTargets.contains(key) && !_lastNewVoxTargets.contains(key)) {
        const VoxelTarget found = VoxelTargetOf(*hit.object);
        if (found.classicModel) {
            _lastOldVoxTargets[key] = found.classicModel;
        } else if (found.dynamicModel) {
            _lastNewVoxTargets[key] = found.dynamicModel;
        } else {
            return Scorch(object(), hit);
        }
    }

    // A remembered model may be none by now, and then nothing happens. Where the model has no
    // voxels left at the spot, there is a blast but no burn.
    const auto cut = [&](const auto& model) {
        if (model && !CutInto(*model, hit)) Blast(object(), hit.point);
    };
    _lastOldVoxTargets.contains(key) ? cut(_lastOldVoxTargets[key]) : cut(_lastNewVoxTargets[key]);
}

void MuzzleAimer::OnFrame() {
    // It never turns back on what is nearer than the muzzle.
    Ray sight = view_->CenterRay();
    // Moves the start of the ray forward until it is level with the muzzle. With the muzzle 0.6
    // ahead of the camera, a wall at 0.4 is passed over.
    sight.origin = sight.At(Dot(object().position() - sight.origin, sight.direction));
    const auto hit = game().physics().Raycast(sight, kReach, {layers_});
    object().LookAt(hit ? hit->point : sight.At(kReach));
}

void LaserCalmingDownScript::OnFrame() {
    // The gun's own OnFrame cools it while it is active, so without this test it would cool twice
    // in a frame.
    if (!laser->active()) laser->Get<LasergunWeapon>()->CoolDown();
}

}  // namespace rubble
