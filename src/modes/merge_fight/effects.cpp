/*
 * Plays smoke, hit, confetti and money effects from copies made in OnCreate, so that a battle
 * creates no objects for them. Smoke and hits take the first copy that is not playing, move it and
 * play it. Money pop-ups go round a ring in turn, without asking whether one is still in use.
 */
#include "modes/merge_fight/effects.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace rubble::merge_fight {
namespace {

using Pool = std::vector<Ref<ParticleSystem>>;

constexpr int kSmokeCopies = 15;
constexpr int kPopCopies = 2;
const Vec3 kOutOfView{0, -10, -20};

Pool MakePool(const ParticleSystem& original, int size, const Pose& pose) {
    Pool pool;
    for (int i = 0; i < size; ++i) {
        pool.push_back(original.object().Copy(pose.position, pose.rotation).Get<ParticleSystem>());
        // A copy that played from the start would count as busy in FirstIdle.
        pool.back()->Stop();
    }
    return pool;
}

// When all copies play, the given one is moved and played again, so its earlier effect is cut
// short where it was.
ParticleSystem& FirstIdle(const Pool& pool, const Ref<ParticleSystem>& ifAllPlay) {
    const auto idle = std::ranges::find_if(pool, [](const Ref<ParticleSystem>& copy) { return !copy->isPlaying(); });
    return idle == pool.end() ? *ifAllPlay : **idle;
}

void PlayAt(ParticleSystem& effect, Vec3 position) {
    effect.object().SetPosition(position);
    effect.Play();
}

}  // namespace

void ParticlesManager::OnCreate() {
    Instance = *this;
    smokePool_ = MakePool(*SmokeParticles, kSmokeCopies, SmokeParticles->object().pose());
    for (const auto& pop : {AttackPopParticles0, AttackPopParticles1, AttackPopParticles2, AttackPopParticles3,
                            AttackPopParticles4, AttackPopParticles5}) {
        // Turned by -90 degrees about x, the spray along z points upwards.
        popPools_.push_back(MakePool(*pop, kPopCopies, {kOutOfView, Euler(-90, 0, 0)}));
    }
    for (const auto& confetti : ConfettiParticles) confetti->Stop();
}

void ParticlesManager::MakeSmokeParticles(Vec3 position, Color color) {
    ParticleSystem& smoke = FirstIdle(smokePool_, smokePool_.front());
    // Set before the effect plays, so that its new particles come out in this colour.
    if (smokeGirlColor) smoke.SetStartColor(color);
    PlayAt(smoke, position + smokeOffset);
}

void ParticlesManager::MakePopParticles(Vec3 position, int level) {
    // Levels 0 to 5 have pools of their own. Level 6 takes the last one, and so does a negative
    // level.
    const Pool& pool = level >= 0 && level < std::ssize(popPools_) ? popPools_[level] : popPools_.back();
    PlayAt(FirstIdle(pool, pool.back()), position);
}

void ParticlesManager::MakeConfettiParticles() {
    for (const auto& confetti : ConfettiParticles) confetti->Play();
}

void MoneyEffectManager::OnCreate() {
    Instance = *this;
    for (Ref<Object>& popUp : ring_) popUp = MoneyEffect->Copy(kOutOfView);
}

void MoneyEffectManager::MakeMoneyEffect(Vec3 position, int amount) {
    // The counter only grows, and the remainder wraps it: with 30 copies, the 31st pop-up has 30 %
    // 30 = 0 and reuses the first, the oldest one shown.
    Object& popUp = ring_[next_++ % ring_.size()]->SetPosition(position);
    popUp.GetInChildren<Text>(Search::Everything)->SetText(fmt::format("$ {}", amount));
    popUp.Get<Animator>()->SetTrigger("Pop");
}

}  // namespace rubble::merge_fight
