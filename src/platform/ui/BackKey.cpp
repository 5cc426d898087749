#include "platform/ui/BackKey.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/Engine.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

struct BackKeys {
    /// The enabled back keys, the one enabled last at the back.
    std::vector<const BackKey*> enabled;
    /// The frame whose press was answered: the next key's Update in that frame must not answer it again.
    std::uint64_t answeredFrame = 0;
    bool answered = false;
};

BackKeys& State() {
    return Engine::Current().Slot<BackKeys>();
}

}  // namespace

void BackKey::OnEnable() {
    State().enabled.push_back(this);
}

void BackKey::OnDisable() {
    std::erase(State().enabled, this);
}

void BackKey::Update() {
    BackKeys& keys = State();
    if (keys.enabled.empty() || keys.enabled.back() != this || !Input::GetKeyDown(KeyCode::Escape)) return;
    const std::uint64_t frame = Time::frameCount();
    if (keys.answered && keys.answeredFrame == frame) return;
    keys.answered = true;
    keys.answeredFrame = frame;
    onBack.Invoke();
}

}  // namespace platform
