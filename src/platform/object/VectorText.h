#pragma once

#include <array>
#include <cstdio>
#include <string>

#include <glm/vec3.hpp>

namespace platform {

/// "(x, y, z)" with two decimals, for log lines that say where something went wrong.
inline std::string VectorText(glm::vec3 v) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text.data();
}

}  // namespace platform
