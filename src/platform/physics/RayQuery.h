#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

namespace platform {

/// One closest-hit ray cast over Bullet's broadphase trees. Boxes, spheres and capsules are met with
/// exact closed-form tests (Bullet's iterative convex casts cost several times more and tilt normals);
/// meshes go to Bullet's own ray test. Trigger volumes and bodies outside the mask are skipped, and a
/// ray starting inside a solid passes out of it unhit.
class RayQuery final {
public:
    /// A tree node still to visit, and where the ray enters its bounds.
    struct Pending {
        const btDbvtNode* node;
        btScalar enter;
    };
    /// The nodes still to visit; one per thread, kept between queries so a query allocates nothing.
    using Stack = std::vector<Pending>;

    /// `direction` is unit length; `length` is finite and positive.
    RayQuery(const btVector3& origin, const btVector3& direction, btScalar length, std::uint32_t layerMask);

    /// Only reads the world: queries on the same world may run on several threads at once, each with
    /// its own stack, while nothing changes the world.
    void Run(const btDbvtBroadphase& broadphase, Stack& stack);

    const btVector3& Origin() const { return origin_; }
    const btVector3& Direction() const { return direction_; }
    /// Null when nothing was hit.
    const btCollisionObject* HitObject() const { return hitObject_; }
    btScalar HitDistance() const { return closest_; }
    /// Unit length, facing the origin.
    const btVector3& HitNormal() const { return hitNormal_; }

private:
    void Walk(const btDbvtNode* root, Stack& stack);
    /// Whether the ray may meet something inside a tree node before the closest hit so far, and where
    /// it enters the node's bounds. Never false for a node that holds a nearer hit.
    bool MayReach(const btDbvtNode& node, btScalar& enter) const;
    void Visit(const btBroadphaseProxy& proxy);
    bool ReachesBeforeClosest(const btBroadphaseProxy& proxy) const;
    void Test(btCollisionObject& object);
    void TestWithBullet(btCollisionObject& object);
    void Keep(const btCollisionObject& object, btScalar distance, const btVector3& normal);

    btVector3 origin_;
    btVector3 direction_;
    /// Per axis; huge rather than infinite along an axis the ray does not move on.
    btVector3 inverse_;
    /// How much wider the node tests take the bounds than they are (see MayReach).
    btScalar slack_;
    /// From the origin to a node's widened low and high corners, less the corners themselves.
    btVector3 towardLow_;
    btVector3 towardHigh_;
    std::uint32_t layerMask_;
    btScalar closest_;
    const btCollisionObject* hitObject_ = nullptr;
    btVector3 hitNormal_{0.0f, 0.0f, 0.0f};
};

}  // namespace platform
