#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/victim.h"

namespace rubble {

class AudioSource;

/// The harm that bots take: after every kind of the sandbox's, and after a boat's. Entered in the order of lookup as
/// this mode is loaded, for the amount `Harm::bot`.
inline constexpr HarmKind kBotHarm{90};

/// The health of a bot, which weapons, blasts and creatures hurt.
class BotHealth : public Victim {
public:
    virtual void Hurt(float damage) = 0;

    bool TakesHarm(HarmKind kind) const final { return kind == kBotHarm; }
    void TakeHarm(HarmKind, const Object&, Blow blow) final { Hurt(blow.damage); }

protected:
    ~BotHealth() = default;
};

}  // namespace rubble

namespace rubble::simulated_multiplayer {

class SteveBotController;

/// A bot's hit points, through which every weapon, blast and creature hurts it. It sits beside the bot's collider.
class SteveBotHealthManager : public Component, public BotHealth {
public:
    float health = 100;
    /// The brain whose death the killing hit starts. A bot without one only loses health.
    Ref<SteveBotController> steve_bot_contr;
    Ref<AudioSource> hit_sound;

    /// Not virtual: the sandbox's weapons reach this one even where a subclass has a damage entry of its own.
    void SteveBotHit(float damage);

private:
    void Hurt(float damage) final { SteveBotHit(damage); }
};

}  // namespace rubble::simulated_multiplayer
