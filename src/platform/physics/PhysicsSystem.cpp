/*
 * Runs the engine's physics phase and turns body-level results into collider-level ones. A phase
 * runs the pre-step work, syncs the active colliders into the world, steps it, writes simulated
 * poses back to the objects and then delivers trigger events. The map colliders_ leads from an
 * owner key to its registered collider, for ray hits and events alike, while active_ lists the
 * colliders to sync and write back. Both hold plain pointers, so a collider must be unregistered
 * before it dies.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/work/WorkerPool.h"

namespace platform {
namespace {

using Callback = void (Component::*)(Collider&);

/// Callbacks may destroy or deactivate anything, so the components are held by handles.
void Notify(GameObject& object, Collider& other, Callback callback) {
    if (!object.activeInHierarchy()) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object.components()) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        // Tested just before each call, because an earlier receiver may have destroyed or disabled
        // this one.
        if (component != nullptr && IsQueryable(*component) && component->isActiveAndEnabled()) {
            (component->*callback)(other);
        }
    }
}

// Counts ancestors: a root gives 0, its grandchild 2.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {}

int PhysicsSystem::AddPreStep(std::function<void()> work) {
    preSteps_.emplace_back(nextPreStep_, std::move(work));
    return nextPreStep_++;
}

void PhysicsSystem::RemovePreStep(int id) {
    std::erase_if(preSteps_, [id](const auto& entry) { return entry.first == id; });
}

bool PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                            std::uint32_t layerMask) const {
    return ToSceneHit(world_.Raycast(origin, direction, maxDistance, layerMask), hit);
}

int PhysicsSystem::Raycast(std::span<const RaycastCommand> rays, std::span<RaycastHit> hits) const {
    if (hits.size() != rays.size()) {
        Log::Error("physics: a batch of " + std::to_string(rays.size()) + " rays needs as many hits, got " +
                   std::to_string(hits.size()) + "; the rays past them are not cast");
        // With 5 rays and 3 hits only the first 3 rays are cast; with 3 rays and 5 hits the last 2
        // hits stay untouched.
        rays = rays.first(std::min(rays.size(), hits.size()));
    }
    std::vector<std::optional<BodyHit>> found(rays.size());
    world_.Raycast(rays, found, engine_.Slot<WorkerPool>());
    int met = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) met += ToSceneHit(found[i], hits[i]) ? 1 : 0;
    return met;
}

bool PhysicsSystem::ToSceneHit(const std::optional<BodyHit>& found, RaycastHit& hit) const {
    // Cleared first, so a miss never leaves an earlier result in the caller's hit.
    hit = {};
    if (!found) return false;
    Collider* collider = FindCollider(found->ownerKey);
    // A body whose key has no registered collider counts as a miss.
    if (collider == nullptr) return false;
    hit = {found->point, found->normal, found->distance, Ref<Collider>(collider)};
    return true;
}

Collider* PhysicsSystem::FindCollider(std::uint64_t ownerKey) const {
    const auto it = colliders_.find(ownerKey);
    return it == colliders_.end() ? nullptr : it->second;
}

void PhysicsSystem::Register(Collider& collider) {
    colliders_[collider.InstanceId()] = &collider;
}

void PhysicsSystem::Unregister(Collider& collider) {
    // Must come along with the erase, or active_ would keep a dangling pointer.
    Deactivate(collider);
    colliders_.erase(collider.InstanceId());
}

void PhysicsSystem::Activate(Collider& collider) {
    // A second activation adds no duplicate, which would sync the collider twice per phase.
    if (std::ranges::find(active_, &collider) == active_.end()) active_.push_back(&collider);
    world_.SetEnabled(collider.body(), true);
    collider.Sync(world_);
}

void PhysicsSystem::Deactivate(Collider& collider) {
    std::erase(active_, &collider);
    world_.SetEnabled(collider.body(), false);
}

void PhysicsSystem::RunPhase() {
    // A copy: pre-step work may add or remove pre-step work.
    const auto preSteps = preSteps_;
    // Work removed by an earlier entry still runs this once; work added here first runs in the
    // next phase.
    for (const auto& [id, work] : preSteps) work();
    for (Collider* collider : active_) collider->Sync(world_);
    const std::span<const TriggerEvent> events = world_.Step(engine_.clock().deltaTime);
    // Before the dispatch, so trigger callbacks see the transforms as the step left them.
    WriteBack();
    Dispatch(events);
}

void PhysicsSystem::WriteBack() {
    std::vector<Collider*> moved;
    for (Collider* collider : active_) {
        if (collider->kind_ == BodyKind::Simulated) moved.push_back(collider);
    }
    // Parents first: moving a parent carries its children, which then put themselves right.
    std::ranges::stable_sort(moved, {},
                             [](const Collider* collider) { return Depth(collider->transform()); });
    for (Collider* collider : moved) collider->WriteBack(world_);
}

void PhysicsSystem::Dispatch(std::span<const TriggerEvent> events) {
    for (const TriggerEvent& event : events) {
        const Callback callback = event.phase == TriggerEvent::Phase::Entered ? &Component::OnTriggerEnter
                                                                              : &Component::OnTriggerExit;
        // Looked up per event: an earlier callback may have destroyed either collider.
        Collider* trigger = FindCollider(event.triggerOwner);
        Collider* other = FindCollider(event.otherOwner);
        // The event is dropped for both sides once either collider is unregistered.
        if (trigger == nullptr || other == nullptr) continue;
        const Ref<Collider> otherRef(other);
        Notify(*trigger->gameObject(), *other, callback);
        // The first round of callbacks may have destroyed the other collider, leaving the plain
        // pointer dangling; the handle tells.
        if (!otherRef) continue;
        // Looked up again, since the trigger may have gone in its own callbacks.
        trigger = FindCollider(event.triggerOwner);
        if (trigger != nullptr) Notify(*other->gameObject(), *trigger, callback);
    }
}

}  // namespace platform
