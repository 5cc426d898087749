#include "ads/FullScreenAdPause.h"

#include "core/ProcessState.h"
#include "platform/audio/AudioListener.h"
#include "platform/time/Time.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Coinvale {

namespace {

struct PauseState {
    bool active = false;
    float timeScale = 1.0f;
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
    platform::AudioListener::SetPause(true);
}

void FullScreenAdPause::End() {
    auto& state = State();
    if (!state.active) return;
    state.active = false;
    platform::Time::SetTimeScale(state.timeScale);
    platform::AudioListener::SetPause(state.soundWasPaused);
}

bool FullScreenAdPause::Active() {
    return State().active;
}

}  // namespace VantrelInteractive::Coinvale
