#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/TemplateInstance.h"

namespace platform {

class Component;
class GameObject;
class Template;
class Transform;

/// Shared liveness record of one engine object. Handles keep it alive; the object clears `target`
/// when it is destroyed, so a handle can tell a destroyed object from a live one.
struct ObjectHandle {
    void* target = nullptr;
    std::uint64_t instanceId = 0;
};

/// Base of everything a `Ref<T>` can point at: game objects, transforms and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return handle_->instanceId; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

    /// Destroys a game object (with its children) or a component at the end of this frame. Its routines
    /// and delayed calls stop at once.
    static void Destroy(Object* target);
    /// Destroys the object after `delay` seconds of game time.
    static void Destroy(GameObject* target, float delay);
    /// Keeps the object's root, with everything under it, when scenes are replaced.
    static void DontDestroyOnLoad(GameObject* target);
    /// Creates the objects of a template under `parent` (or at the root of the active scene) and returns
    /// its root object; nullptr for an empty template.
    static GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
    /// Creates the objects of a template under `parent` (or at the root of the active scene) with its
    /// first root at this world pose, the other roots keeping their places relative to it; returns every
    /// root. A pose that is not finite or a template that makes nothing gives an empty instance and an
    /// error. The objects get Awake and OnEnable before this returns.
    static TemplateInstance Instantiate(const Template& source, const glm::vec3& position,
                                        const glm::quat& rotation, Transform* parent = nullptr);

    /// The first component of type T in the loaded scenes, in creation order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Component& c) {
            if (auto* match = dynamic_cast<T*>(&c)) found.push_back(match);
            return true;
        });
        return found;
    }
    /// Calls `visit` for each live component in creation order until it returns false.
    static void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit);

protected:
    /// Makes every handle read as absent from now on; the memory is freed later by the owner.
    void Invalidate() { handle_->target = nullptr; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
