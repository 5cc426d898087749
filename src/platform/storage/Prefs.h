#pragma once

#include <string_view>

namespace platform {

/// Integer preferences by key, kept in "prefs.json" in the data folder. Every change rewrites the file
/// atomically (a disk flush each), so set a value when it changes, not every frame. Main thread only.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace platform
