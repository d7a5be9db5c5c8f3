#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace rubble {

/// Keeps the routines and delayed calls of all components, and runs them when they are due. For the engine's own use.
class Scheduler {
public:
    explicit Scheduler(Game& game) : game_(game) {}

    RoutineHandle Run(Component& owner, Routine routine);
    /// Resumes the routines whose wait for time, or for another routine, is over, in the order they were started.
    void ResumeTimed();
    /// Resumes the routines that wait for this point of the frame.
    void ResumeAt(Wait::For point);
    /// Frees the routines that ended or were stopped, while their owners' memory is still there.
    void Sweep();
    static bool IsRunning(const RoutineState& state);

    void Schedule(Component& owner, float delay, float period, MethodKey method, std::function<void()> call);
    /// Without a method, cancels all of the owner's calls.
    void Cancel(const Component& owner, std::optional<MethodKey> method);
    bool IsPending(const Component& owner, MethodKey method) const;
    /// Makes the calls that are due, earliest first.
    void MakeDueCalls();

private:
    struct DelayedCall {
        Ref<Component> owner;  ///< None once the call is made or cancelled.
        double due;
        float period;
        MethodKey method;
        std::function<void()> call;
    };

    template <class Ready>
    void ResumeIf(Ready ready);
    void Resume(RoutineState& state);

    Game& game_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace rubble
