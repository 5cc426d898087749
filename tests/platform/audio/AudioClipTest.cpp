/*
 * Checks that AudioClip loads the game's shipped sounds, refuses malformed files with a logged
 * reason, and takes raw samples only in whole frames. Two parameterised suites drive most of it:
 * one loads the shipped files directly, the other writes bad content to the temp folder and loads
 * that. Helpers derive several of the bad contents from shipped files, by cutting them short or
 * overwriting a length field. Tests of failures create a LogCapture before calling the clip code,
 * because the expected messages are looked up in it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "support/LogCapture.h"

using platform::AudioClip;
using platform::LogLevel;

namespace {

const std::filesystem::path kAudio = std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets/Resources/Audio";

// The two bounds are seconds and inclusive: the test compares the clip's length with >= and <=.
struct ShippedClip {
    const char* file;
    float shortest;
    float longest;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const ShippedClip& c, std::ostream* out) {
    *out << c.file;
}

class ShippedClips : public ::testing::TestWithParam<ShippedClip> {};

TEST_P(ShippedClips, LoadsWithItsLengthAndNeitherClipsNorIsSilent) {
    const ShippedClip& c = GetParam();
    const auto clip = AudioClip::Load(kAudio / c.file);
    // A fatal check, since the lines below dereference the clip.
    ASSERT_TRUE(clip) << c.file;
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
    EXPECT_GE(clip->Length(), c.shortest);
    EXPECT_LE(clip->Length(), c.longest);
    const auto samples = clip->Samples();
    const auto [low, high] = std::ranges::minmax(samples);
    // A single sample on either 16-bit limit counts as clipping. The peak must also pass 32767 / 4
    // = 8191, about a quarter of full scale.
    EXPECT_GT(low, -32768) << "clipped";
    EXPECT_LT(high, 32767) << "clipped";
    EXPECT_GT(high, 32767 / 4) << "nearly silent";
}

// Test names may hold only letters, digits and underscores, so the extension is dropped:
// "GameSplash.ogg" runs as "GameSplash". Two files with the same stem would collide.
INSTANTIATE_TEST_SUITE_P(
    Audio, ShippedClips,
    ::testing::Values(
        ShippedClip{"GameSplash.ogg", 1.2f, 1.8f}, ShippedClip{"MenusMusic.ogg", 12.0f, 16.0f},
        ShippedClip{"GamePlayMusic.ogg", 12.0f, 16.0f}, ShippedClip{"LevelComplete.ogg", 1.5f, 2.5f},
        ShippedClip{"LevelFailed.ogg", 1.5f, 2.5f}, ShippedClip{"ButtonPressed.wav", 0.02f, 0.2f},
        ShippedClip{"CountDown.wav", 0.02f, 0.3f}, ShippedClip{"VirtualItemPurchased.ogg", 0.2f, 1.2f},
        ShippedClip{"Shooting.ogg", 0.1f, 0.6f}, ShippedClip{"PlayerShot.ogg", 0.1f, 0.6f}),
    [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

TEST(AudioClip, WavKeepsItsExactFrameCount) {
    const auto clip = AudioClip::Load(kAudio / "CountDown.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    // Length must equal frames divided by the rate; 4410 frames, for example, would be 0.1
    // seconds.
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(clip->Frames()) / 44100.0f);
}

// Returns at most the first bytes of a shipped file. The buffer starts at the requested size and
// is cut to gcount(), so a shorter file comes back whole, without zero padding.
std::string Head(const char* file, std::size_t bytes) {
    std::ifstream in(kAudio / file, std::ios::binary);
    std::string content(bytes, '\0');
    in.read(content.data(), static_cast<std::streamsize>(bytes));
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content;
}

// Ogg's page checksum: a CRC-32 fed from the top bit, starting at zero and with no final
// inversion. The common zlib-style CRC-32 gives different values, so it cannot stand in here.
std::uint32_t OggCrc(std::string_view page) {
    std::uint32_t crc = 0;
    for (const char c : page) {
        // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the
        // other bits.
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

/// A shipped Ogg file whose comment header claims a vendor text longer than the file, in a page with a
/// correct checksum, so the broken length reaches the decoder's header parser.
std::string WithHugeVendorText(const char* file) {
    std::ifstream in(kAudio / file, std::ios::binary);
    std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching from offset 4 steps over the "OggS" that opens the first page and lands on the
    // second, where the comment header starts.
    const std::size_t page = ogg.find("OggS", 4);
    const std::size_t segments = static_cast<unsigned char>(ogg[page + 26]);
    // A page is 27 fixed bytes, a table of segment sizes whose count is in byte 26, and then the
    // segments. With 2 segments of 255 and 10 bytes, the length is 27 + 2 + 265 = 294.
    std::size_t length = 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) length += static_cast<unsigned char>(ogg[page + 27 + s]);
    const std::size_t vendorLength = page + 27 + segments + 7;  // after the packet type and "vorbis"
    // Little-endian 0xFFFFFFF0, or 4294967280 bytes. The replacement has the same size as the
    // field, so later offsets stay valid.
    ogg.replace(vendorLength, 4, "\xF0\xFF\xFF\xFF");
    // The checksum is defined over the page with its own field zeroed, so this has to come before
    // OggCrc.
    ogg.replace(page + 22, 4, 4, '\0');
    const std::uint32_t crc = OggCrc(std::string_view(ogg).substr(page, length));
    // Stores the checksum low byte first: 0x11223344 becomes 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        ogg[page + 22 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (8 * i));
    return ogg;
}

/// A shipped WAV whose data chunk claims nearly 4 GB.
std::string WithHugeDataChunk(const char* file) {
    std::string wav = Head(file, 1 << 20);
    // The size field follows the four letters of the chunk's name. The explicit length 4 is needed
    // because the bytes begin with a zero, which would otherwise end the string at once. Read
    // little-endian they give 0xFFFFFF00 = 4294967040, the number the case below expects in the
    // log.
    wav.replace(wav.find("data") + 4, 4, std::string("\x00\xFF\xFF\xFF", 4));
    return wav;
}

struct BrokenFile {
    const char* name;
    std::string content;
    const char* reason;
};

void PrintTo(const BrokenFile& c, std::ostream* out) {
    *out << c.name;
}

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFiles, GiveNoClipAndLogThePathAndTheReason) {
    const BrokenFile& c = GetParam();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / c.name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path, std::ios::binary) << c.content;
    testing_support::LogCapture log;
    EXPECT_FALSE(AudioClip::Load(path));
    log.ExpectError("'" + path.string() + "' not loaded");
    log.ExpectError(c.reason);
    std::filesystem::remove(path);
}

// "Garbage.ogg" starts with the right four letters, so it is refused as unreadable Vorbis and not
// as an unknown format, unlike "Text.ogg".
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFiles,
    ::testing::Values(
        BrokenFile{"Empty.wav", "", "neither a WAV nor an Ogg"},
        BrokenFile{"Text.ogg", "not audio at all", "neither a WAV nor an Ogg"},
        BrokenFile{"HeaderOnly.wav", Head("CountDown.wav", 16), "WAVE"},
        BrokenFile{"CutShort.wav", Head("CountDown.wav", 3000), "'data' chunk claims"},
        BrokenFile{"HugeDataChunk.wav", WithHugeDataChunk("CountDown.wav"),
                   "'data' chunk claims 4294967040 bytes"},
        BrokenFile{"Garbage.ogg", "OggS" + std::string(200, '\x7f'), "not a readable Ogg Vorbis"},
        BrokenFile{"CutShort.ogg", Head("MenusMusic.ogg", 30000), "truncated"},
        BrokenFile{"HugeVendorText.ogg", WithHugeVendorText("Shooting.ogg"), "not a readable Ogg Vorbis"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Only the dot goes and the extension stays, because "CutShort.wav" and "CutShort.ogg"
        // would share a name if reduced to their stems.
        std::erase(name, '.');
        return name;
    });

TEST(AudioClip, FolderIsNoClip) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AudioClip::Load(kAudio));
    log.ExpectError("does not exist or cannot be read");
}

TEST(AudioClip, MissingFileIsLoggedWithItsPath) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AudioClip::Load(kAudio / "NoSuchSound.ogg"));
    log.ExpectError("NoSuchSound.ogg");
    log.ExpectError("does not exist");
}

TEST(AudioClip, CreateRefusesAFormatWithoutWholeFrames) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AudioClip::Create("NoRate", 0, 1, std::vector<std::int16_t>(10)));
    EXPECT_FALSE(AudioClip::Create("NoChannels", 1000, 0, std::vector<std::int16_t>(10)));
    // One sample for two channels makes no whole frame, so nothing playable is left and the clip
    // is refused.
    EXPECT_FALSE(AudioClip::Create("HalfAFrame", 1000, 2, std::vector<std::int16_t>(1)));
    for (const char* name : {"'NoRate' refused", "'NoChannels' refused", "'HalfAFrame' refused"})
        log.ExpectError(name);
    // Five samples in two channels hold 5 / 2 = 2 whole frames. The fifth sample is dropped,
    // leaving 4, and the clip is still accepted.
    const auto trimmed = AudioClip::Create("Odd", 1000, 2, std::vector<std::int16_t>(5));
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->Frames(), 2u);
    EXPECT_EQ(trimmed->Samples().size(), 4u);
}

}  // namespace
