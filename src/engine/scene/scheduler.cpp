/*
 * Runs coroutines and delayed calls on behalf of components, and drops them once their owner is
 * gone. Each routine has one RoutineState, shared by its nested calls, which records the innermost
 * suspended frame and what it waits for; ResumeTimed and ResumeAt pick the states that match and
 * resume that frame. Ended, stopped and cancelled entries stay in their lists until Sweep. The
 * walks by index rely on that, so Sweep must not run from within a callback.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/scene/world.h"

namespace rubble {
namespace {

/// Keeps rounding from making a wait of a whole number of frames last one more.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

struct RoutineState {
    Routine routine;
    const Clock& clock;
    Ref<Component> owner;  ///< None once the routine has ended or was stopped through a handle.
    // The owner's routineEra_ when the routine began. Once the two differ the routine counts as
    // stopped, so changing that one number ends the component's routines together.
    std::uint32_t era;
    /// The innermost routine, which is the one that waits.
    Routine::Frame waiting;
    Wait::For waitsFor = Wait::For::GameTime;
    double due = 0;
    std::uint64_t waitingSince = 0;
    RoutineHandle awaited;

    // The kind is set first, because now() picks its clock by it. A wait of 0.5 begun at 2.0 is
    // due at 2.499999, so a frame at 2.4999995 already ends it.
    void Begin(Wait wait) {
        waitsFor = wait.kind;
        due = now() + wait.seconds - kTimeTolerance;
        waitingSince = clock.frame();
    }
    double now() const { return waitsFor == Wait::For::RealTime ? clock.preciseUnscaledTime() : clock.preciseTime(); }
    bool TimeIsUp() const {
        const bool timed = waitsFor == Wait::For::GameTime || waitsFor == Wait::For::RealTime;
        // The frame test keeps a wait of zero seconds from ending in the frame it began in.
        return timed && clock.frame() > waitingSince && now() >= due && !awaited.running();
    }
};

// Handles

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
    // The copy of a handle leads somewhere else only while the owner is itself being copied.
    const auto state = other.state_.lock();
    if (state && Ref(state->owner) == state->owner) state_ = state;
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && Scheduler::IsRunning(*state);
}

void RoutineHandle::Stop() const {
    // Just the owner is emptied, so a routine can stop itself: its frame lives on until Sweep.
    if (const auto state = state_.lock()) state->owner = nullptr;
}

// Waiting

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) const {
    state->Begin(wait);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) const {
    state->Begin(NextFrame());
    state->awaited = other;
    return {{}, other.running()};
}

void Routine::promise_type::Pause::await_suspend(Frame frame) const noexcept { frame.promise().state->waiting = frame; }

Routine::Frame Routine::promise_type::Call::await_suspend(Frame frame) const noexcept {
    // The callee shares the caller's state, so its waits count as the routine's own, and returning
    // its handle resumes it at once.
    callee.promise().state = frame.promise().state;
    callee.promise().caller = frame;
    return callee;
}

void Routine::promise_type::Call::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
    // The outermost routine has no caller; the no-op handle gives control back to
    // Scheduler::Resume.
    return frame.promise().caller ? frame.promise().caller : std::noop_coroutine();
}

// Routines

bool Scheduler::IsRunning(const RoutineState& state) { return state.owner && state.owner->routineEra_ == state.era; }

RoutineHandle Scheduler::Run(Component& owner, Routine routine) {
    // Read before the routine is moved into its state.
    const Routine::Frame frame = routine.frame_;
    const auto state = std::make_shared<RoutineState>(
        RoutineState{std::move(routine), game_.clock(), owner, owner.routineEra_, frame});
    frame.promise().state = state.get();
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Resume(RoutineState& state) {
    // Taken now, since the routine may stop itself and empty state.owner.
    Component& owner = *state.owner;
    state.waiting.resume();
    const Routine::Frame outermost = state.routine.frame_;
    if (!outermost.done()) return;
    state.owner = nullptr;
    // An exception gets here once no calling routine has caught it; Guard then treats it like one
    // from the owner's callbacks.
    if (const auto failure = outermost.promise().failure) {
        game_.world().Guard(owner, [&] { std::rethrow_exception(failure); });
    }
}

template <class Ready>
void Scheduler::ResumeIf(Ready ready) {
    // Routines that are started meanwhile are appended, and wait for the next round.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        // States are allocated one by one, so this reference outlasts a growth of the list.
        RoutineState& state = *routines_[i];
        if (ready(state) && IsRunning(state)) Resume(state);
    }
}

void Scheduler::ResumeTimed() {
    ResumeIf([](const RoutineState& state) { return state.TimeIsUp(); });
}

void Scheduler::ResumeAt(Wait::For point) {
    ResumeIf([point](const RoutineState& state) { return state.waitsFor == point; });
}

void Scheduler::Sweep() {
    // Their locals are destroyed only once the list is whole again.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : routines_) {
        if (!IsRunning(*state)) ended.push_back(std::move(state));
    }
    std::erase(routines_, nullptr);
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

// Delayed calls

void Scheduler::Schedule(Component& owner, float delay, float period, MethodKey method, std::function<void()> call) {
    calls_.push_back({owner, game_.clock().preciseTime() + delay - kTimeTolerance, period, method, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::optional<MethodKey> method) {
    for (DelayedCall& call : calls_) {
        if (call.owner == owner && (!method || call.method == *method)) call.owner = nullptr;
    }
}

bool Scheduler::IsPending(const Component& owner, MethodKey method) const {
    return std::ranges::any_of(calls_,
                               [&](const DelayedCall& call) { return call.owner == owner && call.method == method; });
}

void Scheduler::MakeDueCalls() {
    const double now = game_.clock().preciseTime();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].due <= now) due.push_back(i);
    }
    std::ranges::stable_sort(due, {}, [this](std::size_t i) { return calls_[i].due; });

    for (const std::size_t i : due) {
        DelayedCall& entry = calls_[i];
        Component* const owner = entry.owner.get();
        // An earlier call in this pass may have cancelled this one.
        if (!owner) continue;
        if (entry.period > 0) {
            // Missed periods are not made up: due 1.0 with period 0.5 gives 1.5 at time 1.2, but
            // 3.0 at time 3.0.
            entry.due = std::max(entry.due + entry.period, now);
        } else {
            // Emptied before the call is made, so that IsPending does not count it while it runs.
            entry.owner = nullptr;
        }
        // The call may schedule others, which moves the list.
        game_.world().Guard(*owner, std::function(entry.call));
    }
}

}  // namespace rubble
