#include <gtest/gtest.h>

#include "platform/render/FramePacer.h"

using platform::FramePacer;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, SleepsOffTheRestOfEachFrameBudgetWithoutDrift) {
    FramePacer pacer(50.0);  // 20 ms a frame
    const FramePacer::Clock::time_point start{1s};
    EXPECT_EQ(pacer.Advance(start), 0ms);
    EXPECT_EQ(pacer.Advance(start + 5ms), 15ms);
    // Woken a little late, the next deadline still counts from the previous one.
    EXPECT_EQ(pacer.Advance(start + 21ms), 19ms);
    EXPECT_EQ(pacer.Advance(start + 40ms), 20ms);
}

TEST(FramePacer, AnOverrunFrameRestartsTheBudgetInsteadOfCatchingUp) {
    FramePacer pacer(50.0);
    const FramePacer::Clock::time_point start{1s};
    pacer.Advance(start);
    EXPECT_EQ(pacer.Advance(start + 100ms), 0ms);
    EXPECT_EQ(pacer.Advance(start + 101ms), 19ms);
}

}  // namespace
