#include "platform/physics/BulletWorld.h"

#include <algorithm>

#include "platform/object/LayerMask.h"
#include "platform/physics/PhysicsBody.h"

namespace platform {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// A longer hitch is dropped rather than simulated, so one slow frame cannot snowball.
constexpr int kMaxSubSteps = 8;
constexpr float kGravity = -9.81f;

int CollisionGroup(const PhysicsBody& body) {
    return static_cast<int>(LayerMask::Bit(body.Layer()));
}

constexpr int kCollidesWithAll = static_cast<int>(LayerMask::kAll);

/// A trigger is no rigid body: it still meets everything.
bool CannotMove(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return btRigidBody::upcast(object) != nullptr && object->isStaticOrKinematicObject();
}

}  // namespace

bool BulletWorld::MovingPairsOnly::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const bool filtered = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                          (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    return filtered && !(CannotMove(a) && CannotMove(b));
}

BulletWorld::BulletWorld() {
    broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&movingPairsOnly_);
    world_.setGravity(btVector3(0.0f, kGravity, 0.0f));
    // Static bodies then stay out of the per-step bounds update; Refresh covers their teleports.
    world_.setForceUpdateAllAabbs(false);
}

void BulletWorld::Add(PhysicsBody& body) {
    btCollisionObject& object = body.Object();
    if (btRigidBody* rigid = btRigidBody::upcast(&object)) {
        world_.addRigidBody(rigid, CollisionGroup(body), kCollidesWithAll);
    } else {
        world_.addCollisionObject(&object, CollisionGroup(body), kCollidesWithAll);
    }
}

void BulletWorld::Remove(PhysicsBody& body) {
    world_.removeCollisionObject(&body.Object());
}

void BulletWorld::Refresh(PhysicsBody& body) {
    world_.updateSingleAabb(&body.Object());
}

void BulletWorld::Step(float seconds) {
    if (seconds > 0.0f) world_.stepSimulation(seconds, kMaxSubSteps, kFixedStep);
    // A step shorter than a sub-step runs no collision pass, and the last sub-step moves bodies after
    // its own: redo the broadphase so triggers see where the bodies are now.
    world_.updateAabbs();
    world_.computeOverlappingPairs();
}

RayQuery::Stack& BulletWorld::RayStack(std::size_t lane) const {
    if (lane >= rayLanes_.size()) rayLanes_.resize(lane + 1);
    return rayLanes_[lane].stack;
}

float BulletWorld::ReachFrom(const btVector3& origin) const {
    btVector3 low;
    btVector3 high;
    broadphase_.getBroadphaseAabb(low, high);
    const btVector3 farthest(std::max(origin.x() - low.x(), high.x() - origin.x()),
                             std::max(origin.y() - low.y(), high.y() - origin.y()),
                             std::max(origin.z() - low.z(), high.z() - origin.z()));
    return farthest.length() + 1.0f;
}

}  // namespace platform
