/*
 * Checks the decoding of PNG and JPEG data into rows of RGBA bytes, using images made in memory so
 * that no sample files are needed. Good images come from stb_image_write and are compared with the
 * pixels that went in. Bad ones are cut, altered or built by hand, and each must give no image and
 * a logged reason. Limits on byte length, side length and pixel count are each crossed by a case
 * of their own.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/ImageDecoder.h"

using platform::FileSystem;
using platform::Image;
using platform::ImageDecoder;
using platform::LogLevel;

namespace {

// The write callback for stb_image_write, which may call it several times for one image, so it
// appends and never replaces. The context is the output vector.
void AppendTo(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::byte>*>(context);
    const auto* begin = static_cast<const std::byte*>(data);
    out.insert(out.end(), begin, begin + size);
}

// Three columns, two rows: red green blue over white black half-transparent grey.
const std::vector<std::uint8_t> kPixels{
    255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 64,
};

// The pixels must fill width * height * 4 bytes, since stb reads that many without knowing the
// vector's size.
std::vector<std::byte> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::byte> png;
    stbi_write_png_to_func(AppendTo, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

// JPEG has no alpha, so three channels go in. The high quality setting and a single colour keep
// the loss small enough for the test's tolerance of 4.
std::vector<std::byte> EncodeSolidJpeg(int width, int height, std::uint8_t r, std::uint8_t g,
                                       std::uint8_t b) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
    std::vector<std::byte> jpeg;
    stbi_write_jpg_to_func(AppendTo, &jpeg, width, height, 3, rgb.data(), 95);
    return jpeg;
}

// The checksum that PNG stores after each chunk. The header built below needs a correct one, or it
// could be refused for that instead of for its size.
std::uint32_t Crc32(std::span<const std::byte> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::byte b : bytes) {
        crc ^= static_cast<std::uint32_t>(b);
        // Subtracting the low bit from 0 gives all ones or all zeros, so the constant is mixed in
        // only when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendBigEndian(std::vector<std::byte>& out, std::uint32_t value) {
    // Highest byte first: 13 becomes 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::byte>(value >> shift));
}

/// A PNG signature, a well-formed header declaring this size and the start of a pixel chunk with nothing
/// in it: 41 bytes that ask the decoder for as much memory as they like.
std::vector<std::byte> PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::vector<std::byte> png{std::byte{0x89}, std::byte{'P'},  std::byte{'N'},  std::byte{'G'},
                               std::byte{0x0D}, std::byte{0x0A}, std::byte{0x1A}, std::byte{0x0A}};
    // The length of the header's data: two 4-byte sides and the five single bytes that follow
    // them.
    AppendBigEndian(png, 13);
    // Marks the start of the checksummed part, which covers the chunk's type and data but not its
    // length.
    const std::size_t chunk = png.size();
    for (const char c : {'I', 'H', 'D', 'R'}) png.push_back(static_cast<std::byte>(c));
    AppendBigEndian(png, width);
    AppendBigEndian(png, height);
    for (const int field : {8, 6, 0, 0, 0}) png.push_back(static_cast<std::byte>(field));  // 8-bit RGBA
    AppendBigEndian(png, Crc32(std::span(png).subspan(chunk)));
    // The pixel chunk claims 1 MiB, and the data ends right after its type.
    AppendBigEndian(png, 1u << 20);
    for (const char c : {'I', 'D', 'A', 'T'}) png.push_back(static_cast<std::byte>(c));
    return png;
}

// Lets a case list plain numbers, since an int does not convert to std::byte without a cast.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (const int v : values) bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

}  // namespace

using ImageDecoderTest = StorageTest;

TEST_F(ImageDecoderTest, APngDecodesToItsPixelsTopRowFirst) {
    const auto png = EncodePng(kPixels, 3, 2);
    const auto image = ImageDecoder::Decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // PNG is lossless, so the match is exact. The half-transparent pixel comes back as 128 with
    // alpha 64, which shows that colours are not multiplied by alpha.
    EXPECT_EQ(image->rgba, kPixels);

    ASSERT_TRUE(FileSystem::WriteBytes(Folder() / "tiny.png", png));
    const auto fromFile = ImageDecoder::DecodeFile(Folder() / "tiny.png");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->rgba, kPixels);
}

TEST_F(ImageDecoderTest, AJpegDecodesToOpaqueRgba) {
    const auto image = ImageDecoder::Decode(EncodeSolidJpeg(8, 4, 200, 40, 90));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 4);
    ASSERT_EQ(image->rgba.size(), 8u * 4u * 4u);
    // JPEG is lossy: the colour comes back close, the alpha exactly opaque.
    EXPECT_NEAR(image->rgba[0], 200, 4);
    EXPECT_NEAR(image->rgba[1], 40, 4);
    EXPECT_NEAR(image->rgba[2], 90, 4);
    EXPECT_EQ(image->rgba[3], 255);
}

TEST_F(ImageDecoderTest, BrokenImagesAreRejectedWithAReason) {
    const auto png = EncodePng(kPixels, 3, 2);
    auto flipped = png;
    // Changes one byte in the middle and keeps the length, so only the content can give the damage
    // away.
    flipped[png.size() / 2] ^= std::byte{0xFF};
    const auto jpeg = EncodeSolidJpeg(64, 64, 10, 20, 30);
    auto oversized = png;
    // The padding follows a complete PNG, so the length alone must cause the refusal.
    oversized.resize(ImageDecoder::kMaxBytes + 1);
    struct Case {
        std::string what;
        std::vector<std::byte> bytes;
        std::string reason;
    };
    // An empty reason means that only the fixed start of the message is checked. The two size
    // limits are tried apart: 32768 breaks the side limit, while 5000 x 5000 keeps within it but
    // makes 25000000 pixels, above 16777216.
    const std::vector<Case> cases{
        {"no data", {}, "not a PNG or JPEG"},
        {"text", {std::byte{'h'}, std::byte{'i'}, std::byte{'!'}}, "not a PNG or JPEG"},
        {"a bitmap", {std::byte{'B'}, std::byte{'M'}, std::byte{0}, std::byte{0}}, "not a PNG or JPEG"},
        {"a PNG signature alone", std::vector(png.begin(), png.begin() + 8), ""},
        {"a truncated PNG", std::vector(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), ""},
        {"a PNG with a damaged chunk", flipped, ""},
        {"a truncated JPEG", std::vector(jpeg.begin(), jpeg.begin() + 20), ""},
        {"a JPEG cut inside its pixels", std::vector(jpeg.begin(), jpeg.end() - 40), ""},
        {"a JPEG whose Huffman table overflows",
         Bytes({0xff, 0xd8, 0xff, 0xc4, 0xdb, 0x21, 0x00, 0xff, 0xff}), ""},
        {"a PNG asking for 2 GB", PngHeaderOnly(32768, 16384),
         "32768 x 16384 pixels is larger than 8192 on a side"},
        {"a PNG of 25 million pixels", PngHeaderOnly(5000, 5000), "5000 x 5000 pixels is more than 16777216"},
        {"a PNG header without pixels", PngHeaderOnly(4, 4), ""},
        {"more bytes than the limit", oversized, std::to_string(oversized.size()) + " bytes is more than"},
    };
    for (const auto& [what, bytes, reason] : cases) {
        log.Clear();
        EXPECT_FALSE(ImageDecoder::Decode(bytes)) << what;
        log.ExpectError("ImageDecoder: cannot decode image data of " + std::to_string(bytes.size()) +
                        " bytes: " + reason);
    }
}

TEST_F(ImageDecoderTest, AnImageWiderThanTheLimitIsRefusedBeforeDecoding) {
    const std::vector<std::uint8_t> row(8193 * 4, 255);
    // One pixel past the side limit with a tiny total, so the pixel count plays no part; the same
    // row at exactly 8192 must decode.
    EXPECT_FALSE(ImageDecoder::Decode(EncodePng(row, 8193, 1)));
    log.ExpectError("8193 x 1 pixels is larger than 8192");
    EXPECT_TRUE(ImageDecoder::Decode(EncodePng(std::vector<std::uint8_t>(8192 * 4, 255), 8192, 1)));
}

TEST_F(ImageDecoderTest, AFileThatIsMissingOrBrokenGivesNoImageAndNamesTheFile) {
    const auto missing = Folder() / "missing.png";
    EXPECT_FALSE(ImageDecoder::DecodeFile(missing));
    log.ExpectError("'" + missing.string() + "'");

    const auto broken = Folder() / "broken.png";
    // All eight signature bytes are right, so the file passes for a PNG until the decoder looks
    // for its first chunk.
    ASSERT_TRUE(FileSystem::WriteText(broken, "\x89PNG\r\n\x1A\n then nothing useful"));
    EXPECT_FALSE(ImageDecoder::DecodeFile(broken));
    log.ExpectError("cannot decode '" + broken.string() + "'");

    // Sparse, so the test writes nothing; refused by its length before it is read.
    const auto huge = Folder() / "huge.png";
    // Starts as a valid PNG before it is stretched to 1 GiB, so its content gives no reason to
    // refuse it.
    ASSERT_TRUE(FileSystem::WriteBytes(huge, EncodePng(kPixels, 3, 2)));
    std::filesystem::resize_file(huge, 1u << 30);
    EXPECT_FALSE(ImageDecoder::DecodeFile(huge));
    log.ExpectError("cannot decode '" + huge.string() + "': 1073741824 bytes is more than");
}
