/*
 * Gives static access to the clock of the current engine. The engine is looked up on every call
 * and nothing is cached, so the values follow whichever engine is current. The time readings
 * change when `Clock::Advance` runs, not between two calls within a frame.
 */
#include "platform/time/Time.h"

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {
namespace {
Clock& CurrentClock() {
    return Engine::Current().clock();
}
}  // namespace

float Time::deltaTime() {
    return CurrentClock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return CurrentClock().unscaledDeltaTime;
}
double Time::time() {
    return CurrentClock().time;
}
double Time::unscaledTime() {
    return CurrentClock().unscaledTime;
}
float Time::timeScale() {
    return CurrentClock().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too: it fails every ordered comparison.
    if (!(scale >= 0.0f)) {
        Log::Error("Time scale must be 0 or more; kept " + std::to_string(CurrentClock().timeScale));
        return;
    }
    // Takes effect at the next `Clock::Advance`; the `deltaTime` already computed for this frame
    // stays as it is.
    CurrentClock().timeScale = scale;
    ++CurrentClock().timeScaleChanges;
}

std::uint64_t Time::timeScaleChanges() {
    return CurrentClock().timeScaleChanges;
}

std::uint64_t Time::frameCount() {
    return CurrentClock().frameCount;
}
int Time::targetFrameRate() {
    return CurrentClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    CurrentClock().targetFrameRate = framesPerSecond;
}

}  // namespace platform
