// The effects of a battle. All are made when the scene opens, then moved about and replayed.
#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rubble {
class ParticleSystem;
}

namespace rubble::merge_fight {

class ParticlesManager : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<ParticlesManager> Instance;

    std::vector<Ref<ParticleSystem>> ConfettiParticles;
    Ref<ParticleSystem> SmokeParticles;
    /// Whether smoke takes the colour of the girl who appears in it.
    bool smokeGirlColor = false;
    Vec3 smokeOffset;
    /// The hits of fighters of each level; the last serves all higher ones. They spray along z.
    Ref<ParticleSystem> AttackPopParticles0, AttackPopParticles1, AttackPopParticles2, AttackPopParticles3,
        AttackPopParticles4, AttackPopParticles5;

    void MakeSmokeParticles(Vec3 position, Color color);
    void MakePopParticles(Vec3 position, int level);
    void MakeConfettiParticles();

private:
    using Pool = std::vector<Ref<ParticleSystem>>;

    void OnCreate() override;

    Pool smokePool_;
    std::vector<Pool> popPools_;
};

/// Shows what a hit earned.
class MoneyEffectManager : public Component {
public:
    /// Static on purpose: every caller reaches the one through it, and it reads as none once that one is gone.
    static inline Ref<MoneyEffectManager> Instance;

    /// Has an animator that takes "Pop", and a text below it.
    Ref<Object> MoneyEffect;

    void MakeMoneyEffect(Vec3 position, int amount);

private:
    void OnCreate() override;

    std::array<Ref<Object>, 30> ring_;
    std::size_t next_ = 0;
};

}  // namespace rubble::merge_fight
