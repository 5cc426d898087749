/*
 * Sets up an engine for navigation tests and builds levels out of ordinary game objects. The
 * constructor registers the component types and starts navigation, so the builders can be used
 * right away.
 */
#include "NavigationFixture.h"

#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavigationComponents.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"

namespace nav_test {

using namespace platform;

NavigationFixture::NavigationFixture() {
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    engine().Start<NavigationSystem>();
}

GameObject* NavigationFixture::Ground(float size) {
    // A slab 1 m thick centred at -0.5 has its top exactly at y 0.
    GameObject* ground = Block({0.0f, -0.5f, 0.0f}, {size, 1.0f, size});
    ground->SetName("Ground");
    ground->AddComponent<NavMeshArea>();
    return ground;
}

GameObject* NavigationFixture::Block(glm::vec3 center, glm::vec3 size) {
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition(center);
    block->AddComponent<BoxCollider>()->size = size;
    return block;
}

NavMeshAgent* NavigationFixture::Agent(const std::string& name, glm::vec3 position) {
    GameObject* object = GameObject::Create(name);
    // Placed before the agent is added, so that it joins at this position and not at the origin.
    object->transform().SetPosition(position);
    return object->AddComponent<NavMeshAgent>();
}

double NavigationFixture::WalkUntilArrived(NavMeshAgent& agent, double seconds) {
    for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
        Step();
        // Checked after the step, because a new destination is still pending before it.
        if (!agent.pathPending() && !agent.hasPath()) return frame * kFrame;
    }
    return -1.0;
}

}  // namespace nav_test
