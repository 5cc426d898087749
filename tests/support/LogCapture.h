#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace testing_support {

/// Records every log line while alive and keeps stderr quiet, so a test can assert on what was reported.
/// An error line fails the test unless the test declared it with `ExpectError`, so a fault that only shows
/// in the log is never passed over.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    /// Whether some line at this level contains the fragment.
    bool Contains(std::string_view fragment, platform::LogLevel level) const;
    /// Whether some line at any level contains the fragment.
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;

    /// Error lines containing the fragment belong to the test; at least one must be logged before the next
    /// `Clear` or the end of the test, before or after this call.
    void ExpectError(std::string_view fragment);
    /// Ends a case: fails the test for its undeclared errors and for declared ones that never came, then
    /// forgets both.
    void Clear();

private:
    void CheckErrors() const;

    mutable std::mutex linesMutex_;  // the video and sound threads log too
    std::vector<Line> lines_;
    std::vector<std::string> expected_;
    platform::Log::SinkId sink_;
};

}  // namespace testing_support
