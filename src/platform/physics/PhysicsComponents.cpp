/*
 * Fills the component registry, pairing physics component types with text names. The names are
 * written out by hand, so renaming a class does not change what scenes refer to, while changing a
 * string does.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<CharacterJoint>("CharacterJoint");
}

}  // namespace platform
