#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextStyle.h"

namespace platform {

/// The faces text is drawn with, each baked at a pixel size the first time that size is asked for.
/// Fonts live as long as the library; their addresses never change.
class FontLibrary {
public:
    struct Files {
        std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    };

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    FontLibrary() : FontLibrary(Files{}) {}
    explicit FontLibrary(Files files);

    /// The size is rounded and clamped to [kMinPixelSize, kMaxPixelSize]. The first call for a size
    /// rasterises the face (a few ms at UI sizes, about 40 ms at the largest); later calls are a lookup.
    const Font& Get(FontStyle style, float fontSize);

private:
    std::span<const std::uint8_t> FaceData(FontStyle style);

    Files files_;
    std::array<std::optional<std::vector<std::uint8_t>>, 2> faces_;
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace platform
