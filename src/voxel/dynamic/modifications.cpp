/*
 * Lets components react to what happens to the voxel object beside them. `OnCreate` looks the
 * target up, `OnStart` subscribes to one of its events, and the handler then pushes a body, leaves
 * an effect or blocks a request. A target of the wrong kind leaves the component without a
 * subscription, so the handlers may use the target without checking it.
 */
#include "voxel/dynamic/modifications.h"

#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "voxel/dynamic/dynamic_voxel_obj.h"

namespace rubble {
namespace {

/// The copy of a running object comes with its listeners, and then starts again.
template <class Announcement, class Listener, class Method>
void ListenOnce(Announcement& event, Listener& listener, Method method) {
    // Without the removal, a copied listener would stay beside the new one and handle the same
    // event twice.
    event.Remove(listener);
    event.Add(listener, method);
}

}  // namespace

void VoxModification::OnCreate() { targetObj = Get<VoxelObjBase>(); }

Ref<DynamicVoxelObj> VoxModification::dynamicTarget() const { return targetObj.As<DynamicVoxelObj>(); }

void DestructionForce::OnStart() {
    if (!dynamicTarget()) return game().log().Warning("No dynamicVoxelobject found!");
    ListenOnce(dynamicTarget()->onFragmentSpawned, *this, &DestructionForce::OnFragmentSpawned);
}

void DestructionForce::OnFixedStep() {
    // Returning true drops the entry. A push whose body is gone is dropped unused, one on a
    // kinematic body is kept for a later step, and any other is applied once and then dropped.
    std::erase_if(*cachedFragments, [](const Push& push) {
        if (!push.body) return true;
        if (push.body->kinematic()) return false;
        push.body->AddForce(push.force, ForceMode::VelocityChange);
        return true;
    });
}

void DestructionForce::OnFragmentSpawned(Object& fragment) {
    const Ref<Body> body = fragment.Get<Body>();
    if (!body) return;
    // With the destruction at (0, 0, 0), a fragment at (0, 3, 0) and a force of 10, the push is
    // (0, 10, 0), or (0, -10, 0) when inverted.
    const Vec3 away = Normalized(fragment.position() - dynamicTarget()->lastDestructionPoint);
    cachedFragments->push_back({body, (inverseDirection ? -away : away) * destructionForce});
}

void Mod_DestroyParticleEffect::OnStart() {
    if (targetObj) ListenOnce(targetObj->onVoxelDestroy, *this, &Mod_DestroyParticleEffect::OnVoxelDestroy);
}

// `DestroyVoxObj` raises this event before it clears the object, so the palette is still there to
// pick a colour from.
void Mod_DestroyParticleEffect::OnVoxelDestroy() {
    if (!particleEffect) return;
    const Pose pose = object().pose();
    const auto paint = [&](Object& effect) {
        const Ref<ParticleSystem> particles = effect.Get<ParticleSystem>();
        if (particles && setParticleColor) particles->SetStartColor(targetObj->GetColorFromVoxelData());
    };
    particleEffect->CopyWith({.pose = &pose, .setUp = paint}).DestroyAfter(destroyTime);
}

void Mod_SmallFragment::OnStart() {
    const Ref<DynamicVoxelObj> target = dynamicTarget();
    if (!target) return;
    // Decided once at the start: an object that shrinks below the threshold later does not become
    // small.
    isSmallFragment = target->activeVoxelCount() < thresholdVoxelCount;
    ListenOnce(target->onVoxDestruction, *this, &Mod_SmallFragment::OnVoxDestruction);
}

void Mod_SmallFragment::OnVoxDestruction(DynamicVoxelObj& /*sender*/, dynamic::VoxDestructionEventArgs& args) {
    if (!isSmallFragment) return;
    // With a percentage of 0.7, a draw of 0.9 blocks the request and a draw of 0.4 lets it
    // through. The push below follows in both cases.
    if (game().random().Value() > destructionPercentage) args.BlockDestruction = true;
    if (const Ref<Body> body = Get<Body>()) {
        const Vec3 away = Normalized(object().position() - args.DestructionDate.start);
        body->AddForce(away * destructionForce, ForceMode::VelocityChange);
    }
}

}  // namespace rubble
