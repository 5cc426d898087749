/*
 * Collects log lines through a sink and turns undeclared errors, and declared ones that never
 * came, into test failures. Lines arrive under a mutex because other threads log too. The check
 * runs at each Clear and once more on destruction.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace testing_support {

LogCapture::LogCapture() {
    platform::Log::SetConsoleEnabled(false);
    sink_ = platform::Log::AddSink([this](platform::LogLevel level, std::string_view text) {
        const std::scoped_lock lock(linesMutex_);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Unhooked first, because the sink holds a pointer to this object.
    platform::Log::RemoveSink(sink_);
    platform::Log::SetConsoleEnabled(true);
    CheckErrors();
}

bool LogCapture::Contains(std::string_view fragment, platform::LogLevel level) const {
    return std::ranges::any_of(lines_, [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

void LogCapture::ExpectError(std::string_view fragment) {
    expected_.emplace_back(fragment);
}

void LogCapture::Clear() {
    // CheckErrors takes the mutex itself, so it must finish before the lock below; std::mutex
    // cannot be locked twice by one thread.
    CheckErrors();
    const std::scoped_lock lock(linesMutex_);
    lines_.clear();
    expected_.clear();
}

void LogCapture::CheckErrors() const {
    const std::scoped_lock lock(linesMutex_);
    for (const auto& line : lines_) {
        // One declared fragment excuses every error line that contains it, however many there are.
        const bool declared = std::ranges::any_of(expected_, [&](const std::string& fragment) {
            return line.text.find(fragment) != std::string::npos;
        });
        if (line.level == platform::LogLevel::Error && !declared)
            ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
    for (const auto& fragment : expected_) {
        // Only an error line meets the expectation; the same text at another level does not.
        if (!Contains(fragment, platform::LogLevel::Error))
            ADD_FAILURE() << "expected an error containing \"" << fragment << "\"";
    }
}

}  // namespace testing_support
