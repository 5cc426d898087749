#pragma once

#include <string_view>

#include <glm/vec4.hpp>

namespace platform {

/// A piece of UTF-8 text in one colour; the text is only read during the call that receives it.
struct TextRun {
    std::string_view text{};
    glm::vec4 colour{1.0f};
};

}  // namespace platform
