#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/RayQuery.h"

namespace platform {

class PhysicsBody;

/// Bullet's world and the parts it borrows, torn down in the right order. Bodies must leave it before
/// it is destroyed.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    /// The layer bit is the collision group; every body collides with every layer.
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    /// Bounds of a body that was teleported; static bodies are not refreshed by the step.
    void Refresh(PhysicsBody& body);
    /// Fixed 1/60 s sub-steps; afterwards the broadphase matches the final poses, for the triggers.
    void Step(float seconds);
    /// A length that takes a ray from `origin` past every body in the world.
    float ReachFrom(const btVector3& origin) const;

    const btDbvtBroadphase& Broadphase() const { return broadphase_; }
    /// The walk of ray queries running side by side, one per `lane`: kept, so a query allocates nothing.
    RayQuery::Stack& RayStack(std::size_t lane) const;
    btDiscreteDynamicsWorld& World() { return world_; }
    const btDiscreteDynamicsWorld& World() const { return world_; }

private:
    /// Pairs of bodies that cannot move each other, static or kinematic on both sides, never reach the
    /// narrow phase: their contacts would change nothing, and a rag doll's kinematic parts always overlap.
    struct MovingPairsOnly final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btGhostPairCallback ghostPairs_;
    MovingPairsOnly movingPairsOnly_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    /// A cache line each: a walk writes its stack's ends at every step, and lanes sharing a line would
    /// stall each other.
    struct alignas(64) RayLane {
        RayQuery::Stack stack;
    };
    mutable std::vector<RayLane> rayLanes_;
};

}  // namespace platform
