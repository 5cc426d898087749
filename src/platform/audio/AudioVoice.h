#pragma once

#include <cstdint>

namespace platform {

/// An opaque reference to one sound playing on an AudioBackend. Index 0 means none; once the voice ends
/// or is stopped its slot may be reused with a new generation, so an old handle never reaches the new sound.
struct AudioVoice {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const AudioVoice&) const = default;
};

}  // namespace platform
