#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Shared {

/// A project-level sync step recorded in the project metadata file.
struct ProjectComplete {
    std::string Platform;  ///< a `Platforms` member name
    std::string SyncType;  ///< a `SharedUtils::SyncTypes` member name
    bool IsSynced = false;

    ProjectComplete() = default;
    ProjectComplete(std::string platform, std::string syncType, bool isSynced)
        : Platform(std::move(platform)), SyncType(std::move(syncType)), IsSynced(isSynced) {}

    template <class V>
    void Fields(V& v) {
        v("Platform", Platform);
        v("SyncType", SyncType);
        v("IsSynced", IsSynced);
    }
};

}  // namespace VantrelInteractive::Shared
