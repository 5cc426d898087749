#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Where a fill starts: Left/Right for horizontal fills, Bottom/Top for vertical ones, any side for radial.
enum class ImageFillOrigin { Left, Right, Bottom, Top };

constexpr auto EnumNames(ImageFillOrigin) {
    return std::array{EnumEntry{ImageFillOrigin::Left, "Left"}, EnumEntry{ImageFillOrigin::Right, "Right"},
                      EnumEntry{ImageFillOrigin::Bottom, "Bottom"}, EnumEntry{ImageFillOrigin::Top, "Top"}};
}

}  // namespace platform
