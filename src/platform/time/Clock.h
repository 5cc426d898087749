#pragma once

#include <cstdint>

namespace platform {

/// Frame time of one engine. Game time runs at `timeScale` (a scale of 0 stops it); real time does not.
struct Clock {
    std::uint64_t frameCount = 0;
    double time = 0.0;          ///< game seconds since start, scaled
    double unscaledTime = 0.0;  ///< real seconds since start
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    /// Counts every accepted SetTimeScale, so a caller can tell whether someone else set it since.
    std::uint64_t timeScaleChanges = 0;
    int targetFrameRate = -1;  ///< -1: the platform default
    /// A long real frame (a hitch, a breakpoint) advances game time by at most this much.
    float maximumDeltaTime = 1.0f / 3.0f;

    void Advance(double realSeconds);
};

/// Real seconds of one frame of a headless run, and of a windowed session that is recorded so that its
/// headless replay meets every input on the same frame with the same clock.
inline constexpr double kSimulatedFrame = 1.0 / 60.0;

/// Waits compare accumulated doubles; this absorbs the rounding of summing 1/60 many times.
inline constexpr double kTimeEpsilon = 1e-7;

}  // namespace platform
