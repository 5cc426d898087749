/*
 * Stores joint descriptions by id and turns them into Bullet constraints when their bodies allow
 * it. Add only records a joint; Connect makes the missing constraints, and Release takes them away
 * while keeping the descriptions, so a later Connect can restore them. Only Remove forgets a
 * joint.
 */
#include "platform/physics/JointTable.h"

#include <btBulletDynamicsCommon.h>

#include <glm/trigonometric.hpp>

#include "platform/physics/BodyTable.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsBody.h"

namespace platform {
namespace {

/// The body's rigid Bullet object while it is in the world; triggers have none.
btRigidBody* InWorld(const BodyTable& bodies, BodyId id) {
    PhysicsBody* body = bodies.Find(id);
    if (body == nullptr || !body->Enabled()) return nullptr;
    // The upcast gives null for a collision object that is not a rigid body, so callers need a
    // single null check.
    return btRigidBody::upcast(&body->Object());
}

bool IsSimulated(const btRigidBody& body) {
    return !body.isStaticOrKinematicObject();
}

}  // namespace

JointTable::JointTable(btDiscreteDynamicsWorld& world) : world_(world) {}

JointTable::~JointTable() {
    // The Bullet world holds plain pointers to the constraints, so it must outlive this table and
    // let go of them before they are freed.
    for (auto& [id, joint] : joints_) Disconnect(joint);
}

JointId JointTable::Add(const JointDesc& desc) {
    // Counting starts at 1, which keeps 0 for the unset id.
    const std::uint32_t id = next_++;
    joints_.emplace(id, Joint{desc, nullptr});
    return {id};
}

void JointTable::Remove(JointId id) {
    const auto it = joints_.find(id.value);
    if (it == joints_.end()) return;
    Disconnect(it->second);
    joints_.erase(it);
}

bool JointTable::IsConnected(JointId id) const {
    const auto it = joints_.find(id.value);
    return it != joints_.end() && it->second.constraint != nullptr;
}

void JointTable::Release(BodyId body) {
    for (auto& [id, joint] : joints_) {
        if (joint.desc.body == body || joint.desc.connectedBody == body) Disconnect(joint);
    }
}

void JointTable::Connect(const BodyTable& bodies) {
    for (auto& [id, joint] : joints_) {
        // Existing constraints are skipped, so repeated calls add nothing twice.
        if (joint.constraint) continue;
        btRigidBody* a = InWorld(bodies, joint.desc.body);
        btRigidBody* b = InWorld(bodies, joint.desc.connectedBody);
        if (a == nullptr || b == nullptr || (!IsSimulated(*a) && !IsSimulated(*b))) continue;
        auto constraint = std::make_unique<btConeTwistConstraint>(*a, *b, ToBullet(joint.desc.frame),
                                                                  ToBullet(joint.desc.connectedFrame));
        // Bullet takes radians, so 45 degrees becomes about 0.785. The same angle for both swing
        // spans makes the cone round.
        const float swing = glm::radians(joint.desc.swingLimit);
        constraint->setLimit(swing, swing, glm::radians(joint.desc.twistLimit));
        // Joined parts overlap at the joint; contacts between them would push them apart. Contacts found
        // before the joint held would stay in their pair's cache, never refreshed, so the pair goes too.
        world_.addConstraint(constraint.get(), true);
        world_.getBroadphase()->getOverlappingPairCache()->removeOverlappingPair(
            a->getBroadphaseHandle(), b->getBroadphaseHandle(), world_.getDispatcher());
        // A sleeping body would not respond to the new constraint until something else woke it.
        a->activate(true);
        b->activate(true);
        joint.constraint = std::move(constraint);
    }
}

void JointTable::Disconnect(Joint& joint) {
    if (!joint.constraint) return;
    // Removal comes first because the world would otherwise keep a pointer to freed memory.
    world_.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

}  // namespace platform
