#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

/// The sound of a video file, decoded whole into a clip the engine's audio plays beside the pictures.
class Soundtrack {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// Sound beyond this is left out, so a long file cannot fill memory [Units: seconds].
    static constexpr int kMaxSeconds = 600;

    struct Result {
        /// None for a file without sound (not an error) and for sound that cannot be decoded.
        std::shared_ptr<const AudioClip> clip;
        /// Why the sound could not be decoded; empty otherwise.
        std::string error;
    };

    /// Safe to run on any thread: it touches nothing but the file.
    static Result Decode(const std::filesystem::path& path);
};

}  // namespace platform
