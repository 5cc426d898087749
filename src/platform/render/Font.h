#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

/// One face at one pixel size: glyph metrics and a single-channel coverage atlas, all on the CPU, so text
/// can be measured and laid out without a GL context.
class Font {
public:
    struct Glyph {
        /// Quad corners relative to the pen on the baseline, in pixels, y down.
        glm::vec2 quadMin{0.0f};
        glm::vec2 quadMax{0.0f};
        /// Atlas coordinates, 0…1, (0, 0) at the atlas's top left.
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        float advance = 0.0f;
    };

    /// Rasterises Latin text, common punctuation and U+FFFD from TrueType data; bad data gives a font
    /// without glyphs (logged under `name`) that still reports sensible line metrics.
    static Font Bake(std::span<const std::uint8_t> ttf, int pixelSize, std::string_view name);
    /// A font without glyphs, for a face whose file could not be read.
    static Font Empty(int pixelSize);

    /// A code point the face lacks falls back to U+FFFD, then '?'; null only for a font without glyphs.
    const Glyph* Find(char32_t codePoint) const;
    /// Advance width of one line of UTF-8 text, in pixels; a newline ends the measurement.
    float LineWidth(std::string_view text) const;
    /// Baseline-to-baseline distance, in pixels.
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    float Ascent() const { return ascent_; }
    int PixelSize() const { return pixelSize_; }

    glm::ivec2 AtlasSize() const { return atlasSize_; }
    /// Coverage 0…255, rows top to bottom.
    std::span<const std::uint8_t> AtlasPixels() const { return atlas_; }

private:
    explicit Font(int pixelSize);
    const Glyph* FindExact(char32_t codePoint) const;

    int pixelSize_;
    float ascent_;
    float descent_;
    float lineGap_;
    std::vector<std::pair<char32_t, Glyph>> glyphs_;  // sorted by code point
    glm::ivec2 atlasSize_{0, 0};
    std::vector<std::uint8_t> atlas_;
};

}  // namespace platform
