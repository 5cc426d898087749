#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Whether an image shows whole or only the part its fill amount says.
enum class ImageType { Simple, Filled };

constexpr auto EnumNames(ImageType) {
    return std::array{EnumEntry{ImageType::Simple, "Simple"}, EnumEntry{ImageType::Filled, "Filled"}};
}

}  // namespace platform
