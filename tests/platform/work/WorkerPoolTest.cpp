#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "platform/work/WorkerPool.h"

namespace {

using platform::WorkerPool;

// Many short batches in a row: a worker that wakes late for one batch must never run a part of the next
// one with the old work, nor run two parts on one lane at once.
TEST(WorkerPoolTest, EveryPartRunsOnceOnALaneOfItsOwnWhateverTheWorkers) {
    for (const int workers : {0, 1, 3, 7}) {
        SCOPED_TRACE(workers);
        WorkerPool pool(workers);
        ASSERT_EQ(pool.lanes(), workers + 1);
        std::vector<std::atomic<int>> busy(static_cast<std::size_t>(pool.lanes()));
        for (int batch = 0; batch < 300; ++batch) {
            const int parts = batch % 37;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
            std::atomic<int> overlaps{0};
            pool.Run(parts, [&](int part, int lane) {
                if (busy[static_cast<std::size_t>(lane)].fetch_add(1) != 0) ++overlaps;
                runs[static_cast<std::size_t>(part)] += batch + 1;
                busy[static_cast<std::size_t>(lane)].fetch_sub(1);
            });
            EXPECT_EQ(overlaps, 0);
            for (int part = 0; part < parts; ++part)
                ASSERT_EQ(runs[static_cast<std::size_t>(part)], batch + 1);
        }
    }
}

TEST(WorkerPoolTest, WithoutWorkersThePartsRunInOrderOnTheCaller) {
    WorkerPool pool(0);
    std::vector<int> order;
    pool.Run(5, [&](int part, int lane) {
        EXPECT_EQ(lane, 0);
        order.push_back(part);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkerPoolTest, TheDefaultLeavesTheMainThreadAndAtMostThreeWorkers) {
    const WorkerPool pool(-1);
    EXPECT_GE(pool.lanes(), 1);
    EXPECT_LE(pool.lanes(), WorkerPool::kMostDefaultWorkers + 1);
}

}  // namespace
