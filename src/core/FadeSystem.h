#pragma once

#include <optional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/object/CallbackList.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik {

/// The one scene fader: every scene change fades the screen to black, loads the next scene while it is
/// covered and fades back in. Lives on the kept object "FadeSystem" that the game manager makes; its
/// look is the layout template of the game's orientation, "VantrelInteractive/FadeSystem/Fader
/// (Landscape)" or "(Portrait)", whose animation has the triggers "FadeOut" and "FadeIn".
class FadeSystem final : public platform::Component {
public:
    /// The first fader made; none before it.
    static FadeSystem* Instance();

    /// The fade animation, found in the layout.
    platform::Ref<platform::Animator> fadeAnim;
    /// The scene to load once the screen is covered; none when no load is pending.
    std::optional<std::string> SceneName;
    /// Run when the fade-out reports full cover.
    platform::CallbackList<> OnSceneLoaded;

    /// A second fader destroys itself at once; the first sets up its layout and is kept across loads.
    void Awake() override;

    /// Fades out and, once covered, replaces all loaded scenes with `sceneName` (a `Scenes` member's
    /// name) and fades in. None, or an empty name, only fades out and in. Two calls before full cover: the
    /// later name wins. Without a usable layout the switch happens at once, without a fade.
    void LoadScene(std::optional<std::string> sceneName);

private:
    void SetUpLayout();
    void CompleteFade();
};

}  // namespace VantrelInteractive::Tavrik
