/*
 * Lists the directions in which a fill can run, each paired with the text name that EnumNames
 * gives for it.
 */
#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

constexpr auto EnumNames(ImageFillMethod) {
    return std::array{EnumEntry{ImageFillMethod::Horizontal, "Horizontal"},
                      EnumEntry{ImageFillMethod::Vertical, "Vertical"},
                      EnumEntry{ImageFillMethod::Radial360, "Radial360"}};
}

}  // namespace platform
