#include "showcase/ShowcaseKeeper.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"

namespace app {

using namespace platform;

ShowcaseKeeper* ShowcaseKeeper::instance_ = nullptr;

void ShowcaseKeeper::Awake() {
    if (instance_ != nullptr) {
        Log::Info("Showcase: a second keeper arrived with the reloaded scene and removes itself");
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject());
    Invoke(&ShowcaseKeeper::Reload, ReloadAfter);
    StartCoroutine(WatchScenes());
}

void ShowcaseKeeper::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ShowcaseKeeper::Reload() {
    Log::Info("Showcase: reloading scene '" + SceneManager::GetActiveScene().name + "'");
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

Routine ShowcaseKeeper::WatchScenes() {
    int seen = SceneManager::GetActiveScene().handle;
    for (;;) {
        co_await WaitUntil{[&seen] { return SceneManager::GetActiveScene().handle != seen; }};
        seen = SceneManager::GetActiveScene().handle;
        ++scenesSeen_;
        Log::Info("Showcase: '" + name() + "' was kept across the load of '" +
                  SceneManager::GetActiveScene().name + "'");
    }
}

}  // namespace app
