/*
 * Checks the log capture that other tests rely on: it records every level, fails a test on an
 * undeclared error, and fails it too when a declared error never comes. The expected failures are
 * caught with gtest's own macros, each around a block with its own capture.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

using platform::Log;
using platform::LogLevel;

TEST(Log, CaptureSeesEveryLevelWhateverTheConsoleMinimum) {
    testing_support::LogCapture capture;
    // The minimum level is shared by the whole process, so it is put back before the checks.
    const LogLevel before = Log::MinimumLevel();
    Log::SetMinimumLevel(LogLevel::Error);
    Log::Info("quiet line");
    Log::Warning("warned line");
    Log::SetMinimumLevel(before);
    EXPECT_TRUE(capture.Contains("quiet line", LogLevel::Info));
    EXPECT_TRUE(capture.Contains("warned line", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("warned line", LogLevel::Error));
}

TEST(LogCapture, AnErrorFailsTheTestUnlessDeclaredAndADeclaredErrorMustCome) {
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::LogCapture capture;
            Log::Error("stray failure");
        },
        "unexpected error in the log: stray failure");
    // The warning contains the declared text, but only an error can fulfil the declaration.
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::LogCapture capture;
            capture.ExpectError("never said");
            Log::Warning("never said, only warned");
        },
        "expected an error containing \"never said\"");
    // Clear ends a case and drops its declarations. The second message also contains \"first
    // case\", so a declaration that survived Clear would hide it.
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::LogCapture capture;
            capture.ExpectError("first case");
            Log::Error("first case");
            capture.Clear();
            Log::Error("first case again, after its case ended");
        },
        "unexpected error in the log: first case again");

    testing_support::LogCapture capture;
    Log::Error("declared after the fact: declarations cover the whole case");
    capture.ExpectError("declared after");
    Log::Warning("warnings never fail");
}
