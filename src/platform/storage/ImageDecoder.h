#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/storage/Image.h"

namespace platform {

/// Turns PNG and JPEG data into RGBA8 pixels. Any other format or broken data gives no image and a log line.
class ImageDecoder {
public:
    static std::optional<Image> DecodeFile(const std::filesystem::path& path);
    static std::optional<Image> Decode(std::span<const std::byte> bytes);
};

}  // namespace platform
