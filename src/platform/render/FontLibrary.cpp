/*
 * Turns a style and a float size into a baked font through two caches: file bytes per face, and
 * fonts per style and whole pixel size. Get fills both on demand, so a second size of a face costs
 * a bake but no disk read.
 */
#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

namespace platform {

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Font file " + path.string() + " cannot be read; its text is not drawn");
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FontLibrary::FontLibrary(Files files) : files_(std::move(files)) {}

std::span<const std::uint8_t> FontLibrary::FaceData(FontStyle style) {
    auto& face = faces_[style == FontStyle::Bold ? 1 : 0];
    // A failed read stores an empty vector, which still counts as loaded, so the file is not tried
    // again.
    if (!face) face = ReadFile(style == FontStyle::Bold ? files_.bold : files_.regular);
    return *face;
}

const Font& FontLibrary::Get(FontStyle style, float fontSize) {
    // NaN would pass through the clamp and leave lround without a defined result. Infinity also
    // ends up at the minimum size, not the maximum.
    const float wanted = std::isfinite(fontSize) ? fontSize : 0.0f;
    const int size =
        static_cast<int>(std::lround(std::clamp(wanted, float{kMinPixelSize}, float{kMaxPixelSize})));
    auto& font = fonts_[{style, size}];
    if (!font) {
        const std::span<const std::uint8_t> data = FaceData(style);
        const auto& path = style == FontStyle::Bold ? files_.bold : files_.regular;
        font =
            std::make_unique<Font>(data.empty() ? Font::Empty(size) : Font::Bake(data, size, path.string()));
    }
    return *font;
}

}  // namespace platform
