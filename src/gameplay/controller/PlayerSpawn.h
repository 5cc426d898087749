#pragma once

#include <cstdint>

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace VantrelInteractive::Tavrik::GameController {

/// Where one character of a level starts.
struct PlayerSpawn {
    /// 0-based index into the controller's `Players` (player numbers elsewhere are 1-based).
    std::int32_t PlayerIndex = 0;
    /// The character takes this transform's world position and rotation.
    platform::Ref<platform::Transform> SpawnPoint;

    template <class V>
    void Fields(V& v) {
        v("PlayerIndex", PlayerIndex);
        v("SpawnPoint", SpawnPoint);
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
