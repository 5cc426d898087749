#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class dtNavMeshQuery;

#include "platform/nav/AgentId.h"
#include "platform/nav/AgentParams.h"
#include "platform/nav/NavMesh.h"

namespace platform {

struct NavAgent;
class WorkerPool;

/// Agents walking on one navigation mesh, steering around each other (DetourCrowd) and along their paths.
/// Every call takes any id: a stale or none id is ignored and reads as an idle agent at the origin.
/// Main thread only.
class NavCrowd {
public:
    static constexpr int kDefaultMaxAgents = 128;

    /// Agents walk on `mesh`, which the crowd keeps alive. Without a mesh (a failed build) agents are
    /// still accepted and stand still.
    explicit NavCrowd(std::shared_ptr<NavMesh> mesh, int maxAgents = kDefaultMaxAgents);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// Places the agent on the closest mesh point. Off the mesh, or with the crowd full, the agent is
    /// logged and stands still. A point or parameters that are not usable are logged and give the none id.
    AgentId AddAgent(glm::vec3 position, const AgentParams& params);
    void Remove(AgentId id);
    bool Contains(AgentId id) const { return Find(id) != nullptr; }
    int AgentCount() const;

    /// Sends the agent to the mesh point closest to `target`. The path is planned by a later Update
    /// (PathPending until then); asking again for the same point keeps the current path. A point off the
    /// mesh is logged and refused, and the agent keeps its course.
    bool SetDestination(AgentId id, glm::vec3 target);
    /// Brakes to a halt and holds; the destination stays for Resume.
    void Stop(AgentId id);
    void Resume(AgentId id);
    /// Setters refuse (and log) values that are not finite or are below 0.
    void SetSpeed(AgentId id, float speed);
    void SetAcceleration(AgentId id, float acceleration);
    void SetStoppingDistance(AgentId id, float distance);
    void SetAutoBraking(AgentId id, bool enabled);
    /// Puts the agent at once on the mesh point closest to `position`, at rest; a current order is planned
    /// again from there. Off the mesh it is logged and refused, and the agent stays where it was.
    bool Warp(AgentId id, glm::vec3 position);

    /// Plans waiting paths (a bounded number per call, oldest order first), then steers and moves every
    /// agent by `dt` seconds. A `dt` that is not positive moves nothing. The agents' steps along their
    /// paths are shared out over `workers` when given: each agent's step reads only the mesh and its own
    /// path, so the result is the same.
    void Update(float dt, WorkerPool* workers = nullptr);

    glm::vec3 Position(AgentId id) const;
    glm::vec3 Velocity(AgentId id) const;
    /// The velocity the agent aims for, avoidance of the other agents included.
    glm::vec3 DesiredVelocity(AgentId id) const;
    /// The snapped point of the last accepted order; the agent's starting point before any.
    glm::vec3 Destination(AgentId id) const;
    /// Along the path; the straight-line distance while the path is pending; 0 once arrived or when idle.
    float RemainingDistance(AgentId id) const;
    bool PathPending(AgentId id) const;
    /// Whether the agent is following a path: false once it has arrived.
    bool HasPath(AgentId id) const;
    bool IsStopped(AgentId id) const;
    bool IsOnNavMesh(AgentId id) const;
    AgentParams Params(AgentId id) const;

private:
    struct Detour;
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<NavAgent> agent;
    };

    NavAgent* Find(AgentId id);
    const NavAgent* Find(AgentId id) const;
    AgentId AllocateSlot();
    bool JoinCrowd(NavAgent& agent, glm::vec3 onMesh);
    void LeaveCrowd(NavAgent& agent);
    void Refuse(NavAgent& agent, const std::string& reason);
    void SetParams(AgentId id, const char* what, float value, float AgentParams::*field);
    void PlanWaitingPaths();
    void Plan(NavAgent& agent);
    void Steer(NavAgent& agent, float dt);
    void AdvanceAll(WorkerPool* workers);
    void Advance(NavAgent& agent, dtNavMeshQuery& query);
    void Arrive(NavAgent& agent);

    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<Detour> detour_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::deque<AgentId> planQueue_;
    /// The agents on the mesh in this Update, kept so a frame allocates nothing.
    std::vector<NavAgent*> onMesh_;
};

}  // namespace platform
