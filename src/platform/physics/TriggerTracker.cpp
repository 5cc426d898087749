#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/BodyTable.h"
#include "platform/physics/PhysicsBody.h"

namespace platform {
namespace {

/// The broadphase pairs of a ghost are fattened bounds and go stale lazily; only a narrowphase test
/// says whether two bodies really touch now.
struct TouchTest final : btCollisionWorld::ContactResultCallback {
    bool touching = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points up to its contact-breaking distance apart, which have not met yet.
        if (point.getDistance() <= 0.0f) touching = true;
        return 0.0f;
    }
};

bool Touching(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
    TouchTest test;
    world.contactPairTest(&a, &b, test);
    return test.touching;
}

}  // namespace

std::span<const TriggerEvent> TriggerTracker::Update(btCollisionWorld& world, const BodyTable& bodies) {
    Collect(world, bodies);
    events_.clear();
    Report(current_, next_, TriggerEvent::Phase::Exited);
    Report(next_, current_, TriggerEvent::Phase::Entered);
    current_.swap(next_);
    return events_;
}

void TriggerTracker::Collect(btCollisionWorld& world, const BodyTable& bodies) {
    next_.clear();
    bodies.ForEach([&](BodyId id, PhysicsBody& body) {
        if (body.Kind() == BodyKind::Trigger && body.Enabled()) CollectFrom(world, bodies, id, body);
    });
    std::sort(next_.begin(), next_.end());
}

void TriggerTracker::CollectFrom(btCollisionWorld& world, const BodyTable& bodies, BodyId trigger,
                                 PhysicsBody& volume) {
    btGhostObject& ghost = *btGhostObject::upcast(&volume.Object());
    for (int i = 0; i < ghost.getNumOverlappingObjects(); ++i) {
        btCollisionObject& object = *ghost.getOverlappingObject(i);
        // Volumes do not report each other: neither of them is a body that arrives.
        if (!object.hasContactResponse() || !Touching(world, ghost, object)) continue;
        const BodyId other = bodies.IdAt(static_cast<std::uint32_t>(object.getUserIndex()));
        next_.push_back({trigger, other, volume.OwnerKey(), bodies.Find(other)->OwnerKey()});
    }
}

void TriggerTracker::Report(std::span<const Overlap> overlaps, std::span<const Overlap> others,
                            TriggerEvent::Phase phase) {
    for (const Overlap& overlap : overlaps) {
        if (std::binary_search(others.begin(), others.end(), overlap)) continue;
        events_.push_back({overlap.trigger, overlap.other, overlap.triggerOwner, overlap.otherOwner, phase});
    }
}

}  // namespace platform
