/*
 * Builds small UI scenes from JSON text, draws a frame and inspects what the recording renderer
 * was given. Widget and PixelCanvas supply the JSON pieces, LoadObjects turns them into objects,
 * and Frame draws and returns the recorder. Its drawn list holds the latest frame in drawing
 * order, so an index into it is also a place in the stacking, while its count of textures made
 * runs on from frame to frame. Expected rects come from the layout or are worked out by hand from
 * the canvas scale.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

using namespace platform;

namespace {

// A 1 × 1 red PNG.
constexpr std::array<std::uint8_t, 70> kRedPixel{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class Drawing : public UiFixture {
protected:
    Rect RectOf(const std::string& name) { return RectTransform::ScreenRectOf(Object(name)); }
};

TEST_F(Drawing, ParentsDrawBeforeChildrenSiblingsInOrderAndCanvasesBySortingOrder) {
    // Top and its child Over are listed first but must be drawn last, so the sorting order has to
    // win over the order of loading. Inner is listed before Second and is drawn before it too,
    // because First's whole subtree comes before the next sibling.
    LoadObjects(PixelCanvas("Top", R"("sortingOrder": 5)") + "," + PixelCanvas("Bottom") + "," +
                Widget("Over", "Top", {0, 0}, {10, 10}, R"({"type": "Image"})") + "," +
                Widget("Panel", "Bottom", {0, 0}, {400, 400}, R"({"type": "Image"})") + "," +
                Widget("First", "Panel", {-100, 0}, {50, 50}, R"({"type": "Image"})") + "," +
                Widget("Inner", "First", {0, 0}, {20, 20}, R"({"type": "Image"})") + "," +
                Widget("Second", "Panel", {100, 0}, {50, 50}, R"({"type": "Image"})"));
    const RecordingRenderer& frame = Frame();
    // The loop below indexes five entries, so a shorter list has to end the test here.
    ASSERT_EQ(frame.drawn.size(), 5u);
    const char* order[] = {"Panel", "First", "Inner", "Second", "Over"};
    // The five rects differ in size or position, so a rect is enough to tell which widget was
    // drawn.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(frame.drawn[i].rect, RectOf(order[i])) << order[i];
}

TEST_F(Drawing, GroupAlphaMultipliesDownTheHierarchyAndAnInvisibleGroupDrawsNothing) {
    LoadObjects(
        PixelCanvas() +
        R"(, {"id": "Outer", "parent": "Canvas", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5}}]},
        {"id": "Inner", "parent": "Outer", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5}}]},)" +
        Widget("Picture", "Inner", {0, 0}, {100, 100},
               R"({"type": "Image", "fields": {"color": "#FF000080"}})") +
        "," +
        Widget(
            "Caption", "Inner", {0, 200}, {300, 50},
            R"({"type": "Text", "fields": {"text": "Hi <color=#00FF00>there</color>", "color": "#0000FF"}})"));
    const RecordingRenderer& frame = Frame();
    ASSERT_EQ(frame.drawn.size(), 2u);
    // The two groups give 0.5 × 0.5 = 0.25, and the image's own alpha of 0x80 adds the factor
    // 128/255, for about 0.125 in total.
    EXPECT_EQ(frame.drawn[0].colour, glm::vec4(1.0f, 0.0f, 0.0f, 0.25f * 128.0f / 255.0f));
    // The colour tag splits the text into a blue run and a green one. The tag replaces the text
    // colour but not the group alpha, so both runs end at 0.25.
    ASSERT_EQ(frame.drawn[1].runs.size(), 2u);
    EXPECT_EQ(frame.drawn[1].runs[0].second, glm::vec4(0.0f, 0.0f, 1.0f, 0.25f));
    EXPECT_EQ(frame.drawn[1].runs[1].second, glm::vec4(0.0f, 1.0f, 0.0f, 0.25f));

    // A zero on the outer group makes the whole product zero, and the widgets are then left out
    // instead of being drawn with alpha 0.
    Get<CanvasGroup>("Outer").alpha = 0.0f;
    EXPECT_TRUE(Frame().drawn.empty());
}

TEST_F(Drawing, TextsScaleWithTheCanvasAndMapTheirAlignment) {
    // The canvas has no fields, so its default reference size applies. The scale is 1280 / 1920 =
    // 2/3: 600 × 90 units become 400 × 60 pixels, centred at x = (1280 - 400) / 2 = 440 and y =
    // (720 - 60) / 2 = 330, and font size 60 becomes 40.
    LoadObjects(R"({"id": "Canvas", "components": [{"type": "Canvas"}]},)" +
                Widget("Title", "Canvas", {0, 0}, {600, 90},
                       R"({"type": "Text", "fields": {"text": "Ricochet", "fontSize": 60, "bold": true,
                           "alignment": "LowerRight", "wrap": false, "richText": false}})"));
    const RecordingRenderer& frame = Frame();
    ASSERT_EQ(frame.drawn.size(), 1u);
    const auto& text = frame.drawn[0];
    EXPECT_EQ(text.rect, (Rect{440, 330, 400, 60})) << "1920 x 1080 units on the 1280 x 720 screen";
    EXPECT_FLOAT_EQ(text.style.fontSize, 40.0f);
    EXPECT_EQ(text.style.fontStyle, FontStyle::Bold);
    // The single alignment value "LowerRight" is split into a horizontal and a vertical part.
    EXPECT_EQ(text.style.horizontal, HorizontalAlignment::Right);
    EXPECT_EQ(text.style.vertical, VerticalAlignment::Bottom);
    EXPECT_FALSE(text.style.wrap);
}

TEST_F(Drawing, FilledImagesDrawTheirFillAndSpritesLoadOnceByResourcePath) {
    // The sprite name "UI/Ring" is a path below Resources without the file extension.
    std::filesystem::create_directories(assetsDir() / "Resources" / "UI");
    std::ofstream(assetsDir() / "Resources" / "UI" / "Ring.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(kRedPixel.data()), kRedPixel.size());
    LoadObjects(
        PixelCanvas() + "," +
        Widget(
            "Ring", "Canvas", {0, 0}, {100, 100},
            R"({"type": "Image", "fields": {"sprite": "UI/Ring", "type": "Filled", "fillMethod": "Radial360",
                           "fillOrigin": "Top", "fillAmount": 0.25, "fillClockwise": false}})") +
        "," +
        Widget("Lost", "Canvas", {200, 0}, {100, 100},
               R"({"type": "Image", "fields": {"sprite": "UI/Missing"}})"));
    // The first frame loads the sprites and the second must reuse the outcome. That holds for
    // failure too: the missing texture is reported once, not once per frame.
    Frame();
    const RecordingRenderer& frame = Frame();
    EXPECT_EQ(frame.texturesMade, 1) << "decoded and uploaded once";
    ASSERT_EQ(frame.drawn.size(), 2u);
    const auto& ring = frame.drawn[0];
    ASSERT_TRUE(ring.fill.has_value());
    EXPECT_TRUE(ring.texture);
    EXPECT_EQ(ring.fill->method, FillMethod::Radial360);
    EXPECT_EQ(ring.fill->origin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(ring.fill->amount, 0.25f);
    EXPECT_FALSE(ring.fill->clockwise);
    EXPECT_FALSE(frame.drawn[1].fill.has_value()) << "a simple image is a plain rect";
    EXPECT_FALSE(frame.drawn[1].texture) << "a sprite that cannot load leaves the colour";
    EXPECT_EQ(log.Count("Texture 'UI/Missing' not found"), 1);
    log.ExpectError("Texture 'UI/Missing' not found");

    // A sprite name changed at run time is looked up again. A path that climbs out of the resource
    // folder gives two messages, one for the refusal and one for the texture that is therefore not
    // found.
    Get<UiImage>("Lost").sprite = "../../secrets";
    Frame();
    log.ExpectError("steps outside the resource folder");
    log.ExpectError("Texture '../../secrets' not found");
}

}  // namespace
