/*
 * Forwards scene requests to the current engine and holds no state; the active scene is returned
 * as a snapshot with its own name string.
 */
#include "platform/object/SceneManager.h"

#include "platform/object/Engine.h"

namespace platform {

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().LoadSceneAsync(name);
}

Scene SceneManager::GetActiveScene() {
    const Engine& engine = Engine::Current();
    return {engine.activeSceneName(), engine.activeScene()};
}

}  // namespace platform
