/*
 * Checks video reading at three levels: pictures decoded one by one, the sound decoded whole, and
 * a stream that works on its own thread and hands out pictures by time. The expected numbers
 * follow from one clip with ten 64 × 36 pictures, 0.1 s apart, and about a second of sound.
 * Damaged input is written to scratch files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/video/Soundtrack.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoStream.h"

using namespace platform;

namespace {

const std::filesystem::path kClip = std::filesystem::path(RICOCHET_VIDEO_DATA) / "Clip.webm";

/// A scratch file that goes with the test.
class ScratchFile {
public:
    // The temporary stream is destroyed at the end of its statement, so the file is written and
    // closed before the constructor returns.
    explicit ScratchFile(const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() /
                ("ricochet-video-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ClipBytes() {
    std::ifstream in(kClip, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(VideoDecoder, DecodesEveryPictureAsRgbaWithItsTime) {
    std::string error;
    auto decoder = VideoDecoder::Open(kClip, error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->width(), 64);
    EXPECT_EQ(decoder->height(), 36);
    std::vector<double> times;
    // The loop ends when Next() gives nothing; the empty error() afterwards tells a proper end
    // from a failure.
    while (auto frame = decoder->Next()) {
        ASSERT_EQ(frame->image.width, 64);
        ASSERT_EQ(frame->image.rgba.size(), 64u * 36u * 4u);
        times.push_back(frame->time);
    }
    EXPECT_EQ(decoder->error(), "");
    ASSERT_EQ(times.size(), 10u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.1 * static_cast<double>(i), 1e-3);
}

TEST(VideoDecoder, RefusesWhatIsNotAVideoWithTheReason) {
    const ScratchFile text("just some words, not a video at all");
    // The length is passed because the first zero byte would otherwise end the string after five
    // characters.
    const ScratchFile sound(std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
    for (const std::filesystem::path& path :
         {std::filesystem::path("/no/such/file.webm"), text.path(), sound.path()}) {
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(path, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

TEST(VideoDecoder, ATruncatedFileGivesTheFirstPicturesAndEnds) {
    const std::string whole = ClipBytes();
    // The sound's set-up takes the first few kilobytes; three quarters of the file hold some pictures.
    const ScratchFile half(whole.substr(0, whole.size() * 3 / 4));
    std::string error;
    auto decoder = VideoDecoder::Open(half.path(), error);
    ASSERT_TRUE(decoder) << error;
    int pictures = 0;
    while (decoder->Next()) ++pictures;
    EXPECT_GT(pictures, 0);
    EXPECT_LT(pictures, 10);
}

TEST(Soundtrack, DecodesTheWholeSoundAsStereoAtTheEngineRate) {
    const Soundtrack::Result sound = Soundtrack::Decode(kClip);
    ASSERT_TRUE(sound.clip) << sound.error;
    EXPECT_EQ(sound.clip->SampleRate(), Soundtrack::kSampleRate);
    EXPECT_EQ(sound.clip->Channels(), 2);
    EXPECT_NEAR(sound.clip->Length(), 1.0f, 0.05f);
}

// When there is no clip, the error decides: empty means a video without sound, filled means the
// file could not be decoded.
TEST(Soundtrack, AVideoWithoutSoundIsSilentNotBroken) {
    const Soundtrack::Result silent =
        Soundtrack::Decode(std::filesystem::path(RICOCHET_VIDEO_DATA) / "Silent.webm");
    EXPECT_FALSE(silent.clip);
    EXPECT_EQ(silent.error, "");
    const ScratchFile text("no sound here");
    const Soundtrack::Result broken = Soundtrack::Decode(text.path());
    EXPECT_FALSE(broken.clip);
    EXPECT_FALSE(broken.error.empty());
}

TEST(VideoStream, HandsOutTheNewestDuePictureOnce) {
    std::string error;
    auto stream = VideoStream::Open(kClip, error);
    ASSERT_TRUE(stream) << error;
    const auto first = stream->FrameAt(0.0, true);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->time, 0.0, 1e-3);
    // At 0.35 the pictures for 0.1, 0.2 and 0.3 are due. Only the newest comes out, the older two
    // are skipped, and asking again gives nothing because 0.3 was already handed out.
    const auto later = stream->FrameAt(0.35, true);
    ASSERT_TRUE(later);
    EXPECT_NEAR(later->time, 0.3, 1e-3);
    EXPECT_FALSE(stream->FrameAt(0.35, true));
    EXPECT_FALSE(stream->Finished());
    const auto last = stream->FrameAt(60.0, true);
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->time, 0.9, 1e-3);
    EXPECT_TRUE(stream->Finished());
    EXPECT_EQ(stream->error(), "");
}

TEST(VideoStream, StopsItsThreadWhenDestroyedMidVideo) {
    std::string error;
    // The rounds go through times 0 to 0.4 with the flag both ways, and each stream is dropped
    // with later pictures still to come. A thread that did not stop would show as a hang or a
    // crash, not as a failed check.
    for (int i = 0; i < 20; ++i) {
        auto stream = VideoStream::Open(kClip, error);
        ASSERT_TRUE(stream) << error;
        stream->FrameAt(0.1 * (i % 5), i % 2 == 0);
    }
}

}  // namespace
