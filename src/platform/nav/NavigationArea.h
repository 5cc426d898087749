#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// What the colliders of an object are to the navigation mesh build.
enum class NavigationArea {
    Walkable,     // ground: their faces that look up carry the mesh
    NotWalkable,  // obstacles: their boxes are cut out of the ground they stand on
    None,         // left out
};

constexpr auto EnumNames(NavigationArea) {
    return std::array{EnumEntry{NavigationArea::Walkable, "Walkable"},
                      EnumEntry{NavigationArea::NotWalkable, "NotWalkable"},
                      EnumEntry{NavigationArea::None, "None"}};
}

}  // namespace platform
