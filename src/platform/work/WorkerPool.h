#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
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
    /// The workers a phone's eight cores leave beside the main thread.
    static constexpr int kMostDefaultWorkers = 7;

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
    /// its lane. `work` must not throw and must not use the pool itself.
    void Run(int parts, const std::function<void(int part, int lane)>& work);

private:
    void StartThreads();
    void Serve(int lane);
    void Share(int lane);

    int workers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool stopping_ = false;
    std::uint64_t batch_ = 0;
    /// Workers between taking up the current batch and leaving it: Run waits for them too, so none holds
    /// on to a batch that has returned.
    int busy_ = 0;
    const std::function<void(int, int)>* work_ = nullptr;
    int parts_ = 0;
    std::atomic<int> next_{0};
    std::atomic<int> unfinished_{0};
};

}  // namespace platform
