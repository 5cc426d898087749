/*
 * Checks what callers ask for, then keeps two stores in step: the body table, which owns each body
 * under its id, and the Bullet world, which holds the enabled ones. Checks return a problem as
 * text, empty when there is none, and the caller logs it and leaves the world as it was. Whatever
 * changes a body's place in Bullet first releases its joints; Step connects joints again before
 * simulating, and reads trigger overlaps afterwards. Rays are validated and cut to a finite
 * length, walked through Bullet's broadphase as queries, and turned into hits that name the body
 * and its owner.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/log/Log.h"
#include "platform/object/IsFinite.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/RayQuery.h"
#include "platform/work/WorkerPool.h"

namespace platform {
namespace {

// The shortest text of a float fits 32 characters with room to spare, so the error code is not
// looked at. `to_chars` writes no terminating zero, hence the append by range.
void Append(std::string& text, float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    text.append(buffer, end);
}

/// Built by appending: GCC 12 at -O3 warns falsely on `"(" + std::string`.
std::string List(std::initializer_list<float> values) {
    std::string text = "(";
    for (const float value : values) {
        // A size above 1 means a value already follows the bracket, so the comma comes before each
        // value but the first: 1 and 2 give "(1, 2)".
        if (text.size() > 1) text += ", ";
        Append(text, value);
    }
    return text + ")";
}

std::string Text(float value) {
    std::string text;
    Append(text, value);
    return text;
}

std::string Text(glm::vec3 v) {
    return List({v.x, v.y, v.z});
}

std::string Text(const Pose& pose) {
    const glm::quat& q = pose.rotation;
    return "position " + Text(pose.position) + " rotation " + List({q.w, q.x, q.y, q.z});
}

// Rays a worker takes at a time: few, so a worker the system sets aside mid-part holds back little of
// the batch.
constexpr int kRaysPerPart = 8;

// NaN fails the comparison and infinity fails the second test, so callers need no checks of their
// own for either.
bool IsPositive(float value) {
    return value > 0.0f && std::isfinite(value);
}

bool IsPositive(glm::vec3 v) {
    return IsPositive(v.x) && IsPositive(v.y) && IsPositive(v.z);
}

// The length test covers the whole rotation at once: a NaN or infinite component spoils the
// length, and an all-zero quaternion has length 0. The rotation need not be of unit length to
// pass.
bool IsUsable(const Pose& pose) {
    return IsFinite(pose.position) && IsPositive(glm::length(pose.rotation));
}

std::string Owner(std::uint64_t ownerKey) {
    return "owner " + std::to_string(ownerKey);
}

/// Why a body of this kind cannot have this shape and mass; empty when it can.
std::string KindProblem(BodyKind kind, const BodyShape& shape, float mass) {
    // The shape rule comes before the mass rule, so a mesh asked to be simulated is refused for
    // its shape whatever its mass. Mass is not looked at for kinds other than Simulated.
    if (shape.IsConcave() && kind != BodyKind::Static) return "a triangle mesh can only be static";
    if (kind == BodyKind::Simulated && !IsPositive(mass)) {
        return "a simulated body needs a positive finite mass, got " + Text(mass);
    }
    return {};
}

std::string DescProblem(const BodyDesc& desc, const BodyShape& shape) {
    if (!IsUsable(desc.pose)) return Text(desc.pose) + " is not finite";
    if (!LayerMask::IsLayer(desc.layer)) return "layer " + std::to_string(desc.layer) + " is outside 0-31";
    return KindProblem(desc.kind, shape, desc.mass);
}

std::string MeshProblem(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
    // Empty needs its own test, since 0 is a multiple of 3. Past this point there is at least one
    // index, which the dereference of `max_element` below relies on.
    if (indices.empty() || indices.size() % 3 != 0) {
        return std::to_string(indices.size()) + " indices do not make whole triangles";
    }
    const auto bad = std::find_if(vertices.begin(), vertices.end(), [](glm::vec3 v) { return !IsFinite(v); });
    if (bad != vertices.end()) return "vertex " + std::to_string(bad - vertices.begin()) + " is not finite";
    const std::uint32_t highest = *std::max_element(indices.begin(), indices.end());
    // Checking the highest index covers them all. It also refuses an empty vertex list, because
    // even index 0 is not below 0.
    if (highest >= vertices.size()) {
        return "index " + std::to_string(highest) + " is past the " + std::to_string(vertices.size()) +
               " vertices";
    }
    return {};
}

// NaN fails both comparisons and so is no limit; 0 and 180 themselves are allowed.
bool IsLimit(float degrees) {
    return degrees >= 0.0f && degrees <= 180.0f;
}

// A disabled body passes, as it is still in the table; the joint then waits until the body is back
// in the world.
std::string JointBodyProblem(const BodyTable& bodies, BodyId id, std::string_view which) {
    const PhysicsBody* body = bodies.Find(id);
    if (body == nullptr) return std::string(which) + " is not in the world";
    if (body->Kind() == BodyKind::Trigger)
        return std::string(which) + " of " + Owner(body->OwnerKey()) + " is a trigger";
    return {};
}

// Both ids are looked up before they are compared, so two unset ids are reported as a missing body
// and not as a body joined to itself.
std::string JointProblem(const JointDesc& desc, const BodyTable& bodies) {
    for (const auto& [id, which] :
         {std::pair{desc.body, "the body"}, std::pair{desc.connectedBody, "the connected body"}}) {
        if (std::string problem = JointBodyProblem(bodies, id, which); !problem.empty()) return problem;
    }
    if (desc.body == desc.connectedBody) return "a body cannot be joined to itself";
    if (!IsUsable(desc.frame) || !IsUsable(desc.connectedFrame)) {
        return "frames " + Text(desc.frame) + " and " + Text(desc.connectedFrame) + " must be finite";
    }
    if (!IsLimit(desc.swingLimit) || !IsLimit(desc.twistLimit)) {
        return "limits of " + Text(desc.swingLimit) + " and " + Text(desc.twistLimit) +
               " degrees must lie within 0-180";
    }
    return {};
}

// Returns the unset id so that a Create method can log and give up in one statement.
BodyId Refuse(const BodyDesc& desc, std::string_view what, const std::string& problem) {
    Log::Error("physics: " + std::string(what) + " of " + Owner(desc.ownerKey) + " not created: " + problem);
    return {};
}

}  // namespace

// `joints_` is built on the Bullet world, so `bullet_` must stay declared before it in the class.
PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>()), joints_(bullet_->World()) {}

// Members are destroyed in reverse order, the bodies before `bullet_`, so Bullet has to let go of
// the enabled bodies while both still exist.
PhysicsWorld::~PhysicsWorld() {
    bodies_.ForEach([this](BodyId, PhysicsBody& body) {
        if (body.Enabled()) bullet_->Remove(body);
    });
}

BodyId PhysicsWorld::CreateBox(const BodyDesc& desc, glm::vec3 halfExtents) {
    // Sizes are checked before the shape is built, here and in the other Create methods, so no
    // BodyShape is made from a bad size or mesh.
    if (!IsPositive(halfExtents)) {
        return Refuse(desc, "box", "half extents " + Text(halfExtents) + " must be positive and finite");
    }
    return Add(desc, "box", BodyShape::Box(halfExtents));
}

BodyId PhysicsWorld::CreateSphere(const BodyDesc& desc, float radius) {
    if (!IsPositive(radius))
        return Refuse(desc, "sphere", "radius " + Text(radius) + " must be positive and finite");
    return Add(desc, "sphere", BodyShape::Sphere(radius));
}

BodyId PhysicsWorld::CreateCapsule(const BodyDesc& desc, float radius, float height) {
    if (!IsPositive(radius) || !IsPositive(height)) {
        return Refuse(
            desc, "capsule",
            "radius " + Text(radius) + " and height " + Text(height) + " must be positive and finite");
    }
    return Add(desc, "capsule", BodyShape::Capsule(radius, height));
}

BodyId PhysicsWorld::CreateMesh(const BodyDesc& desc, std::span<const glm::vec3> vertices,
                                std::span<const std::uint32_t> indices) {
    if (const std::string problem = MeshProblem(vertices, indices); !problem.empty()) {
        return Refuse(desc, "mesh", problem);
    }
    return Add(desc, "mesh", BodyShape::Mesh(vertices, indices));
}

BodyId PhysicsWorld::Add(const BodyDesc& desc, std::string_view what, std::unique_ptr<BodyShape> shape) {
    // The shape already exists here because the kind check asks whether it is concave. On refusal
    // it is freed along with the parameter.
    if (const std::string problem = DescProblem(desc, *shape); !problem.empty())
        return Refuse(desc, what, problem);
    auto body = std::make_unique<PhysicsBody>(std::move(shape), desc);
    // Taken before the pointer is moved into the table; the body itself stays where it is on the
    // heap, so the reference remains good.
    PhysicsBody& added = *body;
    const BodyId id = bodies_.Insert(std::move(body));
    bullet_->Add(added);
    return id;
}

void PhysicsWorld::Remove(BodyId id) {
    PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr) return;
    // The order matters: joints refer to the body, and Bullet points at it, so both let go before
    // Erase. `body` must not be used after that.
    joints_.Release(id);
    if (body->Enabled()) bullet_->Remove(*body);
    bodies_.Erase(id);
}

bool PhysicsWorld::Contains(BodyId id) const {
    return bodies_.Find(id) != nullptr;
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr) return;
    if (!IsUsable(pose)) {
        Log::Warning("physics: pose of " + Owner(body->OwnerKey()) + " not changed: " + Text(pose) +
                     " is not finite");
        return;
    }
    body->SetPose(pose);
    // A disabled body has nothing in Bullet to refresh; its pose is stored and SetEnabled adds the
    // body later.
    if (body->Enabled()) bullet_->Refresh(*body);
}

std::optional<Pose> PhysicsWorld::GetPose(BodyId id) const {
    const PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr) return std::nullopt;
    return body->GetPose();
}

void PhysicsWorld::SetKind(BodyId id, BodyKind kind) {
    PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr || body->Kind() == kind) return;
    // Uses the mass given at creation. A static body may be created with mass 0, since its mass is
    // not checked then, but turning it Simulated is refused here.
    if (const std::string problem = KindProblem(kind, body->Shape(), body->Mass()); !problem.empty()) {
        Log::Error("physics: kind of " + Owner(body->OwnerKey()) + " not changed: " + problem);
        return;
    }
    Reinsert(id, *body, [&] { body->SetKind(kind); });
}

std::optional<BodyKind> PhysicsWorld::GetKind(BodyId id) const {
    const PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr) return std::nullopt;
    return body->Kind();
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr || body->Enabled() == enabled) return;
    if (enabled) {
        bullet_->Add(*body);
    } else {
        // Joints go before the body they hold. Enabling needs no counterpart, because Step
        // connects joints again.
        joints_.Release(id);
        bullet_->Remove(*body);
    }
    // This flag must agree with whether the body is in the Bullet world: Remove, SetPose, Reinsert
    // and the destructor decide by it whether to touch Bullet.
    body->SetEnabled(enabled);
}

bool PhysicsWorld::IsEnabled(BodyId id) const {
    const PhysicsBody* body = bodies_.Find(id);
    return body != nullptr && body->Enabled();
}

void PhysicsWorld::AddVelocity(BodyId id, glm::vec3 change) {
    PhysicsBody* body = bodies_.Find(id);
    // The kind is checked first, so a bad velocity for a body that is not simulated is ignored
    // without a warning.
    if (body == nullptr || body->Kind() != BodyKind::Simulated) return;
    if (!IsFinite(change)) {
        Log::Warning("physics: velocity of " + Owner(body->OwnerKey()) + " not changed: " + Text(change) +
                     " is not finite");
        return;
    }
    body->AddVelocity(ToBullet(change));
}

void PhysicsWorld::SetGravity(BodyId id, bool useGravity) {
    PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr || body->UsesGravity() == useGravity) return;
    Reinsert(id, *body, [&] { body->SetGravity(useGravity); });
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    PhysicsBody* body = bodies_.Find(id);
    if (body == nullptr || body->Layer() == layer) return;
    if (!LayerMask::IsLayer(layer)) {
        Log::Error("physics: layer of " + Owner(body->OwnerKey()) + " not changed: layer " +
                   std::to_string(layer) + " is outside 0-31");
        return;
    }
    Reinsert(id, *body, [&] { body->SetLayer(layer); });
}

// `change` runs while the body is out of Bullet and must not alter its enabled flag, or the
// removal and the adding would no longer match. Callers return early when the value stays the
// same, which spares the body its joints and velocity.
void PhysicsWorld::Reinsert(BodyId id, PhysicsBody& body, const std::function<void()>& change) {
    joints_.Release(id);
    if (body.Enabled()) bullet_->Remove(body);
    change();
    if (body.Enabled()) bullet_->Add(body);
}

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    if (const std::string problem = JointProblem(desc, bodies_); !problem.empty()) {
        Log::Error("physics: joint not created: " + problem);
        return {};
    }
    // This hands over the description; Step does the connecting.
    return joints_.Add(desc);
}

void PhysicsWorld::RemoveJoint(JointId id) {
    joints_.Remove(id);
}

bool PhysicsWorld::IsJointActive(JointId id) const {
    return joints_.IsConnected(id);
}

std::optional<BodyHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             std::uint32_t layerMask) const {
    std::optional<RayQuery> query = Aim(origin, direction, maxDistance, layerMask);
    if (!query) return std::nullopt;
    // Uses the scratch stack of lane 0, which the batch below uses too, so this must not run
    // alongside a batch or another single ray, const though it is.
    query->Run(bullet_->Broadphase(), bullet_->RayStack(0));
    return HitOf(*query);
}

void PhysicsWorld::Raycast(std::span<const RaycastCommand> rays, std::span<std::optional<BodyHit>> hits,
                           WorkerPool& workers) const {
    // Aiming happens on the calling thread, so warnings are logged there and the workers do
    // nothing but walk. A bad ray keeps an empty slot, so that index i still means `rays[i]`.
    std::vector<std::optional<RayQuery>> queries;
    queries.reserve(rays.size());
    for (const RaycastCommand& ray : rays)
        queries.push_back(Aim(ray.origin, ray.direction, ray.maxDistance, ray.layerMask));
    const int count = static_cast<int>(queries.size());
    // Rounds up: 20 rays make (20 + 7) / 8 = 3 parts, covering rays 0-7, 8-15 and 16-19. No rays
    // make no parts.
    const int parts = (count + kRaysPerPart - 1) / kRaysPerPart;
    // Every lane's stack is made before the walks start on other threads.
    bullet_->RayStack(static_cast<std::size_t>(workers.lanes() - 1));
    workers.Run(parts, [&](int part, int lane) {
        RayQuery::Stack& stack = bullet_->RayStack(static_cast<std::size_t>(lane));
        // Cuts the last part short. Parts cover separate ranges, so no two of them write to the
        // same query.
        const int end = std::min(count, (part + 1) * kRaysPerPart);
        for (int i = part * kRaysPerPart; i < end; ++i) {
            if (queries[i]) queries[i]->Run(bullet_->Broadphase(), stack);
        }
    });
    // Hits are read after every walk is done, back on the calling thread. The second bound keeps a
    // shorter `hits` from being overrun.
    for (std::size_t i = 0; i < queries.size() && i < hits.size(); ++i)
        hits[i] = queries[i] ? HitOf(*queries[i]) : std::nullopt;
}

std::optional<RayQuery> PhysicsWorld::Aim(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                          std::uint32_t layerMask) const {
    const float size = glm::length(direction);
    // One test of the length refuses a zero, NaN or infinite direction. An infinite `maxDistance`
    // passes, and is cut down below.
    if (!IsFinite(origin) || !IsPositive(size) || std::isnan(maxDistance) || maxDistance < 0.0f) {
        Log::Warning(
            "physics: ray from " + Text(origin) + " along " + Text(direction) + " over " + Text(maxDistance) +
            " skipped: needs a finite origin, a finite non-zero direction and a length of 0 or more");
        return std::nullopt;
    }
    // With a unit direction, distances along the ray are world units: direction (0, 0, 2) over 10
    // reaches 10 units, not 20.
    const glm::vec3 unit = direction / size;
    const btVector3 from = ToBullet(origin);
    // Bullet's tree walk needs a finite ray: an infinite one becomes one that just leaves the world.
    const float length = std::min(maxDistance, bullet_->ReachFrom(from));
    // No warning, as such a ray is valid: a hit must be nearer than the length, so a length of 0
    // can meet nothing.
    if (length <= 0.0f) return std::nullopt;
    return RayQuery(from, ToBullet(unit), length, layerMask);
}

std::optional<BodyHit> PhysicsWorld::HitOf(const RayQuery& query) const {
    if (query.HitObject() == nullptr) return std::nullopt;
    // The object's user index is its slot in the body table. Find is not checked for null below,
    // which holds as long as no body is removed between the walk and this call.
    const BodyId body = bodies_.IdAt(static_cast<std::uint32_t>(query.HitObject()->getUserIndex()));
    const glm::vec3 origin = ToGlm(query.Origin());
    const glm::vec3 direction = ToGlm(query.Direction());
    const float distance = query.HitDistance();
    return BodyHit{origin + direction * distance, ToGlm(query.HitNormal()), distance, body,
                   bodies_.Find(body)->OwnerKey()};
}

std::span<const TriggerEvent> PhysicsWorld::Step(float seconds) {
    // Written as a negated comparison so that NaN is caught too.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Warning("physics: step of " + Text(seconds) +
                     " s not simulated: needs a finite time of 0 or more");
        // A bad time still goes through the step as 0 seconds, so joints are connected and trigger
        // changes, such as the exit of a removed body, are reported.
        seconds = 0.0f;
    }
    // Joints come first so that this step already holds them; triggers come last so that they see
    // where the bodies ended up.
    joints_.Connect(bodies_);
    bullet_->Step(seconds);
    return triggers_.Update(bullet_->World(), bodies_);
}

}  // namespace platform
