/*
 * Drains a tank in fixed steps while nitro is on, and turns it into a push for cars or a higher
 * speed for jets. Both call `Burn` in their step; a jet's tank also refills while it is not
 * burning.
 */
#include "sandbox/vehicles/nitro.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/ui/picture.h"
#include "sandbox/vehicles/aircraft.h"

namespace rubble {

void Nitro::TurnNitroBoost(bool turn) {
    isNitroOn = turn;
    for (const Ref<ParticleSystem>& effect : {speed_wind, nitro_boost_effect}) turn ? effect->Play() : effect->Stop();
    turn ? nitro_sound->Play() : nitro_sound->Stop();
}

void Nitro::SetCurFillness() const { NitroCircleBar->SetFillAmount(cur_nitro_fillAmount / nitro_fillAmount); }

bool Nitro::Burn() {
    // The call is virtual, so a jet that runs dry also gets its normal speed back. The step that
    // takes the fill below 0 still burns, and the next one switches off.
    if (isNitroOn && cur_nitro_fillAmount < 0) TurnNitroBoost(false);
    if (!isNitroOn) return false;
    cur_nitro_fillAmount -= Clock::kFixedStep;
    SetCurFillness();
    return true;
}

void NitroBoostScript::OnFixedStep() {
    if (Burn()) Get<Body>()->AddRelativeForce(kForward * force, ForceMode::Acceleration);
}

void JetNitroBoostScript::TurnNitroBoost(bool turn) {
    Nitro::TurnNitroBoost(turn);
    HelicopterController& jet = *Get<HelicopterController>();
    jet.ChangeSpeed(turn ? jet_speed_with_nitro : init_jet_speed);
    jet.NitroPower(turn);
}

void JetNitroBoostScript::TurnNitroBoostBut(bool turn) {
    _nitroBoost_but->SetActive(turn);
    if (turn) SetCurFillness();
}

void JetNitroBoostScript::OnFixedStep() {
    // Logged on every step that burns, on purpose: the line traces the nitro.
    if (Burn()) return game().log().Info("nitro_minus");
    // Refilling runs as fast as burning: 2 seconds for a default tank.
    if (cur_nitro_fillAmount >= nitro_fillAmount) return;
    cur_nitro_fillAmount += Clock::kFixedStep;
    SetCurFillness();
}

}  // namespace rubble
