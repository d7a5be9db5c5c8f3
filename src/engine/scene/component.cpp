/*
 * Passes a component's requests on to its game: enabling and removal go to the world, routines and
 * delayed calls to the scheduler, each with the component itself as the owner.
 */
#include "engine/scene/component.h"

#include "engine/game.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace rubble {

void Component::SetEnabled(bool enabled) {
    // `std::exchange` yields the old value, so setting the same state again does nothing. Before
    // `OnCreate` only the flag is stored.
    if (std::exchange(enabled_, enabled) != enabled && created_) game().world().Refresh(*this);
}

void Component::Remove() { game().world().Doom(*this); }

void Component::RemoveNow() { game().world().Destroy(*this); }

RoutineHandle Component::Run(Routine routine) {
    if (!alive() || !object_->active()) return {};
    return game().scheduler().Run(*this, std::move(routine));
}

void Component::StopRoutines() { ++routineEra_; }

void Component::Schedule(float delay, float period, MethodKey method, std::function<void()> call) {
    game().scheduler().Schedule(*this, delay, period, method, std::move(call));
}

void Component::CancelCalls() { game().scheduler().Cancel(*this, std::nullopt); }

void Component::Cancel(MethodKey method) { game().scheduler().Cancel(*this, method); }

bool Component::IsPending(MethodKey method) const { return game().scheduler().IsPending(*this, method); }

}  // namespace rubble
