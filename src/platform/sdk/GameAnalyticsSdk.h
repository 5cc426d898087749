#pragma once

#include <filesystem>
#include <string_view>

#include "platform/sdk/GameAnalyticsSettings.h"
#include "platform/sdk/ProgressionStatus.h"

namespace platform::sdk {

/// The analytics kit's operations. This desktop stand-in records every event as one JSON line in
/// "GameAnalyticsEvents.jsonl" in the data folder, in the order sent, so a run can be inspected after
/// it ends. Events sent before `Initialize` are dropped with a warning, as the kit drops them.
class GameAnalyticsSdk {
public:
    static constexpr std::string_view kEventsFile = "GameAnalyticsEvents.jsonl";

    /// Reads the settings from the resource path; missing settings leave the keys empty, with a warning.
    static void Initialize(std::string_view settingsResource);
    static void AddProgressionEvent(ProgressionStatus status, std::string_view progression01);
    static void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02);
    static void AddDesignEvent(std::string_view eventId);
    static std::filesystem::path EventsPath();
};

}  // namespace platform::sdk
