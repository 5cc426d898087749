#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Integer preferences by key, kept in "prefs.json" in the data folder. Every change rewrites the file
/// atomically (a disk flush each), so set a value when it changes, not every frame. Main thread only.
/// The changing calls answer whether the file now holds the change; after a failed write (a full disk)
/// memory keeps the new values for this run, and the next change writes them all again, even one that
/// sets a value memory already has. A file that exists but cannot be read (a disk error) is never written
/// over: the run plays on defaults and every change answers false.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetInt(std::string_view key, int value);
    /// Several values in one write, so the file holds all of them or none.
    static bool SetInts(const std::vector<std::pair<std::string, int>>& values);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
};

}  // namespace platform
