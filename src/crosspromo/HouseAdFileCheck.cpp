/*
 * Tells whether a house-ad file really holds its kind of content by decoding it, not by looking at
 * its name. Fault picks the check for the kind, and VideoFault runs PictureFault first to rule out
 * a still picture. An empty string means no fault; anything else is a clause that fits after a
 * colon in a log line.
 */
#include "crosspromo/HouseAdFileCheck.h"

#include "platform/storage/FileSystem.h"
#include "platform/storage/ImageDecoder.h"
#if RICOCHET_HAS_VIDEO
#include "platform/video/VideoDecoder.h"
#endif

namespace VantrelInteractive::Coinvale {

using Shared::AdTypes;

std::string HouseAdFileCheck::Fault(const std::filesystem::path& file, AdTypes kind) {
    switch (kind) {
        case AdTypes::ICON:
        case AdTypes::INTERSTITIAL:
            return PictureFault(file);
        case AdTypes::VIDEO:
            return VideoFault(file);
        default:
            return {};
    }
}

std::string HouseAdFileCheck::PictureFault(const std::filesystem::path& file) {
    const auto bytes = platform::FileSystem::ReadBytes(file);
    if (!bytes) return "it cannot be read";
    std::string failure;
    if (!platform::ImageDecoder::Decode(*bytes, failure)) return "it is no picture: " + failure;
    return {};
}

// The video decoder also opens a lone picture, as a video of one frame: that is not the video named.
std::string HouseAdFileCheck::VideoFault(const std::filesystem::path& file) {
    if (PictureFault(file).empty()) return "it is a picture, not a video";
#if !RICOCHET_HAS_VIDEO
    return "this build has no video player to open it";
#else
    std::string failure;
    const auto decoder = platform::VideoDecoder::Open(file, failure);
    if (!decoder) return "it is no video: " + failure;
    // Opening is not enough to pass: one frame must decode too. The decoder's own reason is added
    // only when it gives one.
    if (!decoder->Next()) {
        const std::string& error = decoder->error();
        return "its first picture does not decode" + (error.empty() ? std::string() : ": " + error);
    }
    return {};
#endif
}

}  // namespace VantrelInteractive::Coinvale
