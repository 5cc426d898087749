#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace testing_support {

/// Records every log line while alive and keeps stderr quiet, so a test can assert on what was reported.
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
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    platform::Log::SinkId sink_;
};

}  // namespace testing_support
