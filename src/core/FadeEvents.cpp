/*
 * Passes the animation's full-cover event on to the live fader's callback list.
 */
#include "core/FadeEvents.h"

#include "core/FadeSystem.h"

namespace VantrelInteractive::Tavrik {

void FadeEvents::OnFadeCompleted() {
    if (FadeSystem* fader = FadeSystem::Instance()) fader->OnSceneLoaded.Invoke();
}

}  // namespace VantrelInteractive::Tavrik
