#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Object.h"

namespace platform {

class GameObject;

enum class Space { World, Self };

/// Position, rotation and scale of a game object in a parent hierarchy. The world is left-handed with
/// +Y up and +Z forward; euler angles are degrees, applied Z, then X, then Y.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}

    GameObject* gameObject() const { return gameObject_; }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& local) { localPosition_ = local; }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& local) { localRotation_ = glm::normalize(local); }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void SetForward(const glm::vec3& direction);

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

    /// Turns so that forward points at the target; no change when the target is at this position.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void Translate(const glm::vec3& offset, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    /// A child by name, or a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root();

private:
    friend class Engine;
    friend class GameObject;
    void DetachChild(Transform* child);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace platform
