#include "engine/core/worker_pool.h"

#include <algorithm>

#include "engine/core/jobs.h"

#ifndef __SANITIZE_THREAD__

#include <sched.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <thread>
#include <utility>

namespace rubble {
namespace {

/// Makes the calling worker a batch thread. On a busy machine, an ordinary thread that is woken for a job takes the
/// core of the thread that woke it, and the frame stalls for as long as the job runs.
void BecomePolite() {
    thread_local bool polite = false;
    const sched_param priority{};
    if (!std::exchange(polite, true)) sched_setscheduler(0, SCHED_BATCH, &priority);
}

}  // namespace

struct WorkerPool::Threads {
    tbb::task_arena arena;
    tbb::task_group group;
};

WorkerPool::WorkerPool() : threads_(std::make_unique<Threads>()) {}

WorkerPool::~WorkerPool() {
    threads_->arena.execute([this] { threads_->group.wait(); });
}

void WorkerPool::Start(std::function<void()> task) {
    // The owner helps out while it waits for the last tasks, and must stay as it is.
    threads_->arena.enqueue(threads_->group.defer([owner = std::this_thread::get_id(), task = std::move(task)] {
        if (std::this_thread::get_id() != owner) BecomePolite();
        task();
    }));
}

void WorkerPool::ForEach(int count, const std::function<void(int)>& body) {
    // Isolation keeps a waiting thread from picking up an unrelated, long job.
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(0, count, body); });
}

struct WorkerLimit::Control {
    tbb::global_control threads;
};

WorkerLimit::WorkerLimit(int workers)
    : control_(std::make_unique<Control>(
          tbb::global_control(tbb::global_control::max_allowed_parallelism, 1 + std::max(0, workers)))) {}

WorkerLimit::~WorkerLimit() = default;

}  // namespace rubble

#else

// The thread sanitizer cannot see how the packaged oneTBB hands work over, and would report every job as a race.
// Under it, the same work runs on plain threads.

#include <chrono>
#include <future>
#include <vector>

namespace rubble {

struct WorkerPool::Threads {
    std::vector<std::future<void>> running;
};

WorkerPool::WorkerPool() : threads_(std::make_unique<Threads>()) {}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Start(std::function<void()> task) {
    std::erase_if(threads_->running, [](const std::future<void>& thread) {
        return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    threads_->running.push_back(std::async(std::launch::async, std::move(task)));
}

void WorkerPool::ForEach(int count, const std::function<void(int)>& body) {
    constexpr int kShares = 4;
    std::vector<std::future<void>> shares;
    for (int first = 0; first < std::min(count, kShares); ++first) {
        shares.push_back(std::async(std::launch::async, [&, first] {
            for (int index = first; index < count; index += kShares) body(index);
        }));
    }
    for (std::future<void>& share : shares) share.get();
}

struct WorkerLimit::Control {};

WorkerLimit::WorkerLimit(int) {}

WorkerLimit::~WorkerLimit() = default;

}  // namespace rubble

#endif
