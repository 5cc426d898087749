#pragma once

#include <string>

namespace platform {

/// A scene loading in the background. While `allowSceneActivation` is false the load holds at a progress
/// of 0.9; once allowed, the scene replaces the loaded scenes at the end of a frame and `isDone` turns true.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace platform
