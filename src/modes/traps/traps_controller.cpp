/*
 * Lists the active children of its object once, at the start, then measures the player's distance
 * to each of them every physics step. That decides whether the button shows and which trap it sets
 * off.
 */
#include "modes/traps/traps_controller.h"

#include "modes/traps/catapult.h"
#include "modes/traps/damage_volumes.h"
#include "modes/traps/timed_traps.h"
#include "sandbox/world/mobs_controller.h"

namespace rubble::traps {
namespace {

/// Calls the first of these methods whose class `trap` carries.
template <class... Kinds>
void RunFirst(const Object& trap, void (Kinds::*... run)()) {
    (void)((trap.Has<Kinds>() && ((*trap.Get<Kinds>().*run)(), true)) || ...);
}

}  // namespace

void TrapsController::OnStart() {
    for (Object* child : object().childList()) {
        if (child->active()) MobsController::Enlist(traps, *child);
    }
}

void TrapsController::OnFixedStep() {
    bool withinReach = false;
    for (const Ref<Object>& trap : traps) {
        if (Distance(Player->position(), trap->position()) >= minDistToTrap) continue;
        withinReach = true;
        // The last one in the list wins, not the nearest: with traps at 3 and 10 and a reach of
        // 15, the one listed later is taken.
        CurTrap = trap;
    }
    RunButton->SetActive(withinReach);
}

void TrapsController::RunCurTrap() {
    if (!CurTrap) return;
    RunFirst(*CurTrap, &CatScript::Throw, &GilControllerScript::Throw, &TrainTrapScript::RunTrain,
             &MixerController::TurnOn, &IceTrapController::TurnOn, &TeslaTrapScript::TurnOn, &PitPressScript::TurnOn);
}

}  // namespace rubble::traps
