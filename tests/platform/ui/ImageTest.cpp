/*
 * Checks how an image is cut into nine pieces and how image widgets get their pictures. The first
 * test calls NineSlice::Pieces directly on a table of rects, without a scene. The others go
 * through an Image widget whose sprite comes from the resources, or whose picture comes from a
 * file in the data folder or from bytes in memory. Loading reports success as a bool, and after a
 * failure the widget must still have the picture it had before.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/UiImage.h"

using namespace platform;

namespace {

struct SliceCase {
    const char* name;
    Rect rect;
    // Given as left, right, top, bottom, in the same units as the rect.
    RectOffset border;
    /// The pieces expected, row by row from the top left, with their texture parts.
    std::vector<std::pair<Rect, Rect>> pieces;
};

// In the first case the middle is 200 - 10 - 20 = 170 wide and 100 - 5 - 15 = 80 high. In the
// second, 20 + 20 does not fit into a width of 20, so both sides are halved to 10, the middle
// column has no width left and six pieces remain; the height of 40 has room for its borders, so
// they keep their 10. In the third, the one piece shows the central half of the texture, not the
// whole.
const SliceCase kSliceCases[] = {
    {"corners keep their size, the rest stretches",
     {100, 50, 200, 100},
     {10, 20, 5, 15},
     {{{100, 50, 10, 5}, {0, 0, 0.25f, 0.25f}},
      {{110, 50, 170, 5}, {0.25f, 0, 0.5f, 0.25f}},
      {{280, 50, 20, 5}, {0.75f, 0, 0.25f, 0.25f}},
      {{100, 55, 10, 80}, {0, 0.25f, 0.25f, 0.5f}},
      {{110, 55, 170, 80}, {0.25f, 0.25f, 0.5f, 0.5f}},
      {{280, 55, 20, 80}, {0.75f, 0.25f, 0.25f, 0.5f}},
      {{100, 135, 10, 15}, {0, 0.75f, 0.25f, 0.25f}},
      {{110, 135, 170, 15}, {0.25f, 0.75f, 0.5f, 0.25f}},
      {{280, 135, 20, 15}, {0.75f, 0.75f, 0.25f, 0.25f}}}},
    {"a rect narrower than its borders shrinks them and loses its middle column",
     {0, 0, 20, 40},
     {20, 20, 10, 10},
     {{{0, 0, 10, 10}, {0, 0, 0.25f, 0.25f}},
      {{10, 0, 10, 10}, {0.75f, 0, 0.25f, 0.25f}},
      {{0, 10, 10, 20}, {0, 0.25f, 0.25f, 0.5f}},
      {{10, 10, 10, 20}, {0.75f, 0.25f, 0.25f, 0.5f}},
      {{0, 30, 10, 10}, {0, 0.75f, 0.25f, 0.25f}},
      {{10, 30, 10, 10}, {0.75f, 0.75f, 0.25f, 0.25f}}}},
    {"no border is one stretched piece",
     {5, 5, 30, 30},
     {0, 0, 0, 0},
     {{{5, 5, 30, 30}, {0.25f, 0.25f, 0.5f, 0.5f}}}},
};

TEST(NineSliceTest, CutsARectIntoCornersEdgesAndMiddle) {
    for (const SliceCase& c : kSliceCases) {
        SCOPED_TRACE(c.name);
        // The colour and the texture handle play no part in the cutting; they are set so that the
        // loop can check that the pieces carry them over.
        UiRect quad{c.rect, glm::vec4(1, 0, 0, 1), {3, 1}, {0, 0, 1, 1}};
        // A quarter of the texture on each side, whatever the rect's border.
        const auto pieces = NineSlice::Pieces(quad, c.border, {0.25f, 0.25f, 0.25f, 0.25f});
        // The loop indexes both lists together, so a difference in length has to stop the test
        // first.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ExpectRect(pieces[i].rect, c.pieces[i].first, "rect of piece " + std::to_string(i));
            ExpectRect(pieces[i].uv, c.pieces[i].second, "uv of piece " + std::to_string(i));
            EXPECT_EQ(pieces[i].texture, quad.texture);
            EXPECT_EQ(pieces[i].colour, quad.colour);
        }
    }
}

/// An image widget and PNG pictures of known sizes in the resources and the data folder.
class Pictures : public UiFixture {
protected:
    // The two pictures differ in size, so a width of 3 can only mean icon.png. On the 16 × 8
    // picture the sprite's borders of 4 and 2 pixels are a quarter of each side.
    Pictures() {
        LoadObjects(
            R"({"id": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [640, 360]}}]}, )" +
            Widget("Frame", "Canvas", {0, 0}, {100, 50},
                   R"({"type": "Image", "fields": {"sprite": "UI/Frame", "type": "Sliced",
                              "border": {"left": 4, "right": 4, "top": 2, "bottom": 2}}})"));
        // The sprite file is written after the scene that names it has been loaded. This works as
        // long as the sprite is not looked up before a frame is drawn.
        std::filesystem::create_directories(assetsDir() / "Resources" / "UI");
        EXPECT_TRUE(Screenshot::WritePng(Solid(16, 8), assetsDir() / "Resources" / "UI" / "Frame.png"));
        std::filesystem::create_directories(dataDir() / "Pictures");
        EXPECT_TRUE(Screenshot::WritePng(Solid(3, 2), dataDir() / "Pictures" / "icon.png"));
    }

    // Four bytes per pixel, all 200, so the picture is slightly transparent as well. The cast
    // comes first so that the product is worked out in size_t and not in int.
    static Image Solid(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
    }
    UiImage& image() { return Get<UiImage>("Frame"); }
};

TEST_F(Pictures, ASlicedSpriteDrawsNinePiecesWithItsBordersAtTheCanvasScale) {
    const auto& frame = Frame();
    ASSERT_EQ(frame.drawn.size(), 9u);
    // Two pixels per canvas unit: the 200 × 100 pixel rect at (540, 310), 8 pixel sides and 4 pixel caps.
    ExpectRect(frame.drawn[0].rect, {540, 310, 8, 4}, "top left corner");
    ExpectRect(frame.drawn[0].uv, {0, 0, 0.25f, 0.25f}, "4 of 16 and 2 of 8 texture pixels");
    // Pieces run row by row, so index 4 is the middle: it starts at 540 + 8 and 310 + 4 and
    // measures 200 - 16 by 100 - 8.
    ExpectRect(frame.drawn[4].rect, {548, 314, 184, 92}, "middle");
    EXPECT_TRUE(frame.drawn[4].texture);
}

TEST_F(Pictures, PicturesLoadFromTheDataFolderAndFromBytes) {
    ASSERT_TRUE(image().LoadPictureFile("Pictures/icon.png"));
    ASSERT_TRUE(image().picture());
    EXPECT_EQ(image().picture()->width, 3);
    EXPECT_EQ(image().picture()->height, 2);
    EXPECT_TRUE(Frame().drawn.front().texture) << "the picture is drawn";

    const auto bytes = FileSystem::ReadBytes(dataDir() / "Pictures" / "icon.png");
    ASSERT_TRUE(bytes);
    // Without this, the width of 3 checked below could still come from the picture loaded from the
    // file.
    image().SetPicture(nullptr);
    ASSERT_TRUE(image().LoadPicture(*bytes));
    EXPECT_EQ(image().picture()->width, 3);
}

TEST_F(Pictures, WhatCannotBeShownIsRefusedAndTheOldPictureStays) {
    ASSERT_TRUE(image().LoadPictureFile("Pictures/icon.png"));
    // Kept to compare with after each failed load: the widget must hold this very picture, not a
    // reloaded or empty one.
    const auto shown = image().picture();
    FileSystem::WriteBytes(dataDir() / "Pictures" / "broken.png", std::as_bytes(std::span("not a picture")));
    struct Case {
        const char* path;
        const char* error;
    };
    // The first three paths are refused for where they lead: out of the folder, to an absolute
    // place, or to no file at all. The last two stay inside and fail later, one because there is
    // no such file and one because its content cannot be decoded.
    const Case cases[] = {
        {"../assets/Resources/UI/Frame.png",
         "picture path '../assets/Resources/UI/Frame.png' must stay inside"},
        {"/etc/hostname", "picture path '/etc/hostname' must stay inside"},
        {"", "picture path '' must stay inside"},
        {"Pictures/missing.png", "missing.png"},
        {"Pictures/broken.png", "not a PNG or JPEG image"},
    };
    for (const Case& c : cases) {
        log.ExpectError(c.error);
        EXPECT_FALSE(image().LoadPictureFile(c.path)) << c.path;
        log.Clear();
        EXPECT_EQ(image().picture(), shown) << c.path;
    }
    // These bytes open like a PNG file and then stop, so a look at the opening bytes alone would
    // accept them; the decoder itself has to report the failure.
    const std::byte garbage[] = {std::byte{0x89}, std::byte{'P'}, std::byte{'N'}, std::byte{'G'}};
    log.ExpectError("ImageDecoder: cannot decode image data of 4 bytes");
    EXPECT_FALSE(image().LoadPicture(garbage));
    EXPECT_EQ(image().picture(), shown);
}

}  // namespace
