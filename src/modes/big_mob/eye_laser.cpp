/*
 * Fires a beam from a monster's eye and applies it to whatever it meets. StartRaying and
 * StopRaying switch the particles and the hum; ShootTheRay casts the ray, draws the line to the
 * hit and hands the hit to Strike, which scorches things without voxels and cuts the others by
 * their kind of model.
 */
#include "modes/big_mob/eye_laser.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "sandbox/combat/damage.h"
#include "sandbox/weapons/laser.h"
#include "sandbox/world/curved_line.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble::big_mob {
namespace {

/// By then the part has made its mesh.
constexpr float kSettlingSeconds = 3;
constexpr float kReach = 100000;
constexpr Cut kCut{.strength = 0.5f, .reach = 7};
constexpr float kDynamicCutRadius = 10;
constexpr float kVehicleDamage = 0.17f;

}  // namespace

void EyeLaserScript::OnStart() { After(kSettlingSeconds, &EyeLaserScript::ChangeEyeParent); }

// A falling part gets its body on the mesh object, so the eye must hang on that to go down with
// it. Without a mesh it stays where it is.
void EyeLaserScript::ChangeEyeParent() {
    if (const Ref<Object> mesh = object().GetInParents<VoxelObject>()->meshObject()) object().SetParent(mesh);
}

void EyeLaserScript::StartRaying() {
    shootParticle->Play();
    hitParticle->Play();
    hum->Play();
}

void EyeLaserScript::StopRaying() {
    lineBetweenObjManager->ResetLine();
    shootParticle->Stop();
    hitParticle->Stop();
    hum->Stop();
}

void EyeLaserScript::ShootTheRay() {
    const auto hit = game().physics().Raycast({object().position(), object().forward()}, kReach, {layer_mask});
    if (!hit) return;
    lineBetweenObjManager->DrawTrajectory(hit->point);
    hitParticle->object().SetPose({hit->point});
    Strike(*hit);
}

void EyeLaserScript::Strike(const RayHit& hit) {
    const auto [classicModel, dynamicModel] = VoxelTargetOf(*hit.object);
    if (!classicModel && !dynamicModel) return Scorch(object(), hit);

    // Comes before the area tests, so the damage does not depend on there being voxels left to
    // cut.
    Hurt(*hit.object, object(), {.vehicle = kVehicleDamage});
    if (classicModel) {
        if (!classicModel->VoxelInArea(kCut.strength, hit.point, hit.normal, kCut.reach)) return;
        classicModel->ComputeCollision(kCut.strength, hit.point, hit.normal, kCut.reach);
    } else if (dynamicModel->CheckIsVoxelsInArea(hit.point, hit.point, kCut.reach)) {
        // The test before this reaches 7 around the hit, while the sphere cut out has a radius of
        // 10.
        dynamicModel->AddDestruction_Sphere(hit.point, kDynamicCutRadius);
    }
}

}  // namespace rubble::big_mob
