#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

struct DataFolderState {
    std::optional<fs::path> path;
    // Means that creation was tried for the current path, not that it succeeded.
    bool created = false;
    std::uint64_t generation = 0;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// An unset, empty or relative variable is ignored, as the XDG base directory rules ask.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// Every save and preference lives in the folder, so a player must learn that none will outlast the run,
// and why: once, not once per failed write.
void CreateOrSayWhy(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && !fs::is_directory(path, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (!error) return;
    Log::Error("DataFolder: cannot create '" + path.string() + "': " + error.message() +
               "; progress and settings will not be kept after this run");
}

}  // namespace

void DataFolder::Set(const fs::path& path) {
    auto& state = State();
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    state.path = error ? path : absolute;
    // The new folder needs its own creation attempt on the next Path call.
    state.created = false;
    ++state.generation;
    Log::Info("DataFolder: using '" + state.path->string() + "'");
}

fs::path DataFolder::Path() {
    auto& state = State();
    if (!state.path) state.path = DefaultPath();
    if (!state.created) {
        state.created = true;
        CreateOrSayWhy(*state.path);
    }
    return *state.path;
}

fs::path DataFolder::DefaultPath() {
    const fs::path game = fs::path("VantrelInteractive") / "Ricochet";
    if (const auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / game;
    if (const auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / game;
    Log::Warning(
        "DataFolder: neither XDG_DATA_HOME nor HOME is set; keeping data under the current directory");
    // If the current directory cannot be determined, current_path gives an empty path and the
    // result is relative.
    std::error_code error;
    return fs::current_path(error) / game;
}

std::uint64_t DataFolder::Generation() {
    return State().generation;
}

}  // namespace platform
