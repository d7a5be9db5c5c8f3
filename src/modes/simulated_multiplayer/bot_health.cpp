#include "modes/simulated_multiplayer/bot_health.h"

#include "engine/audio/audio_source.h"

namespace rubble::simulated_multiplayer {

void SteveBotHealthManager::SteveBotHit(float damage) {
    if (!(health > 0)) return;
    health -= damage;
    if (health > 0) {
        if (hit_sound) hit_sound->Play();
    }
}

}  // namespace rubble::simulated_multiplayer
