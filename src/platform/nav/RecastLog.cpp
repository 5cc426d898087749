/*
 * Hands Recast's messages to the engine log: progress is dropped, errors stay errors and the rest
 * become warnings.
 */
#include "platform/nav/RecastLog.h"

#include <string>

#include "platform/log/Log.h"

namespace platform {

void RecastLog::doLog(rcLogCategory category, const char* message, int length) {
    if (category == RC_LOG_PROGRESS) return;
    const std::string line = "Recast: " + std::string(message, static_cast<std::size_t>(length));
    Log::Write(category == RC_LOG_ERROR ? LogLevel::Error : LogLevel::Warning, line);
}

}  // namespace platform
