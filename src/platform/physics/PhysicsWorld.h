#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/physics/BodyDesc.h"
#include "platform/physics/BodyHit.h"
#include "platform/physics/BodyId.h"
#include "platform/physics/BodyKind.h"
#include "platform/physics/BodyTable.h"
#include "platform/physics/JointDesc.h"
#include "platform/physics/JointId.h"
#include "platform/physics/JointTable.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastCommand.h"
#include "platform/physics/TriggerEvent.h"
#include "platform/physics/TriggerTracker.h"

namespace platform {

class BodyShape;
class BulletWorld;
class PhysicsBody;
class RayQuery;
class WorkerPool;

/// The physics service: bodies on Bullet, reached through ids and knowing nothing of scene objects.
/// Bad input is logged and skipped; stale ids are ignored. Main thread only.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Every Create returns an unset id, after logging why, when a size, the pose, the layer or the
    /// mass is unusable.
    BodyId CreateBox(const BodyDesc& desc, glm::vec3 halfExtents);
    BodyId CreateSphere(const BodyDesc& desc, float radius);
    /// `height` runs tip to tip along the body's Y axis; below twice the radius the capsule is a sphere.
    BodyId CreateCapsule(const BodyDesc& desc, float radius, float height);
    /// Static only; the triangles are copied. Rays hit both faces of a triangle.
    BodyId CreateMesh(const BodyDesc& desc, std::span<const glm::vec3> vertices,
                      std::span<const std::uint32_t> indices);
    /// A trigger the body was inside reports the exit at the next Step.
    void Remove(BodyId id);
    bool Contains(BodyId id) const;

    /// Teleports; a simulated body keeps its velocity.
    void SetPose(BodyId id, const Pose& pose);
    std::optional<Pose> GetPose(BodyId id) const;
    /// Rebuilds the body: velocities start from zero, as a rag doll switched on mid-animation expects.
    void SetKind(BodyId id, BodyKind kind);
    std::optional<BodyKind> GetKind(BodyId id) const;
    /// A disabled body is out of the world: no hits, no contacts, no triggers, and it keeps its pose.
    void SetEnabled(BodyId id, bool enabled);
    bool IsEnabled(BodyId id) const;
    void SetLayer(BodyId id, int layer);
    /// Adds to a simulated body's velocity and wakes it; other kinds have none.
    void AddVelocity(BodyId id, glm::vec3 change);
    /// Only a Simulated body feels gravity; the choice is kept across kind changes.
    void SetGravity(BodyId id, bool useGravity);

    /// Joins two bodies; logged and unset when either body is missing or a trigger, both are one body, or a
    /// frame or limit is unusable. The joint outlives changes of kind: it holds from the first step at which
    /// both bodies are in the world and one of them is simulated.
    JointId CreateJoint(const JointDesc& desc);
    void RemoveJoint(JointId id);
    /// Whether the joint holds its bodies since the latest Step.
    bool IsJointActive(JointId id) const;

    /// The closest non-trigger body whose layer bit is in `layerMask`. `direction` need not be unit
    /// length; `maxDistance` may be infinite. A ray starting inside a body does not hit that body.
    std::optional<BodyHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                   std::uint32_t layerMask) const;
    /// Every ray as the single Raycast casts it, `hits[i]` for `rays[i]`, shared out over `workers`; the
    /// world must not change until it returns. Bad rays are logged and miss; the spans are the same size.
    void Raycast(std::span<const RaycastCommand> rays, std::span<std::optional<BodyHit>> hits,
                 WorkerPool& workers) const;
    /// Advances by `seconds` in fixed sub-steps of 1/60 s, then reports the trigger overlaps that began
    /// or ended since the previous Step. The events stay valid until the next Step.
    std::span<const TriggerEvent> Step(float seconds);

private:
    BodyId Add(const BodyDesc& desc, std::string_view what, std::unique_ptr<BodyShape> shape);
    /// Bullet reads the group and the object type only when a body joins the world.
    /// Drops the body's joints first: they are made again at the next Step.
    void Reinsert(BodyId id, PhysicsBody& body, const std::function<void()>& change);
    /// The ray ready for the walk; none, logged when bad, for a ray that cannot hit anything.
    std::optional<RayQuery> Aim(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                std::uint32_t layerMask) const;
    /// What a walked query met.
    std::optional<BodyHit> HitOf(const RayQuery& query) const;

    std::unique_ptr<BulletWorld> bullet_;
    BodyTable bodies_;
    /// After the bodies: constraints leave the world before the bodies they join are destroyed.
    JointTable joints_;
    TriggerTracker triggers_;
};

}  // namespace platform
