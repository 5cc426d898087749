/*
 * Carries out the static calls of Object by forwarding them to the current engine. Both
 * Instantiate forms go through CreateInstance, which picks the scene; only the posed form checks
 * its input, places the result and reports an empty one.
 */
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/IsFinite.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"

namespace platform {
namespace {

TemplateInstance CreateInstance(const Template& source, Transform* parent) {
    Engine& engine = Engine::Current();
    // A parent decides the scene, so the new objects belong to the same scene as what they hang
    // under.
    const int scene = parent != nullptr ? parent->gameObject()->scene() : engine.activeScene();
    return {source.Create(engine, scene, parent)};
}

}  // namespace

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
    // The timer's function keeps a handle, not the raw pointer: if the object is gone before the
    // delay ends, the handle reads as null and nothing is destroyed twice.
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
    return CreateInstance(source, parent).root();
}

TemplateInstance Object::Instantiate(const Template& source, const glm::vec3& position,
                                     const glm::quat& rotation, Transform* parent) {
    // A quaternion of four zeros is finite yet describes no rotation, so it needs its own test and
    // is refused with the others.
    if (!IsFinite(position) || !IsFinite(rotation) || glm::dot(rotation, rotation) == 0.0f) {
        Log::Error("Instantiate '" + source.displayName() + "': the position or rotation is not finite");
        return {};
    }
    Engine& engine = Engine::Current();
    // One batch around creation and placement, so Awake already sees the instance where it is put.
    engine.BeginBatch();
    TemplateInstance instance = CreateInstance(source, parent);
    instance.Place(position, glm::normalize(rotation));
    engine.EndBatch();
    if (instance.empty())
        Log::Error("Instantiate '" + source.displayName() + "': the template made no object");
    return instance;
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    Engine::Current().VisitComponents(includeInactive, visit);
}

}  // namespace platform
