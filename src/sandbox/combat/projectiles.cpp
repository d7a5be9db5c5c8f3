#include "sandbox/combat/projectiles.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/combat/damage.h"
#include "sandbox/world/passing_effects.h"
#include "voxel/classic/voxel_object.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"
#include "voxel/tags.h"

namespace rubble {
namespace {

constexpr float kBulletStrength = 0.7f;
constexpr float kProbeRadius = 2;

/// The way that a projectile throws debris. It is reckoned from the world's origin, so it varies across a map.
Vec3 DebrisDirection(const Object& projectile) { return Normalized(projectile.position() + projectile.forward()); }

/// Whether a projectile has come to a part of a voxel model where there are no voxels.
bool FindsOnlyAir(const Object& projectile, const VoxelTarget& target) {
    const Vec3 point = projectile.position();
    if (!target.classicModel) {
        return target.dynamicModel && !target.dynamicModel->CheckIsVoxelsInArea(point, point, kProbeRadius);
    }
    if (target.classicModel->VoxelInArea(kBulletStrength, point, DebrisDirection(projectile))) return false;
    // Logged on every probe that finds nothing, on purpose: the line tells why a projectile flew on.
    projectile.game().log().Info("0 voxels detected!");
    return true;
}

bool IsEdible(const Object& model) {
    return model.HasTag(tags::kSmallBuilding) || model.HasTag(tags::kBuilding) || model.HasTag(tags::kBlock) ||
           model.HasTag(tags::kGrabbable);
}

}  // namespace

void BulletBehaviour::OnTriggerEnter(Collider& other) {
    // It can meet several colliders before the frame's end removes it.
    if (spent_) return;
    const VoxelTarget target = VoxelTargetOf(other.object());
    if (FindsOnlyAir(object(), target)) {
        _noVoxelOnFirstContact = true;
        return;
    }
    spent_ = true;
    if (target.classicModel) {
        target.classicModel->ComputeCollision(kBulletStrength, object().position(), DebrisDirection(object()));
    }
    if (bombsphereScript) {
        bombsphereScript->Boom();
        if (!target.classicModel) SetOffExplosive(bombsphereScript->object());
    }
    PlayAndLeaveBehind(impactEffect);
    object().Destroy();
}

void BulletBehaviour::OnTriggerExit(Collider& other) {
    if (_noVoxelOnFirstContact) OnTriggerEnter(other);
}

void BombScript::OnTriggerEnter(Collider& other) {
    if (spent_) return;
    if (FindsOnlyAir(object(), VoxelTargetOf(other.object()))) {
        _noVoxelOnFirstContact = true;
        return;
    }
    spent_ = true;
    BlowUp(Demo_bomb_script ? Demo_bomb_script->object() : object());
}

void BombScript::OnTriggerExit(Collider& other) {
    if (_noVoxelOnFirstContact) OnTriggerEnter(other);
}

void NanitesTestingScript::OnStart() {
    After(flightTime, [this] {
        if (!isAlreadyActivated) object().Destroy();
    });
}

void NanitesTestingScript::OnTriggerEnter(Collider& other) {
    if (isAlreadyActivated) return;
    Object& surface = other.object();
    const Ref<VoxelObject> model = VoxelTargetOf(surface).classicModel;
    if (!model || !IsEdible(model->object())) return;

    // A model with a child is being eaten already, and heard.
    if (surface.childCount() == 0) eatingAudio->Play();
    Get<Body>()->SetKinematic(true);
    object().SetParent(surface);
    isAlreadyActivated = true;
    Run(model->DeleteModelStepByStep(object().localPosition()));
    Get<MeshRenderer>()->SetEnabled(false);
    nanite_splash->Play();
}

void FacesItsFlight::OnLateFrame() {
    const Vec3 velocity = object().GetInParents<Body>()->velocity();
    if (velocity != Vec3()) object().SetRotation(LookRotation(velocity));
}

}  // namespace rubble
