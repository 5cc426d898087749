/*
 * Turns analytics calls into JSON objects and appends them, one per line, to a file in the data
 * folder. Both kinds of event go through one helper, which checks the initialised flag, adds the
 * build from the settings and writes the line. Flag and settings live in the engine's state slot,
 * so initialisation has to come before the first event.
 */
#include "platform/sdk/GameAnalyticsSdk.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

namespace platform::sdk {

namespace {

struct AnalyticsState {
    explicit AnalyticsState(Engine& /*engine*/) {}
    bool initialized = false;
    GameAnalyticsSettings settings;
};

AnalyticsState& State() {
    return Engine::Current().Slot<AnalyticsState>();
}

void Append(nlohmann::json event) {
    if (!State().initialized) {
        Log::Warning("GameAnalytics: event before initialisation dropped: " + event.dump());
        return;
    }
    event["build"] = State().settings.build;
    // Append mode keeps the lines already there, and the stream closes on return, so no file
    // handle is held between events.
    std::ofstream out(GameAnalyticsSdk::EventsPath(), std::ios::app);
    out << event.dump() << '\n';
    // A stream that failed to open ignores the write, so this one check covers a failed open as
    // well.
    if (!out) Log::Error("GameAnalytics: cannot write " + GameAnalyticsSdk::EventsPath().string());
}

}  // namespace

void GameAnalyticsSdk::Initialize(std::string_view settingsResource) {
    auto& state = State();
    const auto file = Engine::Current().resources().Locate(settingsResource, {".json"});
    const auto text = file ? FileSystem::ReadText(*file) : std::nullopt;
    if (!text || !FromJson(*text, state.settings))
        Log::Warning("GameAnalytics: no settings at \"" + std::string(settingsResource) +
                     "\"; keys left empty");
    // Set even when no settings were read: events are then still recorded, with an empty build.
    state.initialized = true;
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, std::string_view progression01) {
    Append({{"category", "progression"}, {"status", EnumName(status)}, {"progression", {progression01}}});
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02) {
    Append({{"category", "progression"},
            {"status", EnumName(status)},
            {"progression", {progression01, progression02}}});
}

void GameAnalyticsSdk::AddDesignEvent(std::string_view eventId) {
    Append({{"category", "design"}, {"event_id", eventId}});
}

std::filesystem::path GameAnalyticsSdk::EventsPath() {
    return DataFolder::Path() / kEventsFile;
}

}  // namespace platform::sdk
