#include "ads/FullScreenAdPause.h"

#include <cstdint>

#include "core/ProcessState.h"
#include "platform/audio/AudioListener.h"
#include "platform/time/Time.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Coinvale {

namespace {

struct PauseState {
    bool active = false;
    float timeScale = 1.0f;
    std::uint64_t timeScaleSetAt = 0;  ///< the clock's change count right after the pause scale was set
    bool soundWasPaused = false;
};

PauseState& State() {
    return ProcessState<PauseState>();
}

}  // namespace

void FullScreenAdPause::Begin() {
    auto& state = State();
    if (state.active) return;
    state.active = true;
    state.timeScale = platform::Time::timeScale();
    state.soundWasPaused = platform::AudioListener::pause();
    platform::Time::SetTimeScale(Tavrik::TVKSettings::GetPauseTimeScale());
    state.timeScaleSetAt = platform::Time::timeScaleChanges();
    platform::AudioListener::SetPause(true);
}

void FullScreenAdPause::End() {
    auto& state = State();
    if (!state.active) return;
    state.active = false;
    // A scale the game set while the ad covered it (a revive's play scale, the end panels' pause scale) is
    // the game's latest word and stands; only the ad's own pause scale is undone.
    if (platform::Time::timeScaleChanges() == state.timeScaleSetAt)
        platform::Time::SetTimeScale(state.timeScale);
    platform::AudioListener::SetPause(state.soundWasPaused);
}

bool FullScreenAdPause::Active() {
    return State().active;
}

}  // namespace VantrelInteractive::Coinvale
