#pragma once

#include <functional>
#include <memory>

namespace rubble {

/// The threads that jobs run on. For the engine's own use: see `jobs.h`.
class WorkerPool {
public:
    WorkerPool();
    /// Waits for all that was started.
    ~WorkerPool();

    void Start(std::function<void()> task);
    static void ForEach(int count, const std::function<void(int)>& body);

private:
    struct Threads;

    std::unique_ptr<Threads> threads_;
};

}  // namespace rubble
