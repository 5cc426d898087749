/*
 * Lays text out in three passes, each filling a buffer that the next one reads: runs become
 * characters with their glyphs, characters become index spans for the lines, and spans become
 * positioned quads. The order in Build is therefore fixed. Spans and glyph ranges are indices
 * rather than pointers, with the end exclusive. Every pass clears its own output first, so nothing
 * of an earlier layout remains.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Utf8.h"

namespace platform {

namespace {

// A character without a glyph, such as a newline, takes no width.
float Advance(const Font::Glyph* glyph) {
    return glyph != nullptr ? glyph->advance : 0.0f;
}

}  // namespace

void TextLayout::Build(const Font& font, std::span<const TextRun> runs, const TextStyle& style,
                       const Rect& rect) {
    Decode(font, runs);
    // No width exceeds infinity, so without wrapping only newlines end a line.
    BreakLines(style.wrap && rect.width > 0.0f ? rect.width : INFINITY);
    Place(font, runs, style, rect);
}

void TextLayout::Decode(const Font& font, std::span<const TextRun> runs) {
    characters_.clear();
    for (std::uint32_t run = 0; run < runs.size(); ++run) {
        const std::string_view text = runs[run].text;
        for (std::size_t position = 0; position < text.size();) {
            const char32_t code = Utf8::Next(text, position);
            // Utf8::Next moves position on by at least one byte, which ends the loop. Each
            // character keeps its run's index so that Place can look up the colour.
            characters_.push_back({code, run, code == U'\n' ? nullptr : font.Find(code)});
        }
    }
}

void TextLayout::BreakLines(float maxWidth) {
    spans_.clear();
    // Empty text gives no spans at all, and Place then reports a size of zero.
    if (characters_.empty()) return;
    std::size_t begin = 0;
    std::size_t lastSpace = SIZE_MAX;
    float width = 0.0f;
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        const Character& c = characters_[i];
        if (c.code == U'\n') {
            spans_.push_back({begin, i});
            begin = i + 1;
            lastSpace = SIZE_MAX;
            width = 0.0f;
            continue;
        }
        const float advance = Advance(c.glyph);
        // Spaces never cause a break, so they may hang past the edge, and i > begin keeps at least
        // one character on every line. With advances of 10 and a maximum of 35, "ab cd" overflows
        // at c: the line becomes {0, 2} and the next begins at 3, dropping the space.
        if (c.code != U' ' && width + advance > maxWidth && i > begin) {
            // Prefer the last space; a word wider than the rect is cut where it overflows.
            const std::size_t end = lastSpace != SIZE_MAX ? lastSpace : i;
            spans_.push_back({begin, end});
            begin = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            lastSpace = SIZE_MAX;
            // Characters between the break and i have moved to the new line, so their width is
            // counted again.
            width = SpanWidth({begin, i});
        }
        if (c.code == U' ') lastSpace = i;
        width += advance;
    }
    // The rest always forms a line, even an empty one after a final newline.
    spans_.push_back({begin, characters_.size()});
}

float TextLayout::SpanWidth(Span span) const {
    float width = 0.0f;
    for (std::size_t i = span.begin; i < span.end; ++i) width += Advance(characters_[i].glyph);
    return width;
}

void TextLayout::Place(const Font& font, std::span<const TextRun> runs, const TextStyle& style,
                       const Rect& rect) {
    lines_.clear();
    glyphs_.clear();
    size_ = {0.0f, 0.0f};
    if (spans_.empty()) return;
    const float lineHeight = font.LineHeight() * style.lineSpacing;
    // Line spacing applies between lines only: three lines of height 20 at spacing 1.5 take 2 * 30
    // + 20 = 80.
    const float blockHeight = static_cast<float>(spans_.size() - 1) * lineHeight + font.LineHeight();
    float top = rect.y;
    if (style.vertical == VerticalAlignment::Middle) top += (rect.height - blockHeight) * 0.5f;
    if (style.vertical == VerticalAlignment::Bottom) top += rect.height - blockHeight;
    float baseline = top + font.Ascent();
    for (Span span : spans_) {
        while (span.end > span.begin && characters_[span.end - 1].code == U' ') --span.end;
        Line line;
        line.width = SpanWidth(span);
        line.firstGlyph = glyphs_.size();
        float x = rect.x;
        if (style.horizontal == HorizontalAlignment::Centre) x += (rect.width - line.width) * 0.5f;
        if (style.horizontal == HorizontalAlignment::Right) x += rect.width - line.width;
        // Starting on whole pixels keeps the glyph quads aligned with the screen; the advances
        // added afterwards are not rounded.
        line.origin = {std::round(x), std::round(baseline)};
        glm::vec2 pen = line.origin;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const Font::Glyph* glyph = characters_[i].glyph;
            if (glyph == nullptr) continue;
            // Glyphs without area, such as spaces, emit no quad but still move the pen.
            if (glyph->quadMax.x > glyph->quadMin.x) {
                glyphs_.push_back({pen + glyph->quadMin, pen + glyph->quadMax, glyph->uvMin, glyph->uvMax,
                                   runs[characters_[i].run].colour});
            }
            pen.x += glyph->advance;
        }
        line.glyphCount = glyphs_.size() - line.firstGlyph;
        lines_.push_back(line);
        size_.x = std::max(size_.x, line.width);
        baseline += lineHeight;
    }
    size_.y = blockHeight;
}

}  // namespace platform
