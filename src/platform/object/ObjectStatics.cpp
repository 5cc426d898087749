#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"

namespace platform {

void Object::Destroy(Object* target) {
    if (target == nullptr) return;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        Engine::Current().Destroy(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        Engine::Current().Destroy(*component);
    }
}

void Object::Destroy(GameObject* target, float delay) {
    if (target == nullptr) return;
    Ref<GameObject> doomed(target);
    Engine::Current().timers().Add(
        target, InvokeKey{},
        [doomed] {
            if (doomed) Engine::Current().Destroy(*doomed);
        },
        delay, -1.0);
}

void Object::DontDestroyOnLoad(GameObject* target) {
    if (target != nullptr) Engine::Current().DontDestroyOnLoad(*target);
}

GameObject* Object::Instantiate(const Template& source, Transform* parent) {
    Engine& engine = Engine::Current();
    const int scene = parent != nullptr ? parent->gameObject()->scene() : engine.activeScene();
    const auto roots = source.Create(engine, scene, parent);
    return roots.empty() ? nullptr : roots.front();
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    Engine::Current().VisitComponents(includeInactive, visit);
}

}  // namespace platform
