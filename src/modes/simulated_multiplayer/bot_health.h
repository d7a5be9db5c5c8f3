#pragma once

#include "engine/scene/component.h"
#include "sandbox/world/mode_hooks.h"

namespace rubble {
class AudioSource;
}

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
