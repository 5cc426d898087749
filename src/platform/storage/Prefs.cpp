#include "platform/storage/Prefs.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, int, std::less<>>;

struct PrefsState {
    Values values;
    std::optional<std::uint64_t> generation;
    /// The last write failed, so the file holds older values than memory: the next change writes even if
    /// it sets a value memory already has.
    bool unsaved = false;
    /// The file is there but could not be read: it may hold every preference, so this data folder's run
    /// writes nothing over it and plays on what memory has.
    bool unreadable = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::filesystem::path FilePath() {
    return DataFolder::Path() / "prefs.json";
}

void Warn(const std::filesystem::path& file, std::string_view problem) {
    Log::Warning("Prefs: '" + file.string() + "': " + std::string(problem));
}

std::optional<int> AsInt(const Json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(kMax) ? std::optional(static_cast<int>(number))
                                                          : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    return number >= kMin && number <= kMax ? std::optional(static_cast<int>(number)) : std::nullopt;
}

// Short enough for a log line whatever the file holds.
std::string Preview(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return std::string(value.type_name()) + " " + text;
}

// A damaged file costs only the entries that cannot be read; each loss is reported.
Values Parse(const std::filesystem::path& file, const std::string& text) {
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Warn(file, "not valid JSON; no preference could be read");
        return {};
    }
    if (!document.is_object()) {
        Warn(file, "expected an object of keys and integers, found " + std::string(document.type_name()));
        return {};
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (const auto number = AsInt(value)) {
            values.emplace(key, *number);
        } else {
            Warn(file, "key '" + key + "' holds " + Preview(value) + ", not a 32-bit integer; dropped");
        }
    }
    return values;
}

void Load(PrefsState& state) {
    const auto file = FilePath();
    state.values.clear();
    state.unreadable = false;
    if (FileSystem::IsMissing(file)) return;
    const auto text = FileSystem::ReadText(file);
    state.unreadable = !text;
    if (text) state.values = Parse(file, *text);
}

bool Save(PrefsState& state) {
    state.unsaved = true;
    if (state.unreadable) {
        Log::Error("Prefs: not writing over '" + FilePath().string() +
                   "', which could not be read; the change lasts for this run only");
        return false;
    }
    Json document = Json::object();
    for (const auto& [key, value] : state.values) document[key] = value;
    // Replacing bad UTF-8 in a key keeps the save from throwing; such a key reads back differently.
    state.unsaved = !FileSystem::WriteText(
        FilePath(), document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    return !state.unsaved;
}

PrefsState& Current() {
    auto& state = State();
    if (state.generation != DataFolder::Generation()) {
        Load(state);
        state.generation = DataFolder::Generation();
        state.unsaved = false;
    }
    return state;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return Current().values.contains(key);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const auto& values = Current().values;
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool Prefs::SetInt(std::string_view key, int value) {
    auto& state = Current();
    const auto [it, inserted] = state.values.try_emplace(std::string(key), value);
    if (!inserted && it->second == value && !state.unsaved) return true;
    it->second = value;
    return Save(state);
}

bool Prefs::SetInts(const std::vector<std::pair<std::string, int>>& values) {
    auto& state = Current();
    bool changed = state.unsaved;
    for (const auto& [key, value] : values) {
        const auto [it, inserted] = state.values.try_emplace(key, value);
        changed = changed || inserted || it->second != value;
        it->second = value;
    }
    return !changed || Save(state);
}

bool Prefs::DeleteKey(std::string_view key) {
    auto& state = Current();
    const auto it = state.values.find(key);
    if (it == state.values.end() && !state.unsaved) return true;
    if (it != state.values.end()) state.values.erase(it);
    return Save(state);
}

bool Prefs::DeleteAll() {
    auto& state = Current();
    state.values.clear();
    return Save(state);
}

}  // namespace platform
