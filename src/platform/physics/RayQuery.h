#pragma once

#include <cstdint>

#include <btBulletCollisionCommon.h>

namespace platform {

/// One closest-hit ray cast over Bullet's broadphase. Boxes, spheres and capsules are met with exact
/// closed-form tests (Bullet's iterative convex casts cost several times more and tilt normals);
/// meshes go to Bullet's own ray test. Trigger volumes and bodies outside the mask are skipped, and a
/// ray starting inside a solid passes out of it unhit.
class RayQuery final : public btBroadphaseRayCallback {
public:
    /// `direction` is unit length; `length` is finite and positive.
    RayQuery(const btVector3& origin, const btVector3& direction, btScalar length, std::uint32_t layerMask);

    void Run(btCollisionWorld& world);
    bool process(const btBroadphaseProxy* proxy) override;

    /// Null when nothing was hit.
    const btCollisionObject* HitObject() const { return hitObject_; }
    btScalar HitDistance() const { return closest_; }
    /// Unit length, facing the origin.
    const btVector3& HitNormal() const { return hitNormal_; }

private:
    bool ReachesBeforeClosest(const btBroadphaseProxy& proxy) const;
    void Test(btCollisionObject& object);
    void TestWithBullet(btCollisionObject& object);
    void Keep(const btCollisionObject& object, btScalar distance, const btVector3& normal);

    btVector3 origin_;
    btVector3 direction_;
    std::uint32_t layerMask_;
    btScalar closest_;
    const btCollisionObject* hitObject_ = nullptr;
    btVector3 hitNormal_{0.0f, 0.0f, 0.0f};
};

}  // namespace platform
