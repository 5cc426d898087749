/*
 * Exercises loading FFmpeg at run time. Open either returns a library whose function pointers can
 * be called, or returns null and puts the reason into the caller's string. Both tests start from
 * the list that Files gives, so the success case needs those exact libraries on the machine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/video/FfmpegLibrary.h"

namespace {

using platform::ffmpeg::FfmpegLibrary;

// A machine without FFmpeg, or with another version of it, plays no video: the player is told why and
// logs it, and nothing crashes.
TEST(FfmpegLibraryTest, MissingLibrariesOrFunctionsAreRefusedWithTheReason) {
    const std::vector<std::string> files = FfmpegLibrary::Files();
    struct Case {
        const char* name;
        std::vector<std::string> files;
        const char* reason;
    };
    // The slots of Files have a fixed order, so each list spoils one thing. The maths library does
    // load, but it has no av_channel_layout_copy, which shows that every function is looked up and
    // not just the file.
    const Case cases[] = {
        {"a library is not installed",
         {files[0], files[1], "libavcodec.so.1", files[3], files[4]},
         "libavcodec.so.1"},
        {"a library of another kind stands in",
         {"libm.so.6", files[1], files[2], files[3], files[4]},
         "lacks av_channel_layout_copy"},
        {"too few libraries", {files[0]}, "1 files given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(FfmpegLibrary::Open(c.files, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(FfmpegLibraryTest, TheBuildsOwnVersionsLoadWithEveryFunction) {
    std::string error;
    const auto library = FfmpegLibrary::Open(FfmpegLibrary::Files(), error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_NE(library->avformat_open_input, nullptr);
    EXPECT_NE(library->sws_scale, nullptr);
    EXPECT_EQ(FfmpegLibrary::Files().front(), "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR));
}

}  // namespace
