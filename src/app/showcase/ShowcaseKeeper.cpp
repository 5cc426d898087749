/*
 * Keeps a single keeper alive across scene loads, using KeptInstance to decide which one stays.
 * The first schedules one reload and counts scene changes in a coroutine.
 */
#include "showcase/ShowcaseKeeper.h"

#include "core/KeptInstance.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"

namespace app {

using namespace platform;

ShowcaseKeeper* ShowcaseKeeper::Instance() {
    return VantrelInteractive::KeptInstance<ShowcaseKeeper>::Get();
}

void ShowcaseKeeper::Awake() {
    if (!VantrelInteractive::KeptInstance<ShowcaseKeeper>::Claim(*this)) {
        Log::Info("Showcase: a second keeper arrived with the reloaded scene and removes itself");
        return;
    }
    // Only the keeper that won the claim gets here; if the second one also scheduled a reload, the
    // scene would reload without end.
    Invoke(&ShowcaseKeeper::Reload, ReloadAfter);
    StartCoroutine(WatchScenes());
}

void ShowcaseKeeper::Reload() {
    Log::Info("Showcase: reloading scene '" + SceneManager::GetActiveScene().name + "'");
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

Routine ShowcaseKeeper::WatchScenes() {
    int seen = SceneManager::GetActiveScene().handle;
    for (;;) {
        // Compares handles, not names, because a reload brings back a scene of the same name.
        co_await WaitUntil{[&seen] { return SceneManager::GetActiveScene().handle != seen; }};
        seen = SceneManager::GetActiveScene().handle;
        ++scenesSeen_;
        Log::Info("Showcase: '" + name() + "' was kept across the load of '" +
                  SceneManager::GetActiveScene().name + "'");
    }
}

}  // namespace app
