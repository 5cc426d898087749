/*
 * Opens FFmpeg's shared libraries at run time and fills a table of function pointers, all or
 * nothing. `Game` keeps one result for the whole process; `Load` reports it and `Api` hands it
 * out, so `Load` must have succeeded before `Api` is used.
 */
#include "platform/video/FfmpegLibrary.h"

#include <array>
#include <string_view>

#include "platform/object/Engine.h"
#include "platform/storage/SharedLibrary.h"

namespace platform::ffmpeg {
namespace {

// Indexes into Files(), by the prefix each function is listed with.
enum Library { avutil, swresample, swscale, avcodec, avformat };

// Either `library` is set or `error` says why not.
struct Loaded {
    std::unique_ptr<FfmpegLibrary> library;
    std::string error;
};

const Loaded& Game() {
    // Initialised once, even with several threads calling. A failure is kept too, so later calls
    // report the same error without trying again.
    static const Loaded loaded = [] {
        Loaded result;
        const std::vector<std::string> files = FfmpegLibrary::Files();
        result.library = FfmpegLibrary::Open(files, result.error);
        return result;
    }();
    return loaded;
}

}  // namespace

std::vector<std::string> FfmpegLibrary::Files() {
    const auto file = [](std::string_view name, int major) {
        return "lib" + std::string(name) + ".so." + std::to_string(major);
    };
    return {file("avutil", LIBAVUTIL_VERSION_MAJOR), file("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
            file("swscale", LIBSWSCALE_VERSION_MAJOR), file("avcodec", LIBAVCODEC_VERSION_MAJOR),
            file("avformat", LIBAVFORMAT_VERSION_MAJOR)};
}

std::unique_ptr<FfmpegLibrary> FfmpegLibrary::Open(std::span<const std::string> files, std::string& error) {
    std::unique_ptr<FfmpegLibrary> library(new FfmpegLibrary);
    for (const std::string& file : files) {
        std::string why;
        library->libraries_.push_back(SharedLibrary::Open(file, why));
        if (!library->libraries_.back()) {
            error = "FFmpeg's libraries cannot be loaded: " + why;
            return nullptr;
        }
    }
    // `avformat` is the last index, 4, so four files are too few and the lookups below would read
    // past the end.
    if (library->libraries_.size() <= avformat) {
        error = "FFmpeg's libraries cannot be loaded: " + std::to_string(files.size()) + " files given";
        return nullptr;
    }
// Expands once per listed function: `#name` is the symbol to look up and `library->name` the
// member that receives it. The first one missing abandons the whole library.
#define RICOCHET_FFMPEG_FIND(from, name)                                 \
    if (!library->libraries_[from]->Find(#name, library->name, error)) { \
        error = "FFmpeg's " + error;                                     \
        return nullptr;                                                  \
    }
    RICOCHET_FFMPEG_FUNCTIONS(RICOCHET_FFMPEG_FIND)
#undef RICOCHET_FFMPEG_FIND
    return library;
}

// Defined here because the header only declares `SharedLibrary`, and destroying the vector of
// owners needs the full type.
FfmpegLibrary::FfmpegLibrary() = default;
FfmpegLibrary::~FfmpegLibrary() = default;

const FfmpegLibrary* Load(std::string& error) {
    const Loaded& loaded = Game();
    if (!loaded.library) error = loaded.error;
    return loaded.library.get();
}

const FfmpegLibrary& Api() {
    const Loaded& loaded = Game();
    if (!loaded.library) EngineFault("FFmpeg used before it was loaded");
    return *loaded.library;
}

}  // namespace platform::ffmpeg
