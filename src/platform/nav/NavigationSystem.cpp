/*
 * Turns the scene's colliders into a navigation mesh and walks one crowd of agents on it. The
 * physics pre-step drives the work: it drops agents that are gone, builds mesh and crowd if the
 * scene has changed, then lets agents hand in their changes, updates the crowd and lets the agents
 * follow the result. Agents may register before there is a crowd; they wait in the list until a
 * build joins them. A rebuild replaces the crowd, so every agent leaves the old one first.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/work/WorkerPool.h"

namespace platform {
namespace {

NavigationArea AreaOf(const Collider& collider) {
    // An agent's own colliders (a hit box, its body's parts) move with it: baked into the mesh they
    // would leave a hole where it stood and throw it off its spawn point when it joins.
    if (collider.gameObject()->GetComponentInParent<NavMeshAgent>() != nullptr) return NavigationArea::None;
    // A mark outranks the defaults below, so a box with a Rigidbody or a mesh collider can still
    // be given any area.
    if (const auto* marked = collider.GetComponent<NavMeshArea>()) return marked->area;
    const bool staticBox =
        dynamic_cast<const BoxCollider*>(&collider) != nullptr && collider.attachedRigidbody() == nullptr;
    return staticBox ? NavigationArea::NotWalkable : NavigationArea::None;
}

void AddGround(const Collider& collider, NavMeshBuildInput& input) {
    if (collider.AppendWorldTriangles(input.vertices, input.indices)) return;
    Log::Warning("Navigation: the collider of '" + collider.gameObject()->name() +
                 "' cannot be walkable ground (only box and mesh colliders can); it is left out");
}

void AddObstacle(const Collider& collider, NavMeshBuildInput& input) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (box == nullptr) {
        Log::Warning("Navigation: the collider of '" + collider.gameObject()->name() +
                     "' cannot stand in the way of agents (only box colliders can); it is left out");
        return;
    }
    const Pose pose = box->WorldPose();
    input.obstacles.push_back({pose.position, box->WorldHalfExtents(), pose.rotation});
}

}  // namespace

NavigationSystem::NavigationSystem(Engine& engine)
    : engine_(engine),
      physics_(engine.Service<PhysicsSystem>()),
      preStep_(physics_.AddPreStep([this] { StepAgents(); })) {}

NavigationSystem::~NavigationSystem() {
    // The callback captures `this`, so it must not outlive the system.
    physics_.RemovePreStep(preStep_);
}

void NavigationSystem::EnsureMesh() {
    if (!IsBuiltForCurrentScene()) Build();
}

NavMeshBuildInput NavigationSystem::CollectLevel() {
    NavMeshBuildInput input;
    for (const Collider* collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger) continue;
        switch (AreaOf(*collider)) {
            case NavigationArea::Walkable:
                AddGround(*collider, input);
                break;
            case NavigationArea::NotWalkable:
                AddObstacle(*collider, input);
                break;
            case NavigationArea::None:
                break;
        }
    }
    return input;
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    agents_.emplace_back(&agent);
    if (IsBuiltForCurrentScene()) agent.Join(*crowd_, mesh_ != nullptr);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    agent.Leave();
    // Takes the chance to drop refs whose agent no longer exists.
    std::erase_if(agents_, [&agent](const Ref<NavMeshAgent>& ref) { return !ref || ref == &agent; });
}

bool NavigationSystem::IsBuiltForCurrentScene() const {
    // Tests the crowd, not the mesh: a failed build leaves no mesh but still makes a crowd, so a
    // level that cannot be built is tried once per scene and not again at every step.
    return crowd_ != nullptr && builtScene_ == engine_.activeScene();
}

void NavigationSystem::Build() {
    // Must come before `crowd_` is replaced below, since that destroys the crowd the agents
    // joined.
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) agent->Leave();
    }
    builtScene_ = engine_.activeScene();
    const NavMeshBuildInput input = CollectLevel();
    if (input.indices.empty()) {
        Log::Warning("Navigation: scene '" + engine_.activeSceneName() +
                     "' has no walkable ground (a box or mesh collider whose object has a NavMeshArea of "
                     "Walkable), so its agents stand still");
        // Without this the new crowd would walk on the previous scene's mesh.
        mesh_.reset();
    } else {
        mesh_ = NavMesh::Build(input, DefaultNavMeshSettings());
    }
    crowd_ = std::make_unique<NavCrowd>(mesh_);
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) agent->Join(*crowd_, mesh_ != nullptr);
    }
}

void NavigationSystem::StepAgents() {
    // Lets the loops below dereference each ref unchecked. With no agents left, the step returns
    // before it could cost a build.
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& ref) { return !ref; });
    if (agents_.empty()) return;
    EnsureMesh();
    const float deltaTime = engine_.clock().deltaTime;
    // Every agent hands in its changes before the crowd moves, so one update sees them all,
    // whatever the order of the list.
    for (const Ref<NavMeshAgent>& agent : agents_) agent->BeforeStep();
    crowd_->Update(deltaTime, &engine_.Slot<WorkerPool>());
    for (const Ref<NavMeshAgent>& agent : agents_) agent->AfterStep(deltaTime);
}

}  // namespace platform
