#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/storage/Image.h"

namespace platform {

/// Turns PNG and JPEG data into RGBA8 pixels. Any other format, broken data or a picture over the limits
/// gives no image and an error line naming the source.
class ImageDecoder {
public:
    /// Pictures come from the publisher's server too: a small file declaring a huge picture must not
    /// exhaust memory, so these are checked before any pixel is decoded.
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

    static std::optional<Image> DecodeFile(const std::filesystem::path& path);
    static std::optional<Image> Decode(std::span<const std::byte> bytes);
    /// As `Decode`, for a caller that reports the failure itself: its reason goes to `failure`, not to
    /// the log.
    static std::optional<Image> Decode(std::span<const std::byte> bytes, std::string& failure);
};

}  // namespace platform
