#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/BodyId.h"
#include "platform/physics/BodyKind.h"
#include "platform/physics/Pose.h"

namespace platform {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;

/// A shape of its object in the physics world. It is in the world while enabled on an active object;
/// every physics step it follows its object's transform (the object's scale applied to its sizes). Without
/// a Rigidbody it is static; a trigger reports overlaps and is never hit by rays. A size or pose that is
/// not usable is logged once with the object's name and leaves the collider out until it is fixed.
class Collider : public Component {
public:
    bool isTrigger = false;
    /// In the object's local space, so the object's scale moves it too.
    glm::vec3 center{0.0f};

    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The Rigidbody on this object that moves the collider, or null.
    Rigidbody* attachedRigidbody() const { return rigidbody_.Get(); }
    /// The centre and axes of the shape in the world, from the object's transform now.
    Pose WorldPose() const;
    /// Unset while the collider is out of the world or has no usable size or pose yet.
    BodyId body() const { return body_; }

    /// Appends the shape's surface as world triangles, for walkable ground; false for a shape without
    /// flat faces, which appends nothing.
    virtual bool AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                                      std::vector<std::uint32_t>& indices) const;

protected:
    template <class V>
    void ColliderFields(V& v) {
        v("isTrigger", isTrigger);
        v("center", center);
    }

    /// For log lines: "BoxCollider" and so on.
    virtual const char* TypeName() const = 0;
    /// The sizes the body is made with at this world scale (absolute values); each must come out positive.
    virtual glm::vec3 BodySize(glm::vec3 scale) const = 0;
    virtual BodyId CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const = 0;
    /// Turns the shape's own axes within the object, as a capsule lying along x or z needs.
    virtual glm::quat ShapeRotation() const { return {1.0f, 0.0f, 0.0f, 0.0f}; }
    /// Triangle meshes cannot be triggers or move.
    virtual bool StaticOnly() const { return false; }
    /// "BoxCollider on 'Crate'".
    std::string Describe() const;

private:
    friend class PhysicsSystem;
    friend class Rigidbody;

    /// Brings the body in line with the component and its object: size, kind, layer, gravity and pose.
    void Sync(PhysicsWorld& world);
    /// After a step, a simulated body moves its object.
    void WriteBack(const PhysicsWorld& world);
    void Rebuild(PhysicsWorld& world, const Pose& pose, glm::vec3 size);
    void ApplySettings(PhysicsWorld& world);
    /// The driving collider hands its Rigidbody's kick to the body, after any switch of kind.
    void PassOnKick(PhysicsWorld& world);
    BodyKind WantedKind();
    void Leave();
    /// A collider enabled before its Rigidbody woke made its body without it, or with a mass not yet
    /// checked: the next step makes it again.
    void Attach(Rigidbody& rigidbody);

    PhysicsSystem* system_ = nullptr;
    Ref<Rigidbody> rigidbody_;
    BodyId body_;
    /// The size the body was last made (or refused) with; none until the first attempt.
    std::optional<glm::vec3> builtSize_;
    BodyKind kind_ = BodyKind::Static;
    int layer_ = 0;
    bool useGravity_ = true;
    /// The pose the body was last given or reported, as the transform computes it.
    Pose pose_;
    bool poseRefused_ = false;
    bool kindWarned_ = false;
};

}  // namespace platform
