/*
 * Compares what TextLayout produces with what the same Font measures, so the expected numbers come
 * from the font and not from fixed pixel values. The fixture shares one FontLibrary between its
 * tests, and its helper lays out a single string at the fixture's font size. From there the tests
 * follow the text through measuring, breaking into lines, alignment in a rect and colouring by
 * run. The last two tests build libraries of their own from unusable files and expect a log line
 * and empty text instead of a crash.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "support/LogCapture.h"

using platform::Font;
using platform::FontLibrary;
using platform::FontStyle;
using platform::HorizontalAlignment;
using platform::Rect;
using platform::TextLayout;
using platform::TextRun;
using platform::TextStyle;
using platform::VerticalAlignment;

namespace {

class Text : public testing::Test {
protected:
    // The function-local static is built on the first call and lives until the process ends.
    // GoogleTest makes a new fixture object for each test, so a plain member would build the
    // library again every time.
    static FontLibrary& Fonts() {
        static FontLibrary library;
        return library;
    }
    // A reference into the shared library, so it relies on the font staying at the same address
    // there while later calls ask for other styles and sizes.
    const Font& font = Fonts().Get(FontStyle::Regular, 20);

    // The style is a copy whose fontSize is overwritten, so a caller can choose wrapping and
    // alignment but not a size that disagrees with the font. The run is a local that is gone once
    // this returns, so callers read only lines, glyphs and size from the layout.
    TextLayout Lay(std::string_view text, const Rect& rect, TextStyle style = {}) {
        style.fontSize = 20;
        const TextRun run{text, {1, 1, 1, 1}};
        TextLayout layout;
        layout.Build(font, std::span(&run, 1), style, rect);
        return layout;
    }
};

TEST_F(Text, MeasuresLinesFromGlyphAdvances) {
    ASSERT_FALSE(font.AtlasPixels().empty()) << "DejaVu Sans is missing";
    // A and V are a typical kerning pair. Expecting the bare sum of their advances fixes that
    // widths are measured without kerning.
    EXPECT_FLOAT_EQ(font.LineWidth("AV"), font.Find(U'A')->advance + font.Find(U'V')->advance);
    EXPECT_EQ(font.LineWidth(""), 0.0f);
    // Only the text before the first newline counts, so "cdef" adds nothing.
    EXPECT_EQ(font.LineWidth("ab\ncdef"), font.LineWidth("ab"));
    EXPECT_GT(font.LineHeight(), 20.0f);
    EXPECT_LT(font.LineHeight(), 30.0f);
    EXPECT_GT(Fonts().Get(FontStyle::Bold, 20).LineWidth("Level 10"), font.LineWidth("Level 10"));
    EXPECT_NEAR(Fonts().Get(FontStyle::Regular, 40).LineWidth("Level 10"), 2 * font.LineWidth("Level 10"),
                3.0f);
    // Sizes are whole pixels: a near size is the same baked font.
    EXPECT_EQ(&Fonts().Get(FontStyle::Regular, 20.2f), &font);
}

TEST_F(Text, MeasuresAccentsAndBrokenUtf8AsSingleGlyphs) {
    // The two bytes form one code point, U+00E9, and so give one advance rather than two.
    EXPECT_FLOAT_EQ(font.LineWidth("\xC3\xA9"), font.Find(U'\u00E9')->advance);
    // 0xFF can occur nowhere in valid UTF-8, so it is measured as the replacement character.
    EXPECT_FLOAT_EQ(font.LineWidth("\xFF"), font.Find(0xFFFD)->advance);
    // These are the first two bytes of a three-byte sequence that never ends. Each byte is
    // replaced on its own, hence two advances.
    EXPECT_FLOAT_EQ(font.LineWidth("\xE2\x82"), font.Find(0xFFFD)->advance * 2);
    EXPECT_EQ(font.Find(U'\u4E2D'), font.Find(0xFFFD));  // a face without CJK falls back, never null
}

TEST_F(Text, WrapsAtSpacesWithinTheRectWidth) {
    // One pixel of slack lets "Watch a video" fit but leaves no room for the next word, so the
    // break must fall before "to".
    const float width = font.LineWidth("Watch a video") + 1;
    const TextLayout layout = Lay("Watch a video to revive", {0, 0, width, 200});
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Lines()[0].width, font.LineWidth("Watch a video"));
    EXPECT_FLOAT_EQ(layout.Lines()[1].width, font.LineWidth("to revive"));
    // Spaces count towards a line's width but give no glyph, so "to revive" has 8 glyphs.
    EXPECT_EQ(layout.Lines()[1].glyphCount, std::string("torevive").size());  // the breaking space is dropped
    EXPECT_NEAR(layout.Lines()[1].origin.y - layout.Lines()[0].origin.y, font.LineHeight(), 1.0f);
    EXPECT_NEAR(layout.Size().y, 2 * font.LineHeight(), 1.0f);
    EXPECT_FLOAT_EQ(layout.Size().x, layout.Lines()[0].width);
}

TEST_F(Text, BreaksAtNewlinesCutsOverlongWordsAndKeepsLinesWhenNotWrapping) {
    EXPECT_EQ(Lay("Level\nComplete", {0, 0, 1000, 100}).Lines().size(), 2u);
    // Half a pixel of slack fits seven letters and not the eighth. With no space to break at, the
    // word itself is cut into "Congrat" and "ulations".
    const TextLayout cut = Lay("Congratulations", {0, 0, font.LineWidth("Congrat") + 0.5f, 100});
    ASSERT_EQ(cut.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(cut.Lines()[0].width, font.LineWidth("Congrat"));
    EXPECT_FLOAT_EQ(cut.Lines()[1].width, font.LineWidth("ulations"));
    TextStyle single;
    single.wrap = false;
    EXPECT_EQ(Lay("Watch a video to revive", {0, 0, 30, 100}, single).Lines().size(), 1u);
    // Empty text gives no line at all, not one blank line, so code that reads the first line must
    // check first.
    EXPECT_TRUE(Lay("", {0, 0, 100, 100}).Lines().empty());
}

struct AlignmentCase {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float x;    // expected left of the line, as a share of the free width
    float top;  // expected top of the text, as a share of the free height
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AlignmentCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << "horizontal " << static_cast<int>(c.horizontal) << ", vertical " << static_cast<int>(c.vertical);
}

// The enum values serve as indices, so both arrays must follow the order of their enums and grow
// with them. Left with Top gives "LeftTop"; the names must be unique within the suite.
std::string AlignmentName(const testing::TestParamInfo<AlignmentCase>& info) {
    constexpr std::array kHorizontal{"Left", "Centre", "Right"};
    constexpr std::array kVertical{"Top", "Middle", "Bottom"};
    return std::string(kHorizontal[static_cast<int>(info.param.horizontal)]) +
           kVertical[static_cast<int>(info.param.vertical)];
}

class Alignments : public Text, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(Alignments, PlaceTheTextInTheRect) {
    const Rect rect{40, 30, 300, 120};
    TextStyle style;
    style.horizontal = GetParam().horizontal;
    style.vertical = GetParam().vertical;
    const TextLayout layout = Lay("PLAY", rect, style);
    ASSERT_EQ(layout.Lines().size(), 1u);
    const auto& line = layout.Lines()[0];
    EXPECT_NEAR(line.origin.x, rect.x + GetParam().x * (rect.width - line.width), 1.0f);
    // The origin lies on the baseline, so the ascent is taken off to reach the top of the line.
    const float top = line.origin.y - font.Ascent();
    EXPECT_NEAR(top, rect.y + GetParam().top * (rect.height - font.LineHeight()), 1.0f);
    for (const auto& glyph : layout.Glyphs()) {
        EXPECT_TRUE(glyph.min.x >= rect.x - 1 && glyph.max.x <= rect.x + rect.width + 1);
        EXPECT_TRUE(glyph.min.y >= rect.y - 1 && glyph.max.y <= rect.y + rect.height + 1);
    }
}

// The first three cases use equal shares on both axes and would still pass if the axes were
// swapped. The fourth, 0.5 across and 1 down, tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Render, Alignments,
    testing::Values(AlignmentCase{HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
                    AlignmentCase{HorizontalAlignment::Centre, VerticalAlignment::Middle, 0.5f, 0.5f},
                    AlignmentCase{HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 1},
                    AlignmentCase{HorizontalAlignment::Centre, VerticalAlignment::Bottom, 0.5f, 1}),
    AlignmentName);

TEST_F(Text, ColoursEachGlyphByItsRunAndSkipsSpaces) {
    const std::array runs{TextRun{"By playing you ", {1, 1, 1, 1}}, TextRun{"agree", {0, 0.5f, 1, 1}},
                          TextRun{".", {1, 1, 1, 1}}};
    TextLayout layout;
    layout.Build(font, runs, TextStyle{.fontSize = 20}, {0, 0, 1000, 100});
    // The runs continue one line, and glyph indices count on across them without the spaces: 12
    // for the first run, 5 for "agree" and 1 for the full stop make 18.
    ASSERT_EQ(layout.Glyphs().size(), std::string("Byplayingyouagree.").size());
    EXPECT_EQ(layout.Glyphs()[12].colour, glm::vec4(0, 0.5f, 1, 1));  // the "a" of "agree"
    // Index 12 + 5 = 17 is the full stop, which returns to white after the coloured run.
    EXPECT_EQ(layout.Glyphs()[17].colour, glm::vec4(1, 1, 1, 1));
    // Glyphs advance left to right along the baseline.
    for (std::size_t i = 1; i < layout.Glyphs().size(); ++i) {
        EXPECT_GT(layout.Glyphs()[i].min.x, layout.Glyphs()[i - 1].min.x);
    }
}

TEST(FontLibrary, AMissingFontFileIsLoggedAndItsTextMeasuresEmpty) {
    // The capture comes before the library, so it is already listening whenever the library reads
    // its files.
    testing_support::LogCapture log;
    FontLibrary fonts(FontLibrary::Files{"/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"});
    const Font& font = fonts.Get(FontStyle::Bold, 18);
    log.ExpectError("/nonexistent/Bold.ttf cannot be read");
    EXPECT_EQ(font.LineWidth("Shop"), 0.0f);
    // A font without a file still has a usable line height, while its widths are 0.
    EXPECT_GT(font.LineHeight(), 18.0f);
    const TextRun run{"Shop", {1, 1, 1, 1}};
    TextLayout layout;
    layout.Build(font, std::span(&run, 1), {}, {0, 0, 100, 40});
    EXPECT_TRUE(layout.Glyphs().empty());
}

TEST(FontLibrary, AFileThatIsNotAFontIsLoggedNotCrashedOn) {
    testing_support::LogCapture log;
    // This path names a file that exists, so the failure comes from its content and not from a
    // missing file.
    FontLibrary fonts(FontLibrary::Files{RICOCHET_SOURCE_DIR "/CMakeLists.txt", {}});
    EXPECT_EQ(fonts.Get(FontStyle::Regular, 500).LineWidth("x"), 0.0f);
    log.ExpectError("not a TrueType font");
}

}  // namespace
