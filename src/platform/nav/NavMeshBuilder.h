#pragma once

#include <optional>

#include <recastnavigation/DetourAlloc.h>

#include "platform/nav/NavMeshBuildInput.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/RecastPtr.h"

namespace platform {

/// Voxelises a level with Recast and turns the result into the data of one Detour tile. Skipped input
/// and the reason of a failure go to the log.
class NavMeshBuilder {
public:
    struct Tile {
        RecastPtr<unsigned char, dtFree> data;
        int size = 0;
        int polygonCount = 0;
    };

    /// Costs tens of milliseconds for a 100 × 100 m level at the default cell size.
    static std::optional<Tile> Build(const NavMeshBuildInput& input, const NavMeshSettings& settings);
};

}  // namespace platform
