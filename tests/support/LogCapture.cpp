#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    platform::Log::SetConsoleEnabled(false);
    sink_ = platform::Log::AddSink([this](platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    platform::Log::RemoveSink(sink_);
    platform::Log::SetConsoleEnabled(true);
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

}  // namespace testing_support
