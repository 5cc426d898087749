#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/ProjectComplete.h"

namespace VantrelInteractive::Shared {

/// An ad-asset sync step recorded in the project metadata file: a sync step that also counts its runs
/// and names the files it handled.
struct AdComplete : ProjectComplete {
    std::int32_t SyncCounter = 0;
    std::vector<std::string> FileName;

    using ProjectComplete::ProjectComplete;

    template <class V>
    void Fields(V& v) {
        ProjectComplete::Fields(v);
        v("SyncCounter", SyncCounter);
        v("FileName", FileName);
    }
};

}  // namespace VantrelInteractive::Shared
