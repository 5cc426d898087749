#pragma once

#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Pose.h"

namespace platform {

inline btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The rotation is normalised: callers may hand in a quaternion that drifted from unit length.
inline btTransform ToBullet(const Pose& pose) {
    const glm::quat q = glm::normalize(pose.rotation);
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose ToPose(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {ToGlm(transform.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace platform
