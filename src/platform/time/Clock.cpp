/*
 * Moves the clock on by one frame: real time takes the whole step, game time a capped and scaled
 * one.
 */
#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

void Clock::Advance(double realSeconds) {
    const double real = std::max(0.0, realSeconds);
    // With the default cap, a 2 s hitch at scale 0.5 adds 2 s of real time but about 0.167 s of
    // game time.
    const double capped = std::min(real, static_cast<double>(maximumDeltaTime));
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(real);
    unscaledTime += real;
    deltaTime = static_cast<float>(capped * timeScale);
    time += capped * timeScale;
}

}  // namespace platform
