#pragma once

#include <memory>
#include <vector>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuildInput.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/object/Engine.h"
#include "platform/object/Ref.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

class NavMeshAgent;

/// The engine service behind NavMeshAgent: the navigation mesh of the loaded scenes and one crowd on it.
/// The mesh is built from the colliders (see NavMeshArea) once per scene load, when first needed: at the
/// first physics phase with agents, or when an agent is first asked something. In each physics phase,
/// before the colliders follow their transforms, it steps the crowd and moves the agents' objects. A level
/// that cannot be built is logged and its agents stand still.
class NavigationSystem {
public:
    using Needs = ServiceList<PhysicsSystem>;

    explicit NavigationSystem(Engine& engine);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    /// Builds the mesh unless it was built since the latest scene load; tens of milliseconds for a large
    /// level. Agents waiting for it join the crowd.
    void EnsureMesh();
    /// Null before the first build and for a level that could not be built.
    NavMesh* mesh() const { return mesh_.get(); }
    /// What the loaded scenes give the build now, as it would read them.
    static NavMeshBuildInput CollectLevel();

private:
    friend class NavMeshAgent;

    /// From the agent's OnEnable to its OnDisable.
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool IsBuiltForCurrentScene() const;
    void Build();
    void StepAgents();

    Engine& engine_;
    PhysicsSystem& physics_;
    int preStep_;
    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    /// The scene the mesh was built for; none yet.
    int builtScene_ = -1;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace platform
