#pragma once

#include <string>

namespace platform {

/// A scene loading in the background. While `allowSceneActivation` is false the load holds at a progress
/// of 0.9 (`isHeld`); once allowed, the scene replaces the loaded scenes at the end of a frame and `isDone`
/// turns true.
class AsyncOperation {
public:
    /// The held progress: the float 0.9f is 0.8999999761… as a double, so a loading screen asking
    /// `progress >= 0.9` in double arithmetic would wait for ever. This is the next float up, for which
    /// the comparison holds in float and in double arithmetic alike.
    static constexpr float kHeldProgress = 0.90000004f;
    static_assert(kHeldProgress >= 0.9f && static_cast<double>(kHeldProgress) >= 0.9);

    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    /// Loaded, and waiting for `allowSceneActivation`.
    bool isHeld() const { return progress_ == kHeldProgress && !done_ && !allowSceneActivation_; }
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
