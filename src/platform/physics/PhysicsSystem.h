#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastCommand.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerEvent.h"

namespace platform {

class Collider;
class GameObject;

/// The engine service behind the collider components: one physics world for everything loaded, kept
/// objects included, so rays and triggers see across scenes. In each frame's physics phase it runs the
/// pre-step work, brings every enabled collider in line with its transform, steps the world by the frame's
/// game time, lets simulated bodies move their objects and calls the trigger callbacks. Started with the
/// engine.
class PhysicsSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Physics;

    explicit PhysicsSystem(Engine& engine);
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void RunPhase();

    PhysicsWorld& world() { return world_; }

    /// Runs at the start of the physics phase, before colliders follow their transforms, so the step and
    /// the next frame's rays see objects where work of that phase (navigation) put them.
    int AddPreStep(std::function<void()> work);
    void RemovePreStep(int id);

    /// The closest collider that is no trigger and whose object's layer is in `layerMask`, against the
    /// poses of the latest physics step (and colliders enabled since). A bad ray is logged and misses.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                 std::uint32_t layerMask) const;
    /// Every ray as the single Raycast casts it, `hits[i]` for `rays[i]`, shared out over the engine's
    /// workers; how many hit.
    int Raycast(std::span<const RaycastCommand> rays, std::span<RaycastHit> hits) const;
    /// The collider that owns a body's key, or null once it is gone.
    Collider* FindCollider(std::uint64_t ownerKey) const;

private:
    friend class Collider;

    /// From a collider's first OnEnable until it goes; a disabled one stays known, so the exit from a
    /// trigger it causes still names it.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Activate(Collider& collider);
    void Deactivate(Collider& collider);

    bool ToSceneHit(const std::optional<BodyHit>& found, RaycastHit& hit) const;
    /// Simulated bodies move their objects.
    void WriteBack();
    void Dispatch(std::span<const TriggerEvent> events);

    Engine& engine_;
    PhysicsWorld world_;
    std::vector<std::pair<int, std::function<void()>>> preSteps_;
    int nextPreStep_ = 1;
    std::unordered_map<std::uint64_t, Collider*> colliders_;
    /// Enabled colliders on active objects, in the order they joined.
    std::vector<Collider*> active_;
};

}  // namespace platform
