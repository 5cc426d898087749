/*
 * Builds and rebuilds the Bullet object behind one body: a ghost object for triggers, a rigid body
 * for the other kinds. The constructor and SetKind both go through MakeObject, which reads the
 * stored kind, mass, gravity choice and slot, so a rebuilt object keeps them. The shape belongs to
 * the body and is reused by each object built on it.
 */
#include "platform/physics/PhysicsBody.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConversions.h"

namespace platform {
namespace {

std::unique_ptr<btCollisionObject> MakeGhost(btCollisionShape& shape, const btTransform& transform) {
    auto ghost = std::make_unique<btGhostObject>();
    ghost->setCollisionShape(&shape);
    ghost->setWorldTransform(transform);
    ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Keeps the volume's bounds refreshed every step, so bodies that sleep inside it stay seen.
    ghost->setActivationState(DISABLE_DEACTIVATION);
    return ghost;
}

/// A body that opts out gets no gravity at all; one that opts in takes the world's when it joins.
void ApplyGravity(btRigidBody& body, bool useGravity) {
    if (useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        return;
    }
    // The flag stops the world from setting its gravity when the body joins; the zero clears what
    // an earlier stay in the world left.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
}

std::unique_ptr<btCollisionObject> MakeRigid(btCollisionShape& shape, const btTransform& transform,
                                             BodyKind kind, float mass) {
    const bool simulated = kind == BodyKind::Simulated;
    // Bullet takes mass 0 as immovable, so other kinds drop the described mass here; PhysicsBody
    // keeps it for a later change to Simulated.
    btRigidBody::btRigidBodyConstructionInfo info(simulated ? mass : 0.0f, nullptr, &shape);
    info.m_startWorldTransform = transform;
    // Left at zero, the inertia would keep the body from ever turning under contacts.
    if (simulated) shape.calculateLocalInertia(info.m_mass, info.m_localInertia);
    auto body = std::make_unique<btRigidBody>(info);
    if (kind == BodyKind::Kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    return body;
}

}  // namespace

PhysicsBody::PhysicsBody(std::unique_ptr<BodyShape> shape, const BodyDesc& desc)
    : shape_(std::move(shape)),
      kind_(desc.kind),
      layer_(desc.layer),
      ownerKey_(desc.ownerKey),
      mass_(desc.mass),
      useGravity_(desc.useGravity) {
    // Built here, not in the initializer list: object_ is declared before kind_, mass_ and the
    // other members MakeObject reads.
    object_ = MakeObject(desc.pose);
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::SetKind(BodyKind kind) {
    const Pose pose = GetPose();
    kind_ = kind;
    object_ = MakeObject(pose);
}

void PhysicsBody::SetGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (btRigidBody* rigid = btRigidBody::upcast(object_.get())) ApplyGravity(*rigid, useGravity);
}

void PhysicsBody::AddVelocity(const btVector3& change) {
    btRigidBody* rigid = btRigidBody::upcast(object_.get());
    // The kind is tested too, because static and kinematic bodies are rigid bodies as well.
    if (rigid == nullptr || kind_ != BodyKind::Simulated) return;
    rigid->setLinearVelocity(rigid->getLinearVelocity() + change);
    rigid->activate(true);
}

Pose PhysicsBody::GetPose() const {
    return ToPose(object_->getWorldTransform());
}

void PhysicsBody::SetPose(const Pose& pose) {
    const btTransform transform = ToBullet(pose);
    // A trigger's ghost is no btRigidBody, so the upcast further down would give null for it.
    if (kind_ == BodyKind::Kinematic || kind_ == BodyKind::Trigger) {
        // A kinematic body keeps its previous transform, from which Bullet derives the push it gives.
        object_->setWorldTransform(transform);
        return;
    }
    // Also refreshes the world inertia; a static body is not woken, or it would be tested every step.
    btRigidBody::upcast(object_.get())->setCenterOfMassTransform(transform);
    if (kind_ == BodyKind::Simulated) object_->activate(true);
}

void PhysicsBody::SetSlot(std::uint32_t slot) {
    slot_ = slot;
    object_->setUserIndex(static_cast<int>(slot));
}

std::unique_ptr<btCollisionObject> PhysicsBody::MakeObject(const Pose& pose) const {
    const btTransform transform = ToBullet(pose);
    auto object = kind_ == BodyKind::Trigger ? MakeGhost(shape_->Get(), transform)
                                             : MakeRigid(shape_->Get(), transform, kind_, mass_);
    if (btRigidBody* rigid = btRigidBody::upcast(object.get())) ApplyGravity(*rigid, useGravity_);
    // A rebuilt object must carry the slot again, or ray hits on it would lead to the wrong body.
    object->setUserIndex(static_cast<int>(slot_));
    return object;
}

}  // namespace platform
