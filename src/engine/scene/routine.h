// Routines: component code that waits and goes on in a later frame.
//
//     Routine Door::OpenForAWhile(float seconds) {
//         Open();
//         co_await Seconds(seconds);
//         Close();
//     }
//     ...
//     Run(OpenForAWhile(3));
//
// A routine can wait for time, a frame, a fixed step, another routine (`co_await Close()` runs it as part of this
// one), a routine that runs by itself (`co_await handle`) or a condition (`while (!ready) co_await NextFrame();`).
// Its parameters outlive the call, so it takes values and handles, never references.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace rubble {

struct RoutineState;

/// What a routine waits for.
struct Wait {
    enum class For { GameTime, RealTime, FixedStep, EndOfFrame };
    For kind = For::GameTime;
    float seconds = 0;
};

/// Every wait for time lasts at least until the next frame.
constexpr Wait Seconds(float seconds) { return {Wait::For::GameTime, seconds}; }
/// Ignores the time scale.
constexpr Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
constexpr Wait NextFrame() { return Seconds(0); }
/// Goes on after the next physics step and its contacts.
constexpr Wait NextFixedStep() { return {Wait::For::FixedStep}; }
/// Goes on after this frame's late steps.
constexpr Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

/// Watches or stops a routine that was started. It copies as empty when its component is copied.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle(RoutineHandle&&) noexcept = default;
    RoutineHandle& operator=(const RoutineHandle&) = default;
    RoutineHandle& operator=(RoutineHandle&&) noexcept = default;

    bool running() const;
    /// Does nothing if the routine has ended. A routine that stops itself goes on until its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// A routine that has not begun. Give it to `Component::Run`, or `co_await` it from another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        /// The routine that awaits this one, if any.
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        struct Pause : std::suspend_always {
            bool needed = true;
            bool await_ready() const noexcept { return !needed; }
            void await_suspend(Frame frame) const noexcept;
        };
        struct Call : std::suspend_always {
            Frame callee;
            Frame await_suspend(Frame frame) const noexcept;
            void await_resume() const;
        };
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(Wait wait) const;
        /// Goes on once that routine has ended or been stopped.
        Pause await_transform(const RoutineHandle& other) const;
        Call await_transform(const Routine& callee) const { return {{}, callee.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace rubble
