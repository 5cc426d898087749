#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace platform {

/// "(x, y, z)" with two decimals, for log lines that say where something went wrong.
std::string VectorText(glm::vec3 v);

}  // namespace platform
