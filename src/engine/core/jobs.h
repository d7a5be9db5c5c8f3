// Work on worker threads. A job owns or shares everything it reads, and never touches an object or a `Ref`.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/clock.h"

namespace rubble {

enum class JobTiming {
    /// A job is done as soon as a worker has finished it.
    Free,
    /// A job is done a set number of frames after it was started, so that a run can be repeated exactly.
    Fixed,
};

/// What a job's owner and its worker share.
class JobState {
public:
    virtual ~JobState() = default;

    /// Does the work, unless another thread has taken it already.
    void Execute();
    bool IsDone() const;
    /// Returns once the work is finished, doing it here if no worker has begun; rethrows what it threw.
    void Finish();

private:
    friend class Jobs;
    enum class Stage { Queued, Running, Finished };

    virtual void Work() = 0;

    std::atomic<Stage> stage_ = Stage::Queued;
    std::exception_ptr failure_;
    const Clock* clock_ = nullptr;  ///< Set with fixed timing.
    std::uint64_t dueFrame_ = 0;
};

/// The future result of a job. Dropping it abandons the job, which frees its own data. It copies as empty.
template <class Result>
class Job {
public:
    Job() = default;
    Job(const Job&) {}
    Job(Job&&) noexcept = default;
    Job& operator=(Job&&) noexcept = default;

    /// Whether there is a job whose result has not been taken.
    explicit operator bool() const { return state_ != nullptr; }
    bool done() const { return state_ && state_->IsDone(); }

    /// The result, waiting for it if need be. Leaves this empty.
    Result Take() {
        const auto state = std::move(state_);
        state->Finish();
        return std::move(*state->result);
    }

private:
    friend class Jobs;

    struct State : JobState {
        std::optional<Result> result;
    };

    std::shared_ptr<State> state_;
};

/// Starts jobs, and waits for those still running when it is destroyed.
class Jobs {
public:
    Jobs(const Clock& clock, JobTiming timing);
    ~Jobs();

    /// Runs `work`, which returns a value, on a worker. With fixed timing it is done `frames` frames from now.
    template <class Function, class Result = std::invoke_result_t<Function&>>
    Job<Result> Run(Function work, int frames = 1) {
        struct Task final : Job<Result>::State {
            explicit Task(Function&& f) : function(std::move(f)) {}
            void Work() override {
                this->result.emplace((*function)());
                function.reset();
            }
            std::optional<Function> function;
        };
        Job<Result> job;
        job.state_ = std::make_shared<Task>(std::move(work));
        Enqueue(job.state_, frames);
        return job;
    }

private:
    struct Workers;

    void Enqueue(const std::shared_ptr<JobState>& state, int frames);

    const Clock& clock_;
    JobTiming timing_;
    std::unique_ptr<Workers> workers_;
};

/// Calls `body` for 0..count-1 across the workers and returns when all calls have. May be used inside a job.
void ParallelFor(int count, const std::function<void(int)>& body);

/// While it lives, the jobs and parallel loops of the whole process take at most `workers` threads beside the one that
/// waits for them; with 0, that thread does each loop alone. For tests that check that a run comes out the same
/// however many threads share it. Under the thread sanitizer, whose workers are plain threads, it changes nothing.
class WorkerLimit {
public:
    explicit WorkerLimit(int workers);
    WorkerLimit(const WorkerLimit&) = delete;
    ~WorkerLimit();

private:
    struct Control;
    std::unique_ptr<Control> control_;
};

}  // namespace rubble
