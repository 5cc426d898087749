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

Values Load() {
    const auto file = FilePath();
    if (!FileSystem::Exists(file)) return {};
    const auto text = FileSystem::ReadText(file);
    return text ? Parse(file, *text) : Values{};
}

void Save(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = value;
    // Replacing bad UTF-8 in a key keeps the save from throwing; such a key reads back differently.
    FileSystem::WriteText(FilePath(), document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

Values& Current() {
    auto& state = State();
    if (state.generation != DataFolder::Generation()) {
        state.values = Load();
        state.generation = DataFolder::Generation();
    }
    return state.values;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return Current().contains(key);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const auto& values = Current();
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Prefs::SetInt(std::string_view key, int value) {
    auto& values = Current();
    const auto [it, inserted] = values.try_emplace(std::string(key), value);
    if (!inserted && it->second == value) return;
    it->second = value;
    Save(values);
}

void Prefs::DeleteKey(std::string_view key) {
    auto& values = Current();
    const auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Save(values);
}

void Prefs::DeleteAll() {
    auto& values = Current();
    values.clear();
    Save(values);
}

}  // namespace platform
