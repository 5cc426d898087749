#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/BodyDesc.h"
#include "platform/physics/BodyKind.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/Pose.h"

class btCollisionObject;
class btVector3;

namespace platform {

/// One body's Bullet object with what the world keeps about it. The Bullet object is rebuilt when the
/// kind changes, so it must be out of the Bullet world while SetKind runs.
class PhysicsBody {
public:
    PhysicsBody(std::unique_ptr<BodyShape> shape, const BodyDesc& desc);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    btCollisionObject& Object() { return *object_; }
    const btCollisionObject& Object() const { return *object_; }
    const BodyShape& Shape() const { return *shape_; }

    BodyKind Kind() const { return kind_; }
    void SetKind(BodyKind kind);
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    std::uint64_t OwnerKey() const { return ownerKey_; }
    float Mass() const { return mass_; }
    bool UsesGravity() const { return useGravity_; }
    /// Must run while the body is out of the Bullet world, which hands its gravity to bodies that join.
    void SetGravity(bool useGravity);

    /// Simulated bodies only; wakes the body.
    void AddVelocity(const btVector3& change);

    Pose GetPose() const;
    void SetPose(const Pose& pose);
    /// The slot index travels in the Bullet object so that hits lead back to the body.
    void SetSlot(std::uint32_t slot);

private:
    std::unique_ptr<btCollisionObject> MakeObject(const Pose& pose) const;

    std::unique_ptr<BodyShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    BodyKind kind_;
    int layer_;
    std::uint64_t ownerKey_;
    float mass_;
    bool useGravity_;
    bool enabled_ = true;
    std::uint32_t slot_ = 0;
};

}  // namespace platform
