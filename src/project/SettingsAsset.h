#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/FileSystem.h"

namespace VantrelInteractive::Shared {

/// Reads a settings asset of the libraries by resource path. A missing asset is no fault (the initial
/// values serve, as for a project that never made one); a broken one is content to fix, so each problem
/// is reported, and one that is not a settings object at all leaves the initial values.
template <class Settings>
std::shared_ptr<Settings> LoadSettingsAsset(std::string_view label, std::string_view resourcePath,
                                            std::initializer_list<std::string_view> extensions) {
    auto settings = std::make_shared<Settings>();
    const auto file = platform::Engine::Current().resources().Locate(resourcePath, extensions);
    if (!file) return settings;
    const auto text = platform::FileSystem::ReadText(*file);
    if (!text) return settings;
    std::vector<std::string> problems;
    const bool read = platform::FromJson(*text, *settings, &problems);
    const std::string where = std::string(label) + " " + file->string();
    for (const auto& problem : problems) platform::Log::Warning(where + ": " + problem);
    if (read) return settings;
    platform::Log::Warning(where + " is not a settings asset; using the initial values");
    return std::make_shared<Settings>();
}

}  // namespace VantrelInteractive::Shared
