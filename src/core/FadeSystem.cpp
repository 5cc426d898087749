#include "core/FadeSystem.h"

#include <string_view>

#include "core/KeptInstance.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Template.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Tavrik {
namespace {

std::string_view LayoutPath(Shared::Orientation orientation) {
    return orientation == Shared::Orientation::Portrait ? "VantrelInteractive/FadeSystem/Fader (Portrait)"
                                                        : "VantrelInteractive/FadeSystem/Fader (Landscape)";
}

}  // namespace

FadeSystem* FadeSystem::Instance() {
    return KeptInstance<FadeSystem>::Get();
}

void FadeSystem::Awake() {
    if (!KeptInstance<FadeSystem>::Claim(*this)) return;
    SetUpLayout();
}

void FadeSystem::SetUpLayout() {
    const std::string_view path = LayoutPath(Shared::SharedUtils::GameOrientation());
    if (const auto layout = platform::Resources::Load<platform::Template>(path)) {
        Instantiate(*layout, &transform());
    }
    fadeAnim.Reset(gameObject()->GetComponentInChildren<platform::Animator>());
    if (!fadeAnim || fadeAnim->controller() == nullptr) {
        platform::Log::Error("FadeSystem: the layout '" + std::string(path) +
                             "' gave no fade animation; scenes change at once, without a fade");
        fadeAnim.Reset();
    }
}

void FadeSystem::LoadScene(std::optional<std::string> sceneName) {
    if (fadeAnim) fadeAnim->SetTrigger("FadeOut");
    // The loading screen passes an empty name for "no scene": there is no scene called "".
    if (sceneName && !sceneName->empty()) SceneName = std::move(sceneName);
    OnSceneLoaded.Add(this, &FadeSystem::CompleteFade);
    if (!fadeAnim) OnSceneLoaded.Invoke();
}

void FadeSystem::CompleteFade() {
    if (SceneName) platform::SceneManager::LoadScene(*SceneName);
    OnSceneLoaded.Remove(this);
    SceneName.reset();
    if (!fadeAnim) return;
    // The screen is covered: a fade-out asked for meanwhile is served by this one, and left pending it
    // would cover the screen again after the fade-in with nothing left to uncover it.
    fadeAnim->ResetTrigger("FadeOut");
    fadeAnim->SetTrigger("FadeIn");
}

}  // namespace VantrelInteractive::Tavrik
