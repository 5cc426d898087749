/*
 * Formats a vector into a fixed 96-byte buffer, where snprintf cuts off longer text.
 */
#include "platform/nav/VectorText.h"

#include <array>
#include <cstdio>

namespace platform {

std::string VectorText(glm::vec3 v) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text.data();
}

}  // namespace platform
