/*
 * Checks how colour tags split a text into coloured runs, with white as the colour outside tags. A
 * table pairs each text with its expected runs, and Parse turns the parser's output into plain
 * pairs that can be compared whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/RichText.h"

using platform::RichText;

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kNavy{0.0f, 0.0f, 128.0f / 255.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Colours are compared exactly, so the hex byte 80 must come out as 128 / 255, not as 0.5.
const glm::vec4 kHalfGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};

using Runs = std::vector<std::pair<std::string, glm::vec4>>;

Runs Parse(const std::string& text) {
    Runs runs;
    // Each run's text is copied, so the result stands apart from the parser's own runs.
    for (const auto& run : RichText::Runs(text, kWhite)) runs.emplace_back(std::string(run.text), run.colour);
    return runs;
}

// Neighbouring text of one colour forms a single run, and an empty text gives none.
struct Case {
    const char* text;
    Runs runs;
};

// In the nested case "d" is red again: a closing tag returns to the enclosing colour, not to
// white. Six digits mean full alpha.
TEST(RichText, ColourTagsBecomeColouredRunsAndMalformedTagsStayAsText) {
    const Case cases[] = {
        {"Plain", {{"Plain", kWhite}}},
        {"I accept <color=#000080ff>Tundravox's</color> Privacy Policy.",
         {{"I accept ", kWhite}, {"Tundravox's", kNavy}, {" Privacy Policy.", kWhite}}},
        {"<color=#FF0000>red</color>", {{"red", kRed}}},
        {"a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e",
         {{"a", kWhite}, {"b", kRed}, {"c", kHalfGreen}, {"d", kRed}, {"e", kWhite}}},
        {"<color=#ff0000></color>x", {{"x", kWhite}}},
        // Malformed, unknown or unpaired tags are shown as written.
        {"<color=#12>x</color>", {{"<color=#12>x</color>", kWhite}}},
        {"<color=#gg0000>x</color>", {{"<color=#gg0000>x</color>", kWhite}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", kWhite}}},
        {"<color=#ff0000>never closed", {{"<color=#ff0000>never closed", kWhite}}},
        {"closed</color> twice", {{"closed</color> twice", kWhite}}},
        {"<color=#ff0000", {{"<color=#ff0000", kWhite}}},
        {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", kWhite}}},
        {"<color=#ff0000>a</color></color>", {{"a", kRed}, {"</color>", kWhite}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.runs) << c.text;
}

}  // namespace
