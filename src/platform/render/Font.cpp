/*
 * Bakes a font's supported characters into one glyph atlas and answers lookups and line widths
 * from it. Bake checks the data, reads the line metrics, lists the characters the font has, and
 * enlarges the atlas until they all fit. The glyph list stays in code point order, which the
 * binary search in FindExact needs. When the data is refused or the glyphs do not fit, the result
 * is a font without glyphs, whose text measures zero width.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Utf8.h"

namespace platform {

namespace {

// Both ends belong to the range.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// Latin with Western and Central European letters, typographic punctuation, the euro and the
// replacement character: what menus, consent texts and player names need.
constexpr std::array kRanges{
    CodeRange{0x20, 0x7E},     CodeRange{0xA0, 0xFF},     CodeRange{0x100, 0x17F},
    CodeRange{0x2013, 0x2014}, CodeRange{0x2018, 0x201E}, CodeRange{0x2022, 0x2022},
    CodeRange{0x2026, 0x2026}, CodeRange{0x20AC, 0x20AC}, CodeRange{0xFFFD, 0xFFFD},
};
constexpr int kMaxAtlasSide = 4096;

// Reads at most four bytes without a bounds check, so callers must test the size first. The bytes
// 0x00 0x0C give 12.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | data[at + i];
    return value;
}

/// stb_truetype trusts its input; this checks that the table directory and every table lie inside the
/// data, so a file that is not a font is refused instead of read past its end.
bool HasSoundTableDirectory(std::span<const std::uint8_t> ttf) {
    if (ttf.size() < 12) return false;
    const std::uint32_t version = ReadBigEndian(ttf, 0, 4);
    if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F)
        return false;  // 1.0, true, OTTO
    const std::size_t tables = ReadBigEndian(ttf, 4, 2);
    // A 12-byte header is followed by 16 bytes per table, so 10 tables need 172 bytes. Checking
    // this first keeps the record reads below within the data.
    if (tables == 0 || 12 + tables * 16 > ttf.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + i * 16;
        // Held in 64 bits so that the sum cannot wrap: in 32 bits, 0xFFFFFFFF + 2 would be 1 and
        // pass the check.
        const std::uint64_t offset = ReadBigEndian(ttf, record + 8, 4),
                            length = ReadBigEndian(ttf, record + 12, 4);
        if (offset + length > ttf.size()) return false;
    }
    return true;
}

std::vector<int> PresentCodePoints(const stbtt_fontinfo& info) {
    std::vector<int> codePoints;
    for (const CodeRange& range : kRanges) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            // Index 0 is the font's missing-glyph box. Leaving such characters out lets Find
            // choose a substitute.
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0)
                codePoints.push_back(static_cast<int>(c));
        }
    }
    return codePoints;
}

/// A square likely to hold the glyphs at once (Latin glyph boxes pack at about 0.5 em² each), so large sizes
/// are not packed over and over on the way up.
glm::ivec2 FirstAtlasSize(std::size_t glyphs, int pixelSize) {
    // 400 glyphs at 32 pixels need about 204,800 pixels: 256² is too small, so the side becomes
    // 512.
    const double area = static_cast<double>(glyphs) * 0.5 * pixelSize * pixelSize;
    int side = 256;
    while (side < kMaxAtlasSide && static_cast<double>(side) * side < area) side *= 2;
    return {side, side};
}

/// Packs every code point into the atlas; false when they do not all fit.
bool Pack(std::span<const std::uint8_t> ttf, int pixelSize, std::vector<int>& codePoints, glm::ivec2 size,
          std::vector<std::uint8_t>& atlas, std::vector<stbtt_packedchar>& packed) {
    // Each attempt starts from blank pixels and records, since a failed one may have left glyphs
    // placed for a smaller atlas.
    atlas.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    packed.assign(codePoints.size(), stbtt_packedchar{});
    stbtt_pack_context context;
    // Stride 0 means rows without gaps; the padding of 1 keeps neighbouring glyphs apart when the
    // texture is filtered.
    if (stbtt_PackBegin(&context, atlas.data(), size.x, size.y, 0, 1, nullptr) == 0) return false;
    stbtt_pack_range range{};
    // Makes the size that of the em square, matching the scale Bake uses for the metrics; a plain
    // number would mean the height from ascent to descent.
    range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    range.array_of_unicode_codepoints = codePoints.data();
    range.num_chars = static_cast<int>(codePoints.size());
    range.chardata_for_range = packed.data();
    const int ok = stbtt_PackFontRanges(&context, ttf.data(), 0, &range, 1);
    // Frees the packer's memory, so it runs whether or not packing succeeded.
    stbtt_PackEnd(&context);
    return ok != 0;
}

}  // namespace

Font::Font(int pixelSize)
    : pixelSize_(pixelSize),
      ascent_(0.93f * static_cast<float>(pixelSize)),
      descent_(-0.24f * static_cast<float>(pixelSize)),
      lineGap_(0.0f) {}

Font Font::Empty(int pixelSize) {
    return Font(pixelSize);
}

Font Font::Bake(std::span<const std::uint8_t> ttf, int pixelSize, std::string_view name) {
    Font font(pixelSize);
    stbtt_fontinfo info;
    // The directory check must come first, because stbtt_InitFont reads through the table offsets
    // without knowing the data's size.
    if (!HasSoundTableDirectory(ttf) || stbtt_InitFont(&info, ttf.data(), 0) == 0) {
        Log::Error("Font " + std::string(name) + ": not a TrueType font; its text is not drawn");
        return font;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Metrics come in font units. With 2048 units to the em at 32 pixels the scale is 1/64, so an
    // ascent of 1900 becomes about 29.7.
    font.ascent_ = static_cast<float>(ascent) * scale;
    font.descent_ = static_cast<float>(descent) * scale;
    font.lineGap_ = static_cast<float>(lineGap) * scale;

    std::vector<int> codePoints = PresentCodePoints(info);
    std::vector<stbtt_packedchar> packed;
    glm::ivec2 size = FirstAtlasSize(codePoints.size(), pixelSize);
    // Each failure doubles the shorter side, or the width when both are equal: 512×512, 1024×512,
    // 1024×1024. It gives up once both sides have reached kMaxAtlasSide.
    while (!Pack(ttf, pixelSize, codePoints, size, font.atlas_, packed)) {
        if (size.x >= kMaxAtlasSide && size.y >= kMaxAtlasSide) {
            Log::Error("Font " + std::string(name) + ": size " + std::to_string(pixelSize) +
                       " does not fit a glyph atlas; its text is not drawn");
            font.atlas_.clear();
            return font;
        }
        (size.y < size.x ? size.y : size.x) *= 2;
    }
    font.atlasSize_ = size;
    // Converts atlas pixels to 0…1 texture coordinates: pixel 128 of 512 becomes 0.25.
    const glm::vec2 texel = 1.0f / glm::vec2(size);
    font.glyphs_.reserve(codePoints.size());
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph glyph;
        // Offsets from the pen position on the baseline, with y growing downwards.
        glyph.quadMin = {p.xoff, p.yoff};
        glyph.quadMax = {p.xoff2, p.yoff2};
        glyph.uvMin = glm::vec2(p.x0, p.y0) * texel;
        glyph.uvMax = glm::vec2(p.x1, p.y1) * texel;
        glyph.advance = p.xadvance;
        // packed runs parallel to codePoints, and appending in that order keeps glyphs_ sorted.
        font.glyphs_.emplace_back(static_cast<char32_t>(codePoints[i]), glyph);
    }
    return font;
}

const Font::Glyph* Font::FindExact(char32_t codePoint) const {
    const auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codePoint,
                                     [](const auto& entry, char32_t c) { return entry.first < c; });
    return it != glyphs_.end() && it->first == codePoint ? &it->second : nullptr;
}

const Font::Glyph* Font::Find(char32_t codePoint) const {
    if (const Glyph* glyph = FindExact(codePoint)) return glyph;
    if (const Glyph* glyph = FindExact(Utf8::kReplacement)) return glyph;
    // Null when even the question mark is absent, as in an empty font, so callers must check.
    return FindExact(U'?');
}

float Font::LineWidth(std::string_view text) const {
    float width = 0.0f;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t c = Utf8::Next(text, position);
        // Only the first line is measured: "ab\ncd" gives the advances of a and b, without
        // kerning.
        if (c == U'\n') break;
        if (const Glyph* glyph = Find(c)) width += glyph->advance;
    }
    return width;
}

}  // namespace platform
