#pragma once

#include <glm/vec3.hpp>

#include "platform/nav/AgentId.h"
#include "platform/nav/AgentParams.h"
#include "platform/object/Component.h"

namespace platform {

class NavCrowd;
class NavigationSystem;

/// Walks its object over the navigation mesh as one agent of the crowd, steering round the others. The
/// settings below may be changed at any time and apply from the next physics step; moving the object by
/// hand puts the agent there too. While the component is disabled or its object inactive, the agent is out
/// of the crowd and its order is forgotten.
class NavMeshAgent final : public Behaviour {
public:
    /// Metres per second.
    float speed = 3.5f;
    /// Degrees per second at which `updateRotation` turns the object towards its movement.
    float angularSpeed = 120.0f;
    /// Metres per second squared; bounds every change of velocity, braking included.
    float acceleration = 8.0f;
    /// The agent counts as arrived this far along its path from the destination.
    float stoppingDistance = 0.0f;
    /// Slow down ahead of the destination and arrive at rest.
    bool autoBraking = true;
    /// Metres; read when the agent joins the crowd.
    float radius = 0.4f;
    float height = 2.0f;
    /// Whether the agent moves its object, and turns it towards the movement.
    bool updatePosition = true;
    bool updateRotation = true;
    /// Brakes to a halt and holds; false again resumes towards the destination.
    bool isStopped = false;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("angularSpeed", angularSpeed);
        v("acceleration", acceleration);
        v("stoppingDistance", stoppingDistance);
        v("autoBraking", autoBraking);
        v("radius", radius);
        v("height", height);
        v("updatePosition", updatePosition);
        v("updateRotation", updateRotation);
        v("isStopped", isStopped);
    }

    /// Heads for the mesh point closest to `target`; the path is planned during the next physics step
    /// (`pathPending` until then). A point off the mesh is logged and refused, and the agent keeps its
    /// course.
    bool SetDestination(glm::vec3 target);
    /// The mesh point of the latest accepted order; where the agent stood before any.
    glm::vec3 destination() const;
    /// Along the path; 0 once arrived and while idle.
    float remainingDistance() const;
    bool pathPending() const;
    /// Whether the agent is following a path: false once it has arrived.
    bool hasPath() const;
    /// The velocity the agent aims for, avoidance of the others included.
    glm::vec3 desiredVelocity() const;
    glm::vec3 velocity() const;
    bool isOnNavMesh() const;
    /// Puts the agent, and with `updatePosition` its object, on the mesh point closest to `position`, at
    /// rest.
    bool Warp(glm::vec3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    /// The crowd once the mesh is there and the agent has joined it; null otherwise.
    NavCrowd* Crowd() const;
    void Join(NavCrowd& crowd, bool meshBuilt);
    void Leave();
    /// Before the crowd steps: settings changed since, and a move of the object by hand.
    void BeforeStep();
    /// After the crowd stepped: the object follows the agent.
    void AfterStep(float deltaTime);
    void ApplySetting(const char* what, float wanted, float& applied, void (NavCrowd::*set)(AgentId, float));
    void TurnTowards(glm::vec3 movement, float deltaTime);

    NavigationSystem* system_ = nullptr;
    NavCrowd* crowd_ = nullptr;
    AgentId id_;
    AgentParams applied_;
    bool appliedStopped_ = false;
    /// Where the object was when the agent last moved it or saw it; a difference is a move by hand.
    glm::vec3 placed_{0.0f};
    bool refusalLogged_ = false;
};

}  // namespace platform
