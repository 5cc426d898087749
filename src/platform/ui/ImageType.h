#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Whether an image shows whole, sliced in nine (corners kept, edges and middle stretched) or only the
/// part its fill amount says.
enum class ImageType { Simple, Sliced, Filled };

constexpr auto EnumNames(ImageType) {
    return std::array{EnumEntry{ImageType::Simple, "Simple"}, EnumEntry{ImageType::Sliced, "Sliced"},
                      EnumEntry{ImageType::Filled, "Filled"}};
}

}  // namespace platform
