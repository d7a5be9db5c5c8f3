/*
 * Harm becomes light, sound and flying pieces here. `CreatureVoice` compares `_health` with that
 * of the frame before, so a loss from whatever source leads to `HitReaction::ShowHit` and a cry.
 * `Wounds` works the other way and turns blasts and the loss of the main part into lowered
 * `_health`.
 */
#include "sandbox/creatures/reactions.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "sandbox/combat/blast_volume.h"
#include "sandbox/combat/bombs.h"
#include "sandbox/creatures/body_parts.h"
#include "sandbox/creatures/mob_basic_behavior.h"
#include "sandbox/world/markers.h"
#include "sandbox/world/passing_effects.h"

namespace rubble {
namespace {

constexpr Color kFlash{0.75f, 0.45f, 0.35f};
constexpr float kFlashTime = 0.16f;

constexpr float kBurstSpeed = 7;
constexpr float kBurstSpin = 5;

constexpr float kPainPitch = 1.35f;
constexpr float kDeathPitch = 0.75f;
constexpr float kPitchSpread = 0.08f;
constexpr float kBreath = 0.7f;
constexpr float kShortestSilence = 9;
constexpr float kLongestSilence = 24;
constexpr float kChatterVolume = 0.4f;
constexpr float kBattleCryChance = 0.3f;
constexpr float kEarshot = 110;

Vec3 MiddleOf(const Object& piece) {
    const auto renderer = piece.Get<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->bounds().center() : piece.position();
}

}  // namespace

void HitReaction::ShowHit(Vec3 point) {
    // At full flash a hit has already been shown since the last frame, so many at once give one
    // thud and one puff of crumbs.
    if (flash_ == 1) return;
    flash_ = 1;
    SetEnabled(true);
    crumbs->object().SetPosition(point);
    crumbs->Play();
    if (animator) animator->SetTrigger(creature_clips::kDamage);
    game().audio().PlayAt(thud, point);
}

void HitReaction::ShowHitOn(Ref<PartOfBodyScript> part) { ShowHit(MiddleOf(*part->piece())); }

void HitReaction::ShowLossOf(Ref<PartOfBodyScript> part) {
    // A piece that flies off itself is no longer this figure's to light.
    if (const auto own = part->Get<MeshRenderer>()) own->emission = kBlack;
    // Taken out of the skin before the hit is shown, or the flash would light it again.
    std::erase(skin, part->Get<MeshRenderer>());
    ShowHitOn(part);
    game().audio().PlayAt(snap, MiddleOf(*part->piece()));
}

void HitReaction::OnFrame() {
    // Painted before the test, so that the frame which finds the flash at zero still turns the
    // skin black before the component goes to sleep.
    Glow();
    if (flash_ == 0) SetEnabled(false);
    flash_ = std::max(flash_ - game().clock().unscaledDeltaTime() / kFlashTime, 0.0f);
}

void HitReaction::Glow() {
    for (const Ref<MeshRenderer>& renderer : skin) {
        if (renderer) renderer->emission = Lerp(kBlack, kFlash, flash_);
    }
}

void Wounds::TakeHit(const PartHit& hit) {
    const bool isBlast = hit.source.Has<BombSphereScript>() || hit.source.Has<barrel>();
    if (!isBlast || object().Has<NextbotScript>()) return;
    const std::pair blast{hit.source.id(), game().clock().frame()};
    // One blast may hit many parts in a frame. Source and frame together name it, so three parts
    // hit for 20 each cost the creature 20, not 60.
    if (std::exchange(lastBlast_, blast) != blast) Get<MobBasicBehavior>()->_health -= hit.damage;
}

void Wounds::LosePart(Ref<PartOfBodyScript> part) {
    if (Get<BodyHolder>()->main_body_part == part->object()) Get<MobBasicBehavior>()->_health = 0;
}

void Wounds::Burst() {
    Random scatter(object().id());
    for (const Ref<PartOfBodyScript>& part : object().GetAllInChildren<PartOfBodyScript>()) {
        if (!part->isItAlivePart) continue;
        part->_body_part_health = 0;
        part->ObjectTouchedByBullet(object(), 0, 0);
        const Vec3 outwards = Normalized(Flat(MiddleOf(*part->piece()) - object().position()));
        part->piece()
            ->Get<Body>()
            ->SetVelocity((outwards + kUp + scatter.InsideUnitSphere() / 2.0f) * kBurstSpeed)
            .SetAngularVelocity(scatter.OnUnitSphere() * kBurstSpin);
    }
    PlayEffectAt(*deathEffect, Get<Body>()->centerOfMass());
}

void CreatureVoice::OnStart() {
    creature_ = Get<MobBasicBehavior>();
    random_ = Random(object().id());
    lastHealth_ = creature_->_health;
    nextChatter_ = game().time() + random_.Float(0, kBreath);
}

void CreatureVoice::OnFrame() {
    // `exchange` hands back the old health while storing the new, so a drop from 50 to 40 cries
    // out once and healing passes silently.
    if (std::exchange(lastHealth_, creature_->_health) > creature_->_health) {
        Get<HitReaction>()->ShowHit(chest ? MiddleOf(*chest) : object().position());
        Call(kPainPitch);
    }
    if (!std::exchange(wasActive_, creature_->_isActive) && creature_->_isActive) Call(1);
    if (game().time() < nextChatter_) return;
    // Moved on even if `Call` then stays silent, so a swallowed chatter is not made up for later.
    nextChatter_ = game().time() + random_.Float(kShortestSilence, kLongestSilence);
    Call(1, kChatterVolume);
}

void CreatureVoice::Strike() {
    game().audio().PlayAt(strike, object().position(), {.maxDistance = kEarshot});
    if (random_.Chance(kBattleCryChance)) Call(1);
}

void CreatureVoice::Die() {
    // Without this, a cry of pain less than 0.7 seconds earlier would swallow the death call.
    quietUntil_ = 0;
    Call(kDeathPitch);
}

void CreatureVoice::Call(float pitch, float volume) {
    if (game().time() < quietUntil_) return;
    quietUntil_ = game().time() + kBreath;
    // A shrunken creature squeaks and a grown one booms.
    pitch *= (1 + random_.Float(-kPitchSpread, kPitchSpread)) / std::sqrt(std::max(object().localScale().y, 0.5f));
    game().audio().PlayAt(call, object().position(), {.volume = volume, .pitch = pitch, .maxDistance = kEarshot});
}

}  // namespace rubble
