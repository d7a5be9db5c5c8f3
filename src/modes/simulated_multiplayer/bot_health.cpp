/*
 * Takes hits for a bot until its health runs out, and then runs the brain's death routine here.
 */
#include "modes/simulated_multiplayer/bot_health.h"

#include "engine/audio/audio_source.h"
#include "modes/simulated_multiplayer/bot_controller.h"
#include "sandbox/combat/damage.h"

namespace rubble::simulated_multiplayer {
namespace {

[[maybe_unused]] const bool kBotHarmEntered = AddHarmKind(kBotHarm, &Harm::bot);

}  // namespace

void SteveBotHealthManager::SteveBotHit(float damage) {
    // Hits during the death routine stop here, so it is started only once.
    if (!(health > 0)) return;
    health -= damage;
    if (health > 0) {
        if (hit_sound) hit_sound->Play();
    } else if (steve_bot_contr) {
        Run(steve_bot_contr->SteveKilled());
    }
}

}  // namespace rubble::simulated_multiplayer
