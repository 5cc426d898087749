/*
 * Keeps a physics body in line with its object's transform, size and Rigidbody. Enabling registers
 * the collider with the physics system; Sync then compares the wanted size, kind, layer, gravity
 * and pose with the values last written and passes on the differences, remaking the body when the
 * size changed. WriteBack goes the other way, from a moved body to the transform. Both directions
 * record the transform's pose in pose_, which is how Sync tells an outside move from the
 * simulation's own result.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/IsFinite.h"
#include "platform/object/Transform.h"
#include "platform/object/VectorText.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

bool IsPositive(glm::vec3 size) {
    return IsFinite(size) && size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
}

bool IsUsable(const Pose& pose) {
    return IsFinite(pose.position) && IsFinite(pose.rotation);
}

/// Exact: the pose is recomputed the same way every step, so any difference is a real move.
bool SamePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

const char* KindName(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static:
            return "static";
        case BodyKind::Kinematic:
            return "kinematic";
        case BodyKind::Simulated:
            return "simulated";
        case BodyKind::Trigger:
            return "a trigger";
    }
    return "?";
}

}  // namespace

Collider::~Collider() {
    Leave();
}

void Collider::OnEnable() {
    // Registration happens on the first enabling and lasts until Leave; later enablings just
    // activate the collider again.
    if (system_ == nullptr) {
        system_ = &Engine::Current().Service<PhysicsSystem>();
        system_->Register(*this);
    }
    // Looked up on each enabling, as the object's Rigidbody may have changed since.
    rigidbody_.Reset(GetComponent<Rigidbody>());
    system_->Activate(*this);
}

void Collider::OnDisable() {
    if (system_ != nullptr) system_->Deactivate(*this);
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::Leave() {
    // Both OnDestroy and the destructor come here; the cleared system_ turns the second call into
    // a no-op.
    if (system_ == nullptr) return;
    system_->Unregister(*this);
    system_->world().Remove(body_);
    body_ = {};
    system_ = nullptr;
}

void Collider::Attach(Rigidbody& rigidbody) {
    rigidbody_.Reset(&rigidbody);
    // An empty size differs from every size, so the next Sync with a usable pose rebuilds the
    // body.
    builtSize_.reset();
}

Pose Collider::WorldPose() const {
    const Transform& t = transform();
    return {t.TransformPoint(center), t.rotation() * ShapeRotation()};
}

bool Collider::AppendWorldTriangles(std::vector<glm::vec3>& /*vertices*/,
                                    std::vector<std::uint32_t>& /*indices*/) const {
    return false;
}

std::string Collider::Describe() const {
    return std::string(TypeName()) + " on '" + gameObject()->name() + "'";
}

void Collider::Sync(PhysicsWorld& world) {
    const Pose pose = WorldPose();
    // Returning before anything is written leaves the existing body and the recorded pose
    // untouched.
    if (!IsUsable(pose)) {
        if (!poseRefused_) {
            Log::Warning(Describe() + ": its world position " + VectorText(pose.position) +
                         " or rotation is not finite; the collider stays where it was until that is fixed");
        }
        poseRefused_ = true;
        return;
    }
    poseRefused_ = false;
    // Absolute values let a mirrored object, with a negative scale, keep positive sizes.
    const glm::vec3 size = BodySize(glm::abs(transform().lossyScale()));
    // Must precede the settings and the pose, which are written to whichever body exists after
    // this.
    if (builtSize_ != size) Rebuild(world, pose, size);
    if (!body_.IsSet()) return;
    ApplySettings(world);
    // Setting the pose teleports the body, so it is done only when the transform really moved.
    if (!SamePose(pose, pose_)) {
        world.SetPose(body_, pose);
        pose_ = pose;
    }
    PassOnKick(world);
}

void Collider::PassOnKick(PhysicsWorld& world) {
    Rigidbody* rigidbody = rigidbody_.Get();
    if (rigidbody == nullptr || rigidbody->pendingVelocity_ == glm::vec3(0.0f)) return;
    // With several colliders on one Rigidbody, only the driving one may use up the kick; the
    // others leave it pending.
    if (rigidbody->DrivingCollider() != this) return;
    if (kind_ == BodyKind::Simulated) world.AddVelocity(body_, rigidbody->pendingVelocity_);
    // Cleared even when the body is not simulated, so a kick given to a kinematic body is
    // discarded rather than saved for later.
    rigidbody->pendingVelocity_ = glm::vec3(0.0f);
}

void Collider::Rebuild(PhysicsWorld& world, const Pose& pose, glm::vec3 size) {
    world.Remove(body_);
    body_ = {};
    // Recorded before the check, so a refused zero size matches at the next Sync and is not tried
    // again until it changes.
    builtSize_ = size;
    if (!IsPositive(size)) {
        Log::Error(Describe() + ": its size comes to " + VectorText(size) +
                   " at the object's scale; sizes must be positive and finite, so it stays out of physics");
        return;
    }
    const Rigidbody* rigidbody = attachedRigidbody();
    BodyDesc desc;
    desc.pose = pose;
    desc.kind = WantedKind();
    desc.layer = gameObject()->layer();
    desc.ownerKey = InstanceId();
    desc.mass = rigidbody != nullptr ? rigidbody->BodyMass() : 1.0f;
    desc.useGravity = rigidbody == nullptr || rigidbody->useGravity;
    body_ = CreateBody(world, desc, size);
    // These copies describe the body just made, so the ApplySettings that follows finds nothing to
    // change.
    kind_ = desc.kind;
    layer_ = desc.layer;
    useGravity_ = desc.useGravity;
    pose_ = pose;
}

void Collider::ApplySettings(PhysicsWorld& world) {
    if (const BodyKind kind = WantedKind(); kind != kind_) {
        world.SetKind(body_, kind);
        kind_ = kind;
    }
    if (const int layer = gameObject()->layer(); layer != layer_) {
        world.SetLayer(body_, layer);
        layer_ = layer;
    }
    const Rigidbody* rigidbody = attachedRigidbody();
    if (const bool useGravity = rigidbody == nullptr || rigidbody->useGravity; useGravity != useGravity_) {
        world.SetGravity(body_, useGravity);
        useGravity_ = useGravity;
    }
}

// A trigger flag wins over any Rigidbody. Of the colliders on a non-kinematic Rigidbody, the
// driving one is simulated and the rest are kinematic: with two colliders, one moves the object
// and the other follows it. A static-only shape falls back to static whatever was asked.
BodyKind Collider::WantedKind() {
    const Rigidbody* rigidbody = attachedRigidbody();
    BodyKind kind = BodyKind::Static;
    if (isTrigger) {
        kind = BodyKind::Trigger;
    } else if (rigidbody != nullptr) {
        const bool drives = !rigidbody->isKinematic && rigidbody->DrivingCollider() == this;
        kind = drives ? BodyKind::Simulated : BodyKind::Kinematic;
    }
    if (kind == BodyKind::Static || !StaticOnly()) return kind;
    if (!kindWarned_) {
        Log::Warning(Describe() + ": a triangle mesh cannot be " + KindName(kind) + "; it stays static");
        kindWarned_ = true;
    }
    return BodyKind::Static;
}

void Collider::WriteBack(const PhysicsWorld& world) {
    const std::optional<Pose> body = world.GetPose(body_);
    if (!body) return;
    Transform& t = transform();
    // Undoes WorldPose, which multiplies the object's rotation by the shape's on the right.
    const glm::quat rotation = body->rotation * glm::inverse(ShapeRotation());
    t.SetRotation(rotation);
    // The body stands at the shape's centre, so the scaled and rotated offset is taken off. With
    // centre (0, 1, 0), scale 2, no rotation and the body at (0, 5, 0), the object lands at (0, 3,
    // 0).
    t.SetPosition(body->position - rotation * (t.lossyScale() * center));
    // Recomputed from the transform instead of copied from the body: rounding could make the two
    // differ, and the exact comparison in Sync would then teleport the body.
    pose_ = WorldPose();
}

}  // namespace platform
