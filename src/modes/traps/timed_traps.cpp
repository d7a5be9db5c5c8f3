/*
 * Runs the cycle that the timed traps share: `Spring` marks the trap as running, plays its clip
 * and powers it, and `Reboot` undoes this. Subclasses hook in through `SetPowered`.
 */
#include "modes/traps/timed_traps.h"

#include <utility>

#include "engine/anim/animator.h"
#include "modes/traps/damage_volumes.h"
#include "sandbox/world/curved_line.h"

namespace rubble::traps {

bool TimedTrap::Spring(std::string_view trigger) {
    if (std::exchange(isRebooting, true)) return false;
    anim->SetTrigger(trigger);
    SetPowered(true);
    return true;
}

void TimedTrap::SpringFor(float seconds, std::string_view trigger) {
    // Only a press that set the trap off books a `Reboot`, so presses while it runs cannot re-arm
    // it early.
    if (Spring(trigger)) After(seconds, &TimedTrap::Reboot);
}

void TimedTrap::Reboot() {
    anim->SetTrigger(triggers::kReboot);
    isRebooting = false;
    SetPowered(false);
}

void TeslaTrapScript::OnFrame() {
    lineBetweenObjects& arc = *Get<lineBetweenObjects>();
    if (running()) return arc.DrawTrajectory(_tesla_sphere);
    arc.ResetLine();
    SetPowered(false);
}

void MixerController::SetPowered(bool powered) { blades_script->isBladesActive = powered; }

void MaceScript::TurnOn() { anim->SetTrigger(triggers::kRotate); }

}  // namespace rubble::traps
