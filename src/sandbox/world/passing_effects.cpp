/*
 * Gives effects a short life of their own, either as a copy of a template or by detaching the
 * effect itself.
 */
#include "sandbox/world/passing_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

namespace rubble {
namespace {

constexpr float kEffectLifetime = 2;

}  // namespace

Object& PlayEffectAt(const Object& effect, Vec3 point) {
    Object& copy = effect.Copy(point).SetActive(true);
    copy.DestroyAfter(kEffectLifetime);
    return copy;
}

void LeaveBehind(Object& effect) { effect.SetParent(nullptr).DestroyAfter(kEffectLifetime); }

void PlayAndLeaveBehind(Ref<ParticleSystem> effect) {
    if (!effect) return;
    // Detached before its rotation is reset, so that no parent can tilt it again while it plays.
    LeaveBehind(effect->object());
    // Smoke rises, however the bomb lay.
    effect->object().SetRotation({});
    effect->Play();
    if (const Ref<AudioSource> sound = effect->Get<AudioSource>()) sound->Play();
}

}  // namespace rubble
