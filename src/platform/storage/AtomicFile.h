#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

namespace platform {

/// Whole-file replacement that a crash cannot tear: readers and a restarted game see either the old
/// content or the new one, never a mix.
class AtomicFile {
public:
    /// Writes a temporary file beside the target, flushes it to the disk (fsync), then renames it over the
    /// target. On failure the old file is left as it was, the temporary is removed and false is returned.
    /// Blocks on the disk flush: a few milliseconds on a phone, so save on changes, not every frame.
    /// After a success it removes the temporaries that killed writers left in the folder: those of a
    /// process that no longer runs, and this process's own that no running write holds.
    static bool Replace(const std::filesystem::path& path, std::span<const std::byte> bytes);

    /// Fault injection for tests only: every later Replace fails like a full disk once it has written this
    /// many bytes of its temporary file. Process-wide; std::nullopt switches the fault off.
    static void SetFailAfterBytesForTesting(std::optional<std::size_t> bytes);
};

}  // namespace platform
