#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace platform {

class Engine;

/// The engine's own threads for work that splits into independent parts over a world nothing changes
/// meanwhile (a frame's batch of ray casts, the agents' path steps). The calling thread hands the parts
/// out, works on them too and returns once all are done, so results are used in the same phase, on the
/// main thread, the same whatever thread did which part. Without workers (a build without threads, or
/// a setting of 0) the caller does every part itself, in order.
class WorkerPool {
public:
    /// A phone's eight cores are four fast and four slow ones, and a batch split evenly waits for its
    /// slowest lane: by default the main thread and three workers.
    static constexpr int kMostDefaultWorkers = 3;
    static constexpr int kMostParts = 0xFFFF;

    /// `workers` threads besides the caller; a negative count takes one less than the machine's hardware
    /// threads, at most kMostDefaultWorkers. The threads start with the first work that has parts to share.
    explicit WorkerPool(int workers);
    /// With the engine's `workerThreads` setting.
    explicit WorkerPool(Engine& engine);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Threads that can work on parts at once, the caller included: at least 1.
    int lanes() const { return workers_ + 1; }
    /// Calls `work(part, lane)` once for every part in [0, parts) and returns when all have returned. Parts
    /// run at the same time only on different lanes (0 … lanes() - 1), so a part may use what belongs to
    /// its lane. `work` must not throw and must not use the pool itself; at most kMostParts parts.
    void Run(int parts, const std::function<void(int part, int lane)>& work);

private:
    void StartThreads();
    void Serve(int lane);
    /// Takes parts of `batch` until none is left.
    void Share(std::uint32_t batch, int lane);

    int workers_;
    std::vector<std::thread> threads_;
    /// The latest batch, counted from 1; workers sleep on it. Stopping is a batch of its own.
    std::atomic<std::uint32_t> batch_{0};
    std::atomic<bool> stopping_{false};
    /// The batch, its part count and its next part in one word, so a worker that wakes late can never
    /// take a part of a later batch for one of the batch it woke for.
    std::atomic<std::uint64_t> ticket_{0};
    std::atomic<const std::function<void(int, int)>*> work_{nullptr};
    std::atomic<int> unfinished_{0};
};

}  // namespace platform
