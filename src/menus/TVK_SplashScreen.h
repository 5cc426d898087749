#pragma once

#include "core/Scenes.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace VantrelInteractive::Tavrik {

/// The first screen: starts the game's services through the game manager, plays the jingle, waits
/// `WaitTime` real seconds (a slowed game does not stretch it) and fades to `NextScene`.
class TVK_SplashScreen final : public platform::Component {
public:
    Scenes NextScene = Scenes::MainMenu;
    float WaitTime = 3.0f;

    template <class V>
    void Fields(V& v) {
        v("NextScene", NextScene);
        v("WaitTime", WaitTime);
    }

    void Start() override;

private:
    void OnGameInitialized();
    platform::Routine Splash();
};

}  // namespace VantrelInteractive::Tavrik
