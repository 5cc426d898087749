#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

/// The application's persistent data folder: preferences, saved progress, downloaded content.
class DataFolder {
public:
    /// Moves the game's data to this folder (from `--data-dir`; tests use a fresh one each). A relative path
    /// is taken from the current directory now. Prefs read their file again from the new folder.
    static void Set(const std::filesystem::path& path);
    /// The folder in use, created on the first call after start-up or after Set (a failure is logged once).
    static std::filesystem::path Path();
    /// The folder used when Set was never called: `$XDG_DATA_HOME/VantrelInteractive/Ricochet`, else
    /// `$HOME/.local/share/VantrelInteractive/Ricochet`. Reads the environment only, creates nothing.
    static std::filesystem::path DefaultPath();
    /// Grows on every Set, so what caches the folder's content can tell when to read it again.
    static std::uint64_t Generation();
};

}  // namespace platform
