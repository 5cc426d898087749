/*
 * Turns analytics calls into JSON lines appended to a file in the data folder. Initialize loads
 * the settings and opens the gate; each Add method builds an event and hands it to Append, which
 * stamps the build on it, queues it and tries to write the whole queue. The queue and settings
 * live in a slot of the current engine, so all calls under one engine share them. A failed write
 * leaves the queue for the next event to retry.
 */
#include "platform/sdk/GameAnalyticsSdk.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

namespace platform::sdk {

namespace {

// Beyond this many events waiting for a disk that stays full, the oldest go.
constexpr std::size_t kMaxUnwritten = 1000;

struct AnalyticsState {
    explicit AnalyticsState(Engine& /*engine*/) {}
    bool initialized = false;
    GameAnalyticsSettings settings;
    /// Lines whose write failed, written again before the next event's.
    std::deque<std::string> unwritten;
};

AnalyticsState& State() {
    return Engine::Current().Slot<AnalyticsState>();
}

void Append(nlohmann::json event) {
    if (!State().initialized) {
        Log::Warning("GameAnalytics: event before initialisation dropped: " + event.dump());
        return;
    }
    auto& state = State();
    event["build"] = state.settings.build;
    // Without an indent dump() escapes newlines inside strings, so each event stays on one line.
    state.unwritten.push_back(event.dump() + '\n');
    // One event is added per call, so dropping one is enough: the 1001st pushes out the oldest.
    if (state.unwritten.size() > kMaxUnwritten) state.unwritten.pop_front();
    const auto path = GameAnalyticsSdk::EventsPath();
    std::error_code error;
    // The length before the write is the point to cut back to if it fails; a file not there yet
    // counts as 0.
    const auto size = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    std::ofstream out(path, std::ios::app);
    for (const std::string& line : state.unwritten) out << line;
    // A full disk shows only once the bytes leave the stream's buffer.
    out.flush();
    out.close();
    // Copied at once, since the resize below may overwrite errno.
    const int failure = errno;
    if (out) {
        state.unwritten.clear();
        return;
    }
    // What part of the lines got out is taken back, so the next write adds them whole, once.
    if (!error) std::filesystem::resize_file(path, size, error);
    Log::Error("GameAnalytics: cannot write " + path.string() + " (" + std::strerror(failure) + "); " +
               std::to_string(state.unwritten.size()) + " events kept for the next write");
}

}  // namespace

void GameAnalyticsSdk::Initialize(std::string_view settingsResource) {
    auto& state = State();
    const auto file = Engine::Current().resources().Locate(settingsResource, {".json"});
    const auto text = file ? FileSystem::ReadText(*file) : std::nullopt;
    if (!text || !FromJson(*text, state.settings))
        Log::Warning("GameAnalytics: no settings at \"" + std::string(settingsResource) +
                     "\"; keys left empty");
    // Set even when the settings could not be read, so events are still recorded.
    state.initialized = true;
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, std::string_view progression01) {
    Append({{"category", "progression"}, {"status", EnumName(status)}, {"progression", {progression01}}});
}

void GameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02) {
    // The two names stay a JSON array: nlohmann makes an object of a list only when every element
    // is itself a pair starting with a string.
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
