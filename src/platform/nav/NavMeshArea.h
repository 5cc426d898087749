#pragma once

#include "platform/nav/NavigationArea.h"
#include "platform/object/Component.h"

namespace platform {

/// Marks the colliders of its object for the navigation mesh build. An object without one counts as
/// NotWalkable when its collider is a static box (no Rigidbody), and as None otherwise, so a level needs
/// only its ground marked.
class NavMeshArea final : public Component {
public:
    NavigationArea area = NavigationArea::Walkable;

    template <class V>
    void Fields(V& v) {
        v("area", area);
    }
};

}  // namespace platform
