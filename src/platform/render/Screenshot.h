#pragma once

#include <filesystem>

#include "platform/storage/Image.h"

namespace platform {

class Screenshot {
public:
    /// Writes the image as a PNG, rows top to bottom; false (logged) on a malformed image or a write error.
    static bool WritePng(const Image& image, const std::filesystem::path& path);
};

}  // namespace platform
