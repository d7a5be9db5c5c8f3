/*
 * Moves a flag from the field to a carrier and turns the carrier's arrival at its base into a
 * point. A flag that is taken is destroyed and lives on only as a mark on the bot or player. Each
 * base looks for that mark around itself in every frame of the session and calls AwardMatch, which
 * ends the match.
 */
#include "modes/flag_to_flag/flags.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/flag_to_flag/match.h"

namespace rubble::flag_to_flag {

void FlagManagerScript::OnTriggerEnter(Collider& other) {
    if (!isFlagActive || !HandTo(other.object())) return;
    // The flag is still there for the rest of the frame, so a second visitor must be refused from
    // here on.
    isFlagActive = false;
    object().SetActive(false).Destroy();
}

bool FlagManagerScript::HandTo(const Object& visitor) const {
    if (const auto bot = visitor.Get<SteveFlagGrabBotScript>()) {
        if (bot->isBlueBot == isBlueFlag || !bot->ReturnActiveStatus()) return false;
        bot->FlagGrabbed();
        return true;
    }
    const auto player = visitor.Get<PlayerFlagToFlagScript>();
    if (isBlueFlag || !player || !player->ReturnActiveStatus()) return false;
    player->ChangeGrabbedStatus(true);
    return true;
}

Routine FlagToFlagBaseScript::Watch() {
    while (!flag_to_flag_controller->isSessionFinished) {
        for (const Ref<Collider>& visitor :
             game().physics().OverlapSphere(object().position(), kRadius, {trigger_layers})) {
            // AwardMatch can destroy the bots in this list and clear isGameStarted, so later
            // visitors may be gone and a second carrier must not score.
            if (!visitor || !IsOwnCarrier(*visitor) || !flag_to_flag_controller->isGameStarted) continue;
            game().log().Info("{} Won!", isBlueBase ? "Blues" : "Reds");
            flag_to_flag_controller->AwardMatch(isBlueBase);
        }
        co_await NextFrame();
    }
}

bool FlagToFlagBaseScript::IsOwnCarrier(Collider& visitor) {
    if (const Ref<SteveFlagGrabBotScript> bot = cached_bots.BotOf(visitor)) {
        game().log().Info("BotTouchedTheBase{}", bot->isBlueBot && bot->is_he_grabbed_flag ? "True" : "False");
        return bot->isBlueBot == isBlueBase && bot->is_he_grabbed_flag;
    }
    const auto player = visitor.Get<PlayerFlagToFlagScript>();
    return isBlueBase && player && player->isFlagGrabbed;
}

}  // namespace rubble::flag_to_flag
