/*
 * Looks up scene objects by tag or name with linear scans over the current engine's object list,
 * and keeps an object's cached activeInHierarchy_ and scene_ in step with its parent. SetActive
 * and OnParentChanged both end in RefreshActiveInHierarchy, which recomputes the flag, tells the
 * engine about a change and then recurses into the children. AddComponent takes ownership of a
 * component and links it to this object before the engine hears of it.
 */
#include "platform/object/GameObject.h"

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/LayerMask.h"

namespace platform {

bool IsQueryable(const Component& component) {
    return !component.destroyPending_;
}

GameObject::GameObject(Engine& engine, std::string name, int scene)
    : engine_(engine), name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return Engine::Current().CreateObject(std::move(name));
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& object : Engine::Current().objects()) {
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag_ == tag)
            return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& object : Engine::Current().objects()) {
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag_ == tag)
            found.push_back(object.get());
    }
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : Engine::Current().objects()) {
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->name_ == name)
            return object.get();
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (!LayerMask::IsLayer(layer)) {
        Log::Error("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0-31; kept " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    // Tests the object's own switch, so under an inactive parent the switch still flips while the
    // refresh finds nothing to announce.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children; the
    // recursion below keeps that order.
    const bool now = activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
    // Descendants depend on this object only through this flag, so an unchanged value ends the
    // walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_.OnActiveChanged(*this);
    // A callback may re-parent children; walk a copy.
    const auto children = transform_.children();
    for (Transform* child : children) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    if (const Transform* parent = transform_.parent()) {
        // Moves the whole subtree, this object included, to the parent's scene before the refresh
        // can run callbacks. An object detached to the root keeps its scene.
        std::vector<Transform*> pending{&transform_};
        while (!pending.empty()) {
            Transform* t = pending.back();
            pending.pop_back();
            t->gameObject()->scene_ = parent->gameObject()->scene_;
            pending.insert(pending.end(), t->children().begin(), t->children().end());
        }
    }
    RefreshActiveInHierarchy();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, ComponentCallbacks callbacks) {
    Component* added = component.get();
    added->gameObject_ = this;
    added->hasUpdate_ = callbacks.update;
    added->hasLateUpdate_ = callbacks.lateUpdate;
    components_.push_back(std::move(component));
    // Comes last, once the component has its owner and flags and sits in components_.
    engine_.OnComponentAdded(*added);
    return added;
}

}  // namespace platform
