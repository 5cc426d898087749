#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VantrelInteractive::Shared {

/// An ad-asset sync step recorded in the project metadata file.
struct AdComplete {
    std::string Platform;  ///< a `Platforms` member name
    std::string SyncType;  ///< a `SharedUtils::SyncTypes` member name
    bool IsSynced = false;
    std::int32_t SyncCounter = 0;
    std::vector<std::string> FileName;

    AdComplete() = default;
    AdComplete(std::string platform, std::string syncType, bool isSynced)
        : Platform(std::move(platform)), SyncType(std::move(syncType)), IsSynced(isSynced) {}

    template <class V>
    void Fields(V& v) {
        v("Platform", Platform);
        v("SyncType", SyncType);
        v("IsSynced", IsSynced);
        v("SyncCounter", SyncCounter);
        v("FileName", FileName);
    }
};

}  // namespace VantrelInteractive::Shared
