#include "platform/work/WorkerPool.h"

#include <algorithm>

#include "platform/object/Engine.h"

namespace platform {
namespace {

// A browser build without threads (emscripten without pthreads) has no std::thread to start.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

int WorkerCount(int asked) {
    if (!kThreads) return 0;
    if (asked >= 0) return asked;
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 0, WorkerPool::kMostDefaultWorkers);
}

}  // namespace

WorkerPool::WorkerPool(int workers) : workers_(WorkerCount(workers)) {}

WorkerPool::WorkerPool(Engine& engine) : WorkerPool(engine.settings().workerThreads) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(int parts, const std::function<void(int part, int lane)>& work) {
    if (workers_ == 0 || parts <= 1) {
        for (int part = 0; part < parts; ++part) work(part, 0);
        return;
    }
    if (threads_.empty()) StartThreads();
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        parts_ = parts;
        next_ = 0;
        unfinished_ = parts;
        ++batch_;
    }
    wake_.notify_all();
    Share(0);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return unfinished_ == 0 && busy_ == 0; });
    work_ = nullptr;
}

void WorkerPool::StartThreads() {
    threads_.reserve(static_cast<std::size_t>(workers_));
    for (int lane = 1; lane <= workers_; ++lane) threads_.emplace_back([this, lane] { Serve(lane); });
}

void WorkerPool::Serve(int lane) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (batch_ != seen && work_ != nullptr); });
            if (stopping_) return;
            seen = batch_;
            ++busy_;
        }
        Share(lane);
        const std::lock_guard lock(mutex_);
        --busy_;
        if (busy_ == 0 && unfinished_ == 0) finished_.notify_one();
    }
}

void WorkerPool::Share(int lane) {
    for (int part = next_.fetch_add(1); part < parts_; part = next_.fetch_add(1)) {
        (*work_)(part, lane);
        if (unfinished_.fetch_sub(1) == 1) {
            const std::lock_guard lock(mutex_);
            finished_.notify_one();
        }
    }
}

}  // namespace platform
