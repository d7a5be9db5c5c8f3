// How a body and a creature take a hit: what is seen and heard, and what it costs.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace rubble {

class Animator;
class MeshRenderer;
class MobBasicBehavior;
class ParticleSystem;
class PartOfBodyScript;
struct PartHit;
struct SoundClip;

/// Makes a figure flash, flinch, shed crumbs and thud. It is enabled only while the flash fades.
class HitReaction : public Component {
public:
    std::vector<Ref<MeshRenderer>> skin;
    Ref<ParticleSystem> crumbs;
    /// May be none. It gets the trigger "Damage".
    Ref<Animator> animator;
    std::shared_ptr<const SoundClip> thud;
    std::shared_ptr<const SoundClip> snap;

    /// Once a frame at most.
    void ShowHit(Vec3 point);
    void ShowHitOn(Ref<PartOfBodyScript> part);
    void ShowLossOf(Ref<PartOfBodyScript> part);

private:
    void OnFrame() override;
    void Glow();

    float flash_ = 0;
};

/// Ties a creature's health to its body: a blast that reaches a part hurts it as it would a nextbot, it does not
/// outlive its main part, and it bursts into its parts when it dies. Weapons that hurt by touch lower its health
/// themselves.
class Wounds : public Component {
public:
    /// A template, which is left where it dies.
    Ref<Object> deathEffect;

    void TakeHit(const PartHit& hit);
    void LosePart(Ref<PartOfBodyScript> part);
    void Burst();

private:
    /// A blast reaches several parts, and counts once: this is the id of the last one's object, and its frame.
    std::pair<std::uint64_t, std::uint64_t> lastBlast_;
};

/// A creature's one call, which it gives now and then, higher in pain and lower at its death.
class CreatureVoice : public Component {
public:
    std::shared_ptr<const SoundClip> call;
    std::shared_ptr<const SoundClip> strike;
    /// Where it shows a loss of health that came through no part.
    Ref<Object> chest;

    /// For its attack clips.
    void Strike();
    void Die();

private:
    void OnStart() override;
    void OnFrame() override;
    /// Unless it has only just called.
    void Call(float pitch, float volume = 1);

    Ref<MobBasicBehavior> creature_;
    Random random_;
    float lastHealth_ = 0;
    bool wasActive_ = false;
    float quietUntil_ = 0;
    float nextChatter_ = 0;
};

}  // namespace rubble
