#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "project/AdComplete.h"
#include "project/ProjectComplete.h"

namespace VantrelInteractive::Shared {

/// The project metadata file's document, kept by the developer's sync tooling; the game only reads it.
/// An absent list reads as an empty one.
struct ProjectMeta {
    std::int32_t ProjectId = 0;
    std::string ProjectVersion;
    std::vector<ProjectComplete> CheckList;
    std::vector<AdComplete> AdCompleted;

    ProjectMeta() = default;
    ProjectMeta(std::int32_t projectId, std::string projectVersion)
        : ProjectId(projectId), ProjectVersion(std::move(projectVersion)) {}
    ProjectMeta(std::int32_t projectId, std::string projectVersion, std::vector<ProjectComplete> checkList,
                std::vector<AdComplete> adCompleted)
        : ProjectId(projectId),
          ProjectVersion(std::move(projectVersion)),
          CheckList(std::move(checkList)),
          AdCompleted(std::move(adCompleted)) {}

    template <class V>
    void Fields(V& v) {
        v("ProjectId", ProjectId);
        v("ProjectVersion", ProjectVersion);
        v("CheckList", CheckList);
        v("AdCompleted", AdCompleted);
    }
};

}  // namespace VantrelInteractive::Shared
