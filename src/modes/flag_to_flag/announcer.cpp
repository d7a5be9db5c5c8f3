/*
 * Rewrites the flag texts, the goal and the home marker in each late frame from the state of the
 * match, so no event has to reach it. It reads an empty flag reference as a flag that someone
 * carries, because taking one destroys it.
 */
#include "modes/flag_to_flag/announcer.h"

#include "engine/ui/text.h"
#include "modes/flag_to_flag/flag_player.h"
#include "modes/flag_to_flag/flags.h"
#include "modes/flag_to_flag/match.h"

namespace rubble::flag_to_flag {
namespace {

// Only distance counts: a flag dropped 7 units from its base still reads as at base.
const char* Whereabouts(Ref<Object> flag, const Object& base) {
    if (!flag) return "Taken!";
    return Distance(flag->position(), base.position()) < FlagToFlagBaseScript::kRadius ? "At base" : "Dropped";
}

}  // namespace

void FlagAnnouncer::OnLateFrame() {
    blueFlagText->SetText(Whereabouts(match->blue_flag, *match->blue_base));
    redFlagText->SetText(Whereabouts(match->red_flag, *match->red_base));
    goalText->SetText(Goal());
    homeMarker->SetActive(match->player_flagToFlag->isFlagGrabbed);
}

const char* FlagAnnouncer::Goal() const {
    const PlayerFlagToFlagScript& player = *match->player_flagToFlag;
    if (!match->isGameStarted || match->isSessionFinished || player.isDead) return "";
    if (player.isFlagGrabbed) return "You have the flag! Run to the blue base";
    return match->red_flag ? "Take the red flag" : "Cover your flag carrier";
}

}  // namespace rubble::flag_to_flag
