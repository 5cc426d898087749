#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Font.h"
#include "platform/render/Rect.h"
#include "platform/render/TextRun.h"
#include "platform/render/TextStyle.h"

namespace platform {

/// Breaks coloured runs into lines inside a rect and places their glyphs in screen pixels. The same
/// result serves UI layout (sizes) and drawing (quads). Text that does not fit overflows the rect.
class TextLayout {
public:
    struct Line {
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        /// Left end of the line and its baseline, in pixels.
        glm::vec2 origin{0.0f};
        /// Advance width without trailing spaces.
        float width = 0.0f;
    };
    struct PlacedGlyph {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec4 colour{1.0f};
    };

    /// Replaces the previous layout; buffers are kept, so laying out every frame does not allocate.
    void Build(const Font& font, std::span<const TextRun> runs, const TextStyle& style, const Rect& rect);

    const std::vector<Line>& Lines() const { return lines_; }
    /// Visible glyphs only (spaces have none).
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    /// Widest line and the height from the first line's top to the last line's bottom.
    glm::vec2 Size() const { return size_; }

private:
    struct Character {
        char32_t code;
        std::uint32_t run;
        const Font::Glyph* glyph;
    };
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    void Decode(const Font& font, std::span<const TextRun> runs);
    void BreakLines(float maxWidth);
    float SpanWidth(Span span) const;
    void Place(const Font& font, std::span<const TextRun> runs, const TextStyle& style, const Rect& rect);

    std::vector<Character> characters_;
    std::vector<Span> spans_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    glm::vec2 size_{0.0f};
};

}  // namespace platform
