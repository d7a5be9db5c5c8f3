/*
 * A job runs at most once, on whichever thread first moves its stage from Queued: a worker, or the
 * owner in Finish. The stage also publishes the result or exception to the owner. Fixed timing
 * changes only what IsDone reports.
 */
#include "engine/core/jobs.h"

#include "engine/core/worker_pool.h"

namespace rubble {

void JobState::Execute() {
    Stage expected = Stage::Queued;
    if (!stage_.compare_exchange_strong(expected, Stage::Running)) return;
    try {
        Work();
    } catch (...) {
        failure_ = std::current_exception();
    }
    stage_ = Stage::Finished;
    stage_.notify_all();
}

// With fixed timing a due job may still be queued or running, so Finish must still wait.
bool JobState::IsDone() const { return clock_ ? clock_->frame() >= dueFrame_ : stage_ == Stage::Finished; }

void JobState::Finish() {
    Execute();
    // Execute never leaves the stage Queued, so waiting out Running is enough.
    stage_.wait(Stage::Running);
    if (failure_) std::rethrow_exception(failure_);
}

struct Jobs::Workers : WorkerPool {};

Jobs::Jobs(const Clock& clock, JobTiming timing)
    : clock_(clock), timing_(timing), workers_(std::make_unique<Workers>()) {}

Jobs::~Jobs() = default;

void Jobs::Enqueue(const std::shared_ptr<JobState>& state, int frames) {
    if (timing_ == JobTiming::Fixed) {
        state->clock_ = &clock_;
        state->dueFrame_ = clock_.frame() + frames;
    }
    // The queue holds the job weakly, so one that is abandoned before it starts costs nothing.
    workers_->Start([queued = std::weak_ptr(state)] {
        if (const auto job = queued.lock()) job->Execute();
    });
}

void ParallelFor(int count, const std::function<void(int)>& body) { WorkerPool::ForEach(count, body); }

}  // namespace rubble
