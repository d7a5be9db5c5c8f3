#include "modes/simulated_multiplayer/bot_health.h"

#include "engine/audio/audio_source.h"
#include "modes/simulated_multiplayer/bot_controller.h"

namespace rubble::simulated_multiplayer {

void SteveBotHealthManager::SteveBotHit(float damage) {
    if (!(health > 0)) return;
    health -= damage;
    if (health > 0) {
        if (hit_sound) hit_sound->Play();
    } else if (steve_bot_contr) {
        Run(steve_bot_contr->SteveKilled());
    }
}

}  // namespace rubble::simulated_multiplayer
