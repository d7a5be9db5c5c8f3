#include "engine/core/jobs.h"

#include <sched.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <tbb/task_scheduler_observer.h>

namespace rubble {
namespace {

/// Makes the workers batch threads. On a busy machine, an ordinary thread that is woken for a job takes the core of
/// the thread that woke it, and the frame stalls for as long as the job runs.
class PoliteWorkers : public tbb::task_scheduler_observer {
public:
    explicit PoliteWorkers(tbb::task_arena& arena) : task_scheduler_observer(arena) { observe(true); }
    ~PoliteWorkers() override { observe(false); }

    void on_scheduler_entry(bool isWorker) override {
        const sched_param priority{};
        if (isWorker) sched_setscheduler(0, SCHED_BATCH, &priority);
    }
};

}  // namespace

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

bool JobState::IsDone() const { return clock_ ? clock_->frame() >= dueFrame_ : stage_ == Stage::Finished; }

void JobState::Finish() {
    Execute();
    stage_.wait(Stage::Running);
    if (failure_) std::rethrow_exception(failure_);
}

struct Jobs::Workers {
    tbb::task_arena arena;
    PoliteWorkers polite{arena};
    tbb::task_group group;
};

Jobs::Jobs(const Clock& clock, JobTiming timing)
    : clock_(clock), timing_(timing), workers_(std::make_unique<Workers>()) {}

Jobs::~Jobs() {
    workers_->arena.execute([this] { workers_->group.wait(); });
}

void Jobs::Enqueue(const std::shared_ptr<JobState>& state, int frames) {
    if (timing_ == JobTiming::Fixed) {
        state->clock_ = &clock_;
        state->dueFrame_ = clock_.frame() + frames;
    }
    // The queue holds the job weakly, so one that is abandoned before it starts costs nothing.
    workers_->arena.enqueue(workers_->group.defer([queued = std::weak_ptr(state)] {
        if (const auto job = queued.lock()) job->Execute();
    }));
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    // Isolation keeps a waiting thread from picking up an unrelated, long job.
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(0, count, body); });
}

}  // namespace rubble
