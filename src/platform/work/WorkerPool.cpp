/*
 * Shares the numbered parts of a batch between the caller, on lane 0, and worker threads that
 * start with the first shared batch and sleep between batches. The caller publishes the work and a
 * ticket, then raises the batch number to wake the workers, and every lane claims parts by
 * advancing the ticket atomically. The batch state is shared, so one Run must return before
 * another begins.
 */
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
    // May be 0 when the count is unknown, which the clamp turns into no workers; 8 gives 3.
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 0, WorkerPool::kMostDefaultWorkers);
}

}  // namespace

WorkerPool::WorkerPool(int workers) : workers_(WorkerCount(workers)) {}

WorkerPool::WorkerPool(Engine& engine) : WorkerPool(engine.settings().workerThreads) {}

WorkerPool::~WorkerPool() {
    // Set before the batch number rises, or a woken worker could miss it and sleep again, leaving
    // join waiting.
    stopping_ = true;
    batch_.fetch_add(1);
    batch_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

namespace {

// Batch 2 with 5 parts and next part 3 packs to 0x0000000200050003.
std::uint64_t Ticket(std::uint32_t batch, int parts, int next) {
    return static_cast<std::uint64_t>(batch) << 32 | static_cast<std::uint64_t>(parts) << 16 |
           static_cast<std::uint64_t>(next);
}

}  // namespace

void WorkerPool::Run(int parts, const std::function<void(int part, int lane)>& work) {
    parts = std::min(parts, kMostParts);
    if (workers_ == 0 || parts <= 1) {
        for (int part = 0; part < parts; ++part) work(part, 0);
        return;
    }
    if (threads_.empty()) StartThreads();
    const std::uint32_t batch = batch_.load() + 1;
    work_ = &work;
    unfinished_ = parts;
    ticket_ = Ticket(batch, parts, 0);
    // Raised last: a worker woken before the new ticket was stored would find no parts and sleep
    // through the batch.
    batch_ = batch;
    batch_.notify_all();
    Share(batch, 0);
    for (int left = unfinished_; left != 0; left = unfinished_) unfinished_.wait(left);
}

void WorkerPool::StartThreads() {
    threads_.reserve(static_cast<std::size_t>(workers_));
    for (int lane = 1; lane <= workers_; ++lane) threads_.emplace_back([this, lane] { Serve(lane); });
}

void WorkerPool::Serve(int lane) {
    // Batches count from 1, so a thread that starts late still joins the current one.
    std::uint32_t seen = 0;
    for (;;) {
        batch_.wait(seen);
        seen = batch_;
        if (stopping_) return;
        Share(seen, lane);
    }
}

void WorkerPool::Share(std::uint32_t batch, int lane) {
    std::uint64_t ticket = ticket_;
    for (;;) {
        const auto parts = static_cast<int>(ticket >> 16 & 0xFFFF);
        const auto part = static_cast<int>(ticket & 0xFFFF);
        if (ticket >> 32 != batch || part >= parts) return;
        // A failed exchange reloads the ticket, so the batch and part are checked again before the
        // retry.
        if (!ticket_.compare_exchange_weak(ticket, ticket + 1)) continue;
        // The batch cannot end before this part does, so its work is still the one to call.
        (*work_.load())(part, lane);
        if (unfinished_.fetch_sub(1) == 1) unfinished_.notify_one();
        ticket = ticket_;
    }
}

}  // namespace platform
