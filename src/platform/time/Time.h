#pragma once

#include <cstdint>

namespace platform {

/// The current engine's clock. Game time is scaled by `timeScale`; unscaled values are real time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    /// Negative scales are refused; 0 stops game time, delayed calls and game-time waits.
    static void SetTimeScale(float scale);
    /// How many times the scale has been set, whatever the value.
    static std::uint64_t timeScaleChanges();
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace platform
