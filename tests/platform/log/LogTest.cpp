#include <gtest/gtest.h>

#include "support/LogCapture.h"

using platform::Log;
using platform::LogLevel;

TEST(Log, CaptureSeesEveryLevelWhateverTheConsoleMinimum) {
    testing_support::LogCapture capture;
    const LogLevel before = Log::MinimumLevel();
    Log::SetMinimumLevel(LogLevel::Error);
    Log::Info("quiet line");
    Log::Warning("warned line");
    Log::SetMinimumLevel(before);
    EXPECT_TRUE(capture.Contains("quiet line", LogLevel::Info));
    EXPECT_TRUE(capture.Contains("warned line", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("warned line", LogLevel::Error));
}
