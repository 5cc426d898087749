#pragma once

namespace platform {

class ComponentRegistry;

/// Registers the physics components ("BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
/// "Rigidbody") so that scenes and templates can use them.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace platform
