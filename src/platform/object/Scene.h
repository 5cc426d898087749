#pragma once

#include <string>

namespace platform {

/// A loaded scene as the game sees it.
struct Scene {
    std::string name;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
};

}  // namespace platform
