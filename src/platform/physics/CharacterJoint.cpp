/*
 * Ties two rigid bodies together with a cone-and-twist joint and keeps that joint alive while the
 * bodies behind it come and go. The rest relation is captured once, from the two transforms, as a
 * frame in each part's space. A callback before each physics step then compares the current body
 * ids with those the joint was made for. When they differ, it drops the old joint and builds a new
 * one from the stored rest frames, so a remade body does not change the rest pose.
 */
#include "platform/physics/CharacterJoint.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/IsFinite.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/JointDesc.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

/// The turn that takes the x axis, a joint frame's twist axis, onto `axis`.
glm::quat TurnXOnto(glm::vec3 axis) {
    const glm::vec3 x(1.0f, 0.0f, 0.0f);
    const float cosine = glm::dot(x, axis);
    // Near the opposite direction the cross product and 1 + cosine both go to zero, leaving
    // nothing to normalize, so a half turn about y is used.
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 sine = glm::cross(x, axis);
    // Normalizing (1 + cosine, cross product) gives the half-angle quaternion without
    // trigonometry. For the y axis the cosine is 0 and the cross product is z, so (1, 0, 0, 1)
    // becomes a quarter turn about z.
    return glm::normalize(glm::quat(1.0f + cosine, sine.x, sine.y, sine.z));
}

/// A frame given in the world, in the space of a body that stands at `body`.
Pose InBody(const Pose& body, glm::vec3 point, glm::quat rotation) {
    const glm::quat inverse = glm::inverse(body.rotation);
    return {inverse * (point - body.position), inverse * rotation};
}

Collider* DrivingCollider(const Rigidbody* body) {
    return body != nullptr ? body->DrivingCollider() : nullptr;
}

}  // namespace

void CharacterJoint::Awake() {
    const float length = glm::length(axis);
    // The negated comparison also catches a NaN length. This must come before TakeRest, which
    // normalizes the axis.
    if (!(length > 0.0f) || !IsFinite(axis)) {
        Log::Warning("CharacterJoint on '" + gameObject()->name() +
                     "': its axis is not a direction; x is used");
        axis = {1.0f, 0.0f, 0.0f};
    }
    if (connectedBody) TakeRest();
}

void CharacterJoint::TakeRest() {
    const Transform& own = transform();
    const Transform& other = connectedBody->transform();
    frameRotation_ = TurnXOnto(glm::normalize(axis));
    // The anchor goes through world space into the connected part's space, so both sides name the
    // same point at rest.
    connectedAnchor_ = other.InverseTransformPoint(own.TransformPoint(anchor));
    connectedRotation_ = glm::inverse(other.rotation()) * own.rotation() * frameRotation_;
    restTaken_ = true;
}

void CharacterJoint::OnEnable() {
    system_ = &Engine::Current().Service<PhysicsSystem>();
    preStep_ = system_->AddPreStep([this] { Follow(); });
}

void CharacterJoint::OnDisable() {
    // Drop needs system_ to reach the world, so it runs before the pointer is cleared.
    Drop();
    if (system_ != nullptr) system_->RemovePreStep(preStep_);
    system_ = nullptr;
}

void CharacterJoint::Follow() {
    if (!connectedBody || GetComponent<Rigidbody>() == nullptr) {
        if (!warned_) {
            Log::Warning("CharacterJoint on '" + gameObject()->name() +
                         "': it needs a Rigidbody on its object and a connected body, so it joins nothing");
        }
        warned_ = true;
        Drop();
        return;
    }
    if (!restTaken_) TakeRest();
    const Collider* own = DrivingCollider(GetComponent<Rigidbody>());
    const Collider* other = DrivingCollider(connectedBody.Get());
    const BodyId body = own != nullptr ? own->body() : BodyId{};
    const BodyId connected = other != nullptr ? other->body() : BodyId{};
    // Tried once per pair of bodies: a refused joint is logged once, not at every step.
    if (body == body_ && connected == connected_) return;
    Drop();
    body_ = body;
    connected_ = connected;
    // The ids are stored even when one is unset, so the joint is tried again only once an id
    // changes.
    if (!body.IsSet() || !connected.IsSet()) return;
    const Transform& ownTransform = transform();
    const Transform& otherTransform = other->transform();
    JointDesc desc;
    desc.body = body;
    desc.connectedBody = connected;
    // Frames are relative to the collider's pose, not the object's, because the body stands at the
    // collider's centre with the shape's own rotation.
    desc.frame = InBody(own->WorldPose(), ownTransform.TransformPoint(anchor),
                        ownTransform.rotation() * frameRotation_);
    desc.connectedFrame = InBody(other->WorldPose(), otherTransform.TransformPoint(connectedAnchor_),
                                 otherTransform.rotation() * connectedRotation_);
    desc.swingLimit = swingLimit;
    desc.twistLimit = twistLimit;
    joint_ = system_->world().CreateJoint(desc);
}

void CharacterJoint::Drop() {
    if (system_ != nullptr) system_->world().RemoveJoint(joint_);
    // Forgetting the ids along with the joint makes the next Follow see set ids as a new pair.
    joint_ = {};
    body_ = {};
    connected_ = {};
}

}  // namespace platform
