#include "platform/physics/RayQuery.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {
namespace {

/// Where a ray enters a shape, in the shape's frame.
struct Entry {
    // Measured along a unit direction, which the change of frame only rotates, so it is the world
    // distance too.
    btScalar distance;
    btVector3 normal;
};

/// The stretch of the ray inside an axis-aligned box, and the axis of the face it enters by.
struct Slabs {
    // Starts as the whole line; each axis can only narrow it.
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar exit = BT_LARGE_FLOAT;
    int axis = 0;

    bool Meets() const { return enter <= exit; }
};

// Intersects the stretches the ray spends between each pair of opposite planes. From x = -5 along
// +x, a box spanning -1 to 1 gives near 4 and far 6. Distances may be negative for a box around or
// behind the origin, so callers check the sign themselves.
Slabs CrossSlabs(const btVector3& origin, const btVector3& direction, const btVector3& low,
                 const btVector3& high) {
    Slabs slabs;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes never crosses them, and dividing by zero could give NaN.
        // If it runs outside them, exit drops to the lowest value; a unit direction has another
        // axis that raises enter above that, so Meets fails.
        if (direction[i] == 0.0f) {
            if (origin[i] < low[i] || origin[i] > high[i]) slabs.exit = -BT_LARGE_FLOAT;
            continue;
        }
        btScalar near = (low[i] - origin[i]) / direction[i];
        btScalar far = (high[i] - origin[i]) / direction[i];
        if (near > far) std::swap(near, far);
        // The box is entered only once the last of the three slabs is, so the largest near wins
        // and names the face. On an exact tie, as at an edge, the lower axis is kept.
        if (near > slabs.enter) {
            slabs.enter = near;
            slabs.axis = i;
        }
        slabs.exit = std::min(slabs.exit, far);
    }
    return slabs;
}

std::optional<Entry> EnterBox(const btVector3& origin, const btVector3& direction,
                              const btVector3& halfExtents) {
    const Slabs slabs = CrossSlabs(origin, direction, -halfExtents, halfExtents);
    // A negative enter means the origin is inside the box or already past it. Zero, a ray going in
    // from the surface, is still a hit.
    if (!slabs.Meets() || slabs.enter < 0.0f) return std::nullopt;
    btVector3 normal(0.0f, 0.0f, 0.0f);
    // The normal opposes the ray: moving along +x it enters by the low face, whose normal is (-1,
    // 0, 0).
    normal[slabs.axis] = direction[slabs.axis] > 0.0f ? -1.0f : 1.0f;
    return Entry{slabs.enter, normal};
}

/// A ray starting on the surface and leaving is not a hit: a bounced ray starts on the wall it left.
std::optional<Entry> EnterSphere(const btVector3& origin, const btVector3& direction, const btVector3& center,
                                 btScalar radius) {
    const btVector3 offset = origin - center;
    const btScalar along = offset.dot(direction);
    const btScalar outside = offset.length2() - radius * radius;
    // Inside the sphere, or not approaching its centre.
    if (outside < 0.0f || along >= 0.0f) return std::nullopt;
    // Smaller root of t² + 2·along·t + outside = 0, which relies on a unit direction. Five units
    // from the centre of a sphere of radius 1 and heading straight at it, along is -5, outside 24
    // and the discriminant 1, so the distance is 4.
    const btScalar discriminant = along * along - outside;
    if (discriminant < 0.0f) return std::nullopt;
    const btScalar distance = -along - std::sqrt(discriminant);
    return Entry{distance, (offset + direction * distance) / radius};
}

/// The side of a Y-axis cylinder; its ends are covered by the capsule's spheres.
std::optional<Entry> EnterCylinderSide(const btVector3& origin, const btVector3& direction, btScalar radius,
                                       btScalar halfHeight) {
    const btScalar a = direction.x() * direction.x() + direction.z() * direction.z();
    const btScalar b = origin.x() * direction.x() + origin.z() * direction.z();
    const btScalar c = origin.x() * origin.x() + origin.z() * origin.z() - radius * radius;
    // Rays almost parallel to the axis would divide by nearly zero; they can only enter through
    // the end spheres.
    if (a < 1e-12f || c < 0.0f || b >= 0.0f) return std::nullopt;
    const btScalar discriminant = b * b - a * c;
    if (discriminant < 0.0f) return std::nullopt;
    const btScalar distance = (-b - std::sqrt(discriminant)) / a;
    const btVector3 point = origin + direction * distance;
    // The quadratic describes an endless cylinder, so a point past either end is left to the
    // spheres.
    if (std::abs(point.y()) > halfHeight) return std::nullopt;
    return Entry{distance, btVector3(point.x(), 0.0f, point.z()) / radius};
}

// A missing entry loses to a present one, and a tie keeps the first argument.
std::optional<Entry> Nearer(std::optional<Entry> a, std::optional<Entry> b) {
    if (!a) return b;
    if (!b) return a;
    return a->distance <= b->distance ? a : b;
}

/// From outside, the capsule is entered where the first of its cylinder side and end spheres is.
std::optional<Entry> EnterCapsule(const btVector3& origin, const btVector3& direction, btScalar radius,
                                  btScalar halfHeight) {
    // Nearest point of the capsule's inner segment, used to reject origins inside the solid.
    // Without this, a ray from the centre along +y, with radius 1 and half height 3, would hit the
    // underside of the top sphere at distance 2, within the capsule.
    const btVector3 axisPoint(0.0f, std::clamp(origin.y(), -halfHeight, halfHeight), 0.0f);
    if (origin.distance2(axisPoint) < radius * radius) return std::nullopt;
    const btVector3 top(0.0f, halfHeight, 0.0f);
    return Nearer(
        EnterCylinderSide(origin, direction, radius, halfHeight),
        Nearer(EnterSphere(origin, direction, top, radius), EnterSphere(origin, direction, -top, radius)));
}

// Must name the same types as the switch in EnterPrimitive: a type listed only here would never be
// hit, and one listed only there would never be reached.
bool IsPrimitive(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

std::optional<Entry> EnterPrimitive(const btCollisionShape& shape, const btVector3& origin,
                                    const btVector3& direction) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet keeps a box's extents reduced by the collision margin; this adds the margin
            // back to get the full size.
            return EnterBox(origin, direction,
                            static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        case SPHERE_SHAPE_PROXYTYPE:
            return EnterSphere(origin, direction, btVector3(0.0f, 0.0f, 0.0f),
                               static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return EnterCapsule(origin, direction, capsule.getRadius(), capsule.getHalfHeight());
        }
        default:
            return std::nullopt;
    }
}

// By value, so the compiler makes single min and max instructions of them rather than branches.
btScalar Less(btScalar a, btScalar b) {
    return b < a ? b : a;
}
btScalar Greater(btScalar a, btScalar b) {
    return a < b ? b : a;
}

// A tree node test multiplies by the inverse direction where the leaf test divides by the direction:
// the two differ by rounding, about 1e-7 of the distance. Taking the node bounds this much wider,
// relative to the ray's length, keeps every node the exact test would accept.
constexpr btScalar kNodeSlack = 1e-5f;

}  // namespace

RayQuery::RayQuery(const btVector3& origin, const btVector3& direction, btScalar length,
                   std::uint32_t layerMask)
    : origin_(origin),
      direction_(direction),
      slack_(kNodeSlack * (1.0f + length)),
      layerMask_(layerMask),
      closest_(length) {
    for (int i = 0; i < 3; ++i) inverse_[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
    towardLow_ = -origin - btVector3(slack_, slack_, slack_);
    towardHigh_ = -origin + btVector3(slack_, slack_, slack_);
}

void RayQuery::Run(const btDbvtBroadphase& broadphase, Stack& stack) {
    // The moving bodies' tree first, as Bullet's own walk does: it decides which of two equally near hits
    // is kept.
    for (const btDbvt& tree : broadphase.m_sets) Walk(tree.m_root, stack);
}

/// Nearest bounds first, and none beyond the closest hit so far: Bullet's own walk neither orders the
/// children nor shortens the ray as hits come in, and visits most of a level's tree for every ray.
void RayQuery::Walk(const btDbvtNode* root, Stack& stack) {
    btScalar enter = 0.0f;
    if (root == nullptr || !MayReach(*root, enter)) return;
    stack.clear();
    stack.push_back({root, enter});
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        if (next.enter >= closest_) continue;
        if (next.node->isleaf()) {
            Visit(*static_cast<const btBroadphaseProxy*>(next.node->data));
            continue;
        }
        const btDbvtNode* const* children = next.node->childs;
        btScalar enters[2];
        const bool reaches[2] = {MayReach(*children[0], enters[0]), MayReach(*children[1], enters[1])};
        // The nearer child on top.
        const int nearer = reaches[1] && (!reaches[0] || enters[1] < enters[0]) ? 1 : 0;
        const int farther = 1 - nearer;
        if (reaches[farther]) stack.push_back({children[farther], enters[farther]});
        if (reaches[nearer]) stack.push_back({children[nearer], enters[nearer]});
    }
}

bool RayQuery::MayReach(const btDbvtNode& node, btScalar& enter) const {
    const btVector3& low = node.volume.Mins();
    const btVector3& high = node.volume.Maxs();
    btScalar near = -slack_;
    btScalar far = closest_;
    for (int i = 0; i < 3; ++i) {
        const btScalar a = (low[i] + towardLow_[i]) * inverse_[i];
        const btScalar b = (high[i] + towardHigh_[i]) * inverse_[i];
        near = Greater(near, Less(a, b));
        far = Less(far, Greater(a, b));
    }
    enter = near;
    return near <= far;
}

void RayQuery::Visit(const btBroadphaseProxy& proxy) {
    auto& object = *static_cast<btCollisionObject*>(proxy.m_clientObject);
    const bool wanted = (static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & layerMask_) != 0;
    if (wanted && object.hasContactResponse() && ReachesBeforeClosest(proxy)) Test(object);
}

/// The body's own bounds, tested exactly as before the tree walk was ours.
bool RayQuery::ReachesBeforeClosest(const btBroadphaseProxy& proxy) const {
    const Slabs slabs = CrossSlabs(origin_, direction_, proxy.m_aabbMin, proxy.m_aabbMax);
    // An origin within the bounds has a negative enter and still counts; bounds wholly behind it
    // have a negative exit.
    return slabs.Meets() && slabs.exit >= 0.0f && slabs.enter < closest_;
}

void RayQuery::Test(btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!IsPrimitive(shape)) {
        TestWithBullet(object);
        return;
    }
    const btTransform& pose = object.getWorldTransform();
    const btMatrix3x3& basis = pose.getBasis();
    const std::optional<Entry> entry = EnterPrimitive(
        shape, pose.invXform(origin_), direction_ * basis);  // row vector: the inverse rotation
    if (entry && entry->distance < closest_) Keep(object, entry->distance, basis * entry->normal);
}

void RayQuery::TestWithBullet(btCollisionObject& object) {
    // Ending the ray at the closest hit so far means whatever Bullet finds is nearer, and makes
    // its fraction a share of closest_: 0.25 of 10 is 2.5.
    const btVector3 end = origin_ + direction_ * closest_;
    btCollisionWorld::ClosestRayResultCallback result(origin_, end);
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), origin_),
                                    btTransform(btMatrix3x3::getIdentity(), end), &object,
                                    object.getCollisionShape(), object.getWorldTransform(), result);
    if (result.hasHit())
        Keep(object, result.m_closestHitFraction * closest_, result.m_hitNormalWorld.normalized());
}

void RayQuery::Keep(const btCollisionObject& object, btScalar distance, const btVector3& normal) {
    closest_ = distance;
    hitObject_ = &object;
    hitNormal_ = normal;
}

}  // namespace platform
