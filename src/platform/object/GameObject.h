#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Transform.h"

namespace platform {

class Component;
class Engine;

/// False once `Destroy` was called on the component: it no longer shows up in queries.
bool IsQueryable(const Component& component);

/// Which frame callbacks a component type overrides, so the engine skips the empty ones.
struct ComponentCallbacks {
    bool update = true;
    bool lateUpdate = true;

    template <class T>
    static ComponentCallbacks Of();
};

/// A scene object: a name, a tag, a layer, an active flag, a transform and components. Created and owned
/// by the engine; destroyed at the end of the frame in which `Destroy` is called.
class GameObject final : public Object {
public:
    /// Creates an active object in the active scene of the current engine.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    GameObject(Engine& engine, std::string name, int scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Layers are 0–31; others are refused with an error.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    int scene() const { return scene_; }
    bool IsDestroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        AddComponent(std::move(component), ComponentCallbacks::Of<T>());
        return added;
    }
    Component* AddComponent(std::unique_ptr<Component> component, ComponentCallbacks callbacks);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()); found != nullptr && IsQueryable(*c)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found, false, true);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, true, includeInactive, true);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, true, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Component;
    friend class Engine;
    friend class Transform;

    template <class T>
    void CollectComponents(std::vector<T*>& found, bool children, bool includeInactive,
                           bool firstOnly = false) const;
    void OnParentChanged();
    void RefreshActiveInHierarchy();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
void GameObject::CollectComponents(std::vector<T*>& found, bool children, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && IsQueryable(*c)) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    if (!children) return;
    for (const Transform* child : transform_.children()) {
        child->gameObject()->CollectComponents(found, true, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

}  // namespace platform

#include "platform/object/Component.h"

template <class T>
platform::ComponentCallbacks platform::ComponentCallbacks::Of() {
    return {!std::is_same_v<decltype(&T::Update), void (Component::*)()>,
            !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>};
}
