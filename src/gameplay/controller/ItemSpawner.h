#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace VantrelInteractive::Tavrik::GameController {

/// An object of a level moved to its place when the level is set up.
struct ItemSpawner {
    platform::Ref<platform::GameObject> Item;
    platform::Ref<platform::Transform> SpawnPoint;

    template <class V>
    void Fields(V& v) {
        v("Item", Item);
        v("SpawnPoint", SpawnPoint);
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
