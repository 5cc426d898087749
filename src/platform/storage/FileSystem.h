#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// File access that never throws: a failure returns false or std::nullopt and logs the path and the reason.
class FileSystem {
public:
    /// False for a missing path, and for one that cannot be examined (logged).
    static bool Exists(const std::filesystem::path& path);
    /// True only when the path is known not to exist: one that cannot be examined is not missing, so a
    /// caller never writes a new file over one it merely failed to see.
    static bool IsMissing(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& path);
    /// Replaces the file atomically (see AtomicFile); the folder must exist.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    static bool WriteBytes(const std::filesystem::path& path, std::span<const std::byte> bytes);
    /// Removes one file; true when none is left there, so a missing file is no failure. Refuses folders.
    static bool Delete(const std::filesystem::path& path);
    /// True when the folder exists afterwards, whether made now or before.
    static bool CreateDirectories(const std::filesystem::path& path);
    /// Removes the folder and everything in it; true when none is left there. Refuses files.
    static bool DeleteDirectory(const std::filesystem::path& path);
    /// Full paths of the regular files directly in the folder, sorted by name.
    static std::optional<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& dir);
    /// Full paths of the folders directly in the folder, sorted by name.
    static std::optional<std::vector<std::filesystem::path>> ListDirectories(
        const std::filesystem::path& dir);

    /// Fault injection for tests only: every later read of a regular file fails with this reason, like a
    /// failing disk. Process-wide; std::nullopt switches the fault off.
    static void SetReadFailureForTesting(std::optional<std::string> reason);
};

}  // namespace platform
