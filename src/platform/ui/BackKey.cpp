#include "platform/ui/BackKey.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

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

/// The draw layer of the key's screen: the sorting order of its outermost canvas. A screen controller
/// outside any canvas sits under every canvas.
std::int32_t Layer(const BackKey& key) {
    std::int32_t layer = std::numeric_limits<std::int32_t>::min();
    for (const Transform* t = &key.transform(); t != nullptr; t = t->parent())
        if (const Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) layer = canvas->sortingOrder;
    return layer;
}

/// The key that answers: the one on the topmost layer, of those the one enabled last.
const BackKey* Answering(const std::vector<const BackKey*>& enabled) {
    const BackKey* top = nullptr;
    std::int32_t topLayer = 0;
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
        const std::int32_t layer = Layer(**it);
        if (top == nullptr || layer > topLayer) {
            top = *it;
            topLayer = layer;
        }
    }
    return top;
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
    if (!Input::GetKeyDown(KeyCode::Escape) || Answering(keys.enabled) != this) return;
    const std::uint64_t frame = Time::frameCount();
    if (keys.answered && keys.answeredFrame == frame) return;
    keys.answered = true;
    keys.answeredFrame = frame;
    onBack.Invoke();
}

}  // namespace platform
