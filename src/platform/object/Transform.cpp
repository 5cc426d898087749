/*
 * Keeps each object's pose relative to its parent and derives world values on demand by walking up
 * the parent chain, so nothing is cached and moving a parent moves everything below it. World
 * setters convert into the parent's space and store only local values. Euler angles are converted
 * to and from quaternions at the edges. SetParent keeps both sides of the hierarchy, the parent
 * pointer and the parent's child list, in step.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/object/GameObject.h"

namespace platform {
namespace {

// Z first, then X, then Y: roll, pitch, yaw.
glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself, so values this close to a full
    // turn become 0. An input of -90 gives 270.
    return d >= 359.9999f ? 0.0f : d;
}

glm::vec3 ToEuler(const glm::quat& q) {
    // Inverse of FromEuler (Y * X * Z).
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the matrix entry slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch of 90 degrees up or down, yaw and roll turn about the same axis and can't be
        // told apart, so roll stays 0 and yaw takes both: pitch 90, yaw 30, roll 10 reads back as
        // yaw 20.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const glm::quat w = glm::normalize(world);
    // Undoes the parent's world rotation, so that rotation(), which multiplies it back in, returns
    // the requested one.
    localRotation_ = parent_ != nullptr ? glm::normalize(glm::inverse(parent_->rotation()) * w) : w;
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromEuler(degrees);
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so for a turned child under an unevenly scaled
    // parent this is only an approximation.
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const glm::vec3& direction) {
    if (glm::length(direction) < 1e-6f) return;
    LookAt(position() + direction);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // Looking straight along the up axis: any perpendicular up will do.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(direction, up));
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axis; the world case multiplies on
        // the left.
        localRotation_ = glm::normalize(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // A Self offset is rotated but not scaled, so its length is in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would close a loop, and the walks up the chain would
    // never end.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) return;
    // Read before parent_ changes, because both values are computed through the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    if (parent_ != nullptr) parent_->DetachChild(this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    // Scale isn't compensated: an object of local scale 1 moved from no parent to one scaled by 2
    // doubles in size.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    gameObject_->OnParentChanged();
}

void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        // A failed branch doesn't end the search: if two children are named "Row" and only the
        // second holds "Label", "Row/Label" still finds it.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

}  // namespace platform
