#include "platform/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <recastnavigation/DetourCrowd.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavPolygonPath.h"
#include "platform/nav/RecastPtr.h"
#include "platform/object/IsFinite.h"
#include "platform/object/VectorText.h"
#include "platform/work/WorkerPool.h"

namespace platform {

namespace {

// The crowd's neighbour grid is sized for agents up to this radius; bigger ones only search wider.
constexpr float kCrowdAgentRadius = 1.0f;
// Paths planned per Update: a level start that sends every agent off at once spreads over a few frames.
constexpr int kPlansPerUpdate = 16;
// Groups of agents per worker lane whose path steps one worker takes at a time: a few each, so a lane that
// starts late still finds some.
constexpr int kPartsPerLane = 3;
// An order for a point this close to the current destination keeps the current path.
constexpr float kSameTarget = 0.01f;
// Distance to the stop point below which an agent counts as arrived.
constexpr float kArrivalTolerance = 0.005f;
// An agent that came this close to its stop point, in radii, and now moves away from it has arrived:
// steering round another agent it would only circle the point. An agent standing on the point keeps
// others two radii off.
constexpr float kPassingRadii = 2.5f;
// Detour's customary ranges, in agent radii: other agents and walls considered, corridor shortcuts.
constexpr float kCollisionQueryRadii = 12.0f;
constexpr float kLookAheadRadii = 30.0f;

bool NotNegative(float v) {
    return std::isfinite(v) && v >= 0.0f;
}

bool UsableParams(const AgentParams& p) {
    return NotNegative(p.radius) && p.radius > 0.0f && NotNegative(p.height) && p.height > 0.0f &&
           NotNegative(p.speed) && NotNegative(p.acceleration) && NotNegative(p.stoppingDistance);
}

// Zero initialisation also selects avoidance profile 0, the one SampleFewerVelocities tunes, so
// the two must stay in step. A radius of 0.4 m gives a query range of 4.8 m and a shortcut range
// of 12 m.
dtCrowdAgentParams CrowdParams(const AgentParams& p) {
    dtCrowdAgentParams params{};
    params.radius = p.radius;
    params.height = p.height;
    params.maxAcceleration = p.acceleration;
    params.maxSpeed = p.speed;
    params.collisionQueryRange = kCollisionQueryRadii * p.radius;
    params.pathOptimizationRange = kLookAheadRadii * p.radius;
    // Avoidance is switched on per step while others are near. No separation: it pushes agents metres
    // apart and off their stop points.
    params.updateFlags = 0;
    return params;
}

}  // namespace

struct NavCrowd::Detour {
    RecastPtr<dtCrowd, dtFreeCrowd> crowd{dtAllocCrowd()};
    RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};

    bool Init(NavMesh& mesh, int maxAgents) {
        if (!crowd || !query || !crowd->init(maxAgents, kCrowdAgentRadius, &mesh.DetourMesh())) return false;
        SampleFewerVelocities();
        return !dtStatusFailed(query->init(&mesh.DetourMesh(), NavPolygonPath::kSearchNodes));
    }
    // Avoidance is most of the crowd's cost: three refinements of 15 velocities instead of Detour's five
    // keep 100 agents within a frame budget with no visible loss in how they pass each other.
    void SampleFewerVelocities() {
        dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
        params.adaptiveDivs = 7;
        params.adaptiveRings = 2;
        params.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(0, &params);
    }
    // Avoidance picks among sampled velocities near, not at, the steered one: an agent with no other
    // agent near walks exactly as steered (walls are the path's business) and costs nothing to avoid.
    void AvoidOnlyWhenOthersNear(const NavAgent& agent) {
        const dtCrowdAgent& crowdAgent = Agent(agent);
        const unsigned char flags = crowdAgent.nneis > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
        if (crowdAgent.params.updateFlags == flags) return;
        dtCrowdAgentParams params = crowdAgent.params;
        params.updateFlags = flags;
        crowd->updateAgentParameters(agent.crowdIndex, &params);
    }
    const dtCrowdAgent& Agent(const NavAgent& agent) const { return *crowd->getAgent(agent.crowdIndex); }
    /// A query for each lane of workers stepping agents at once (a query keeps scratch state of its own);
    /// lane 0 is the crowd's own.
    dtNavMeshQuery& LaneQuery(std::size_t lane) { return lane == 0 ? *query : *laneQueries[lane - 1]; }
    bool MakeLaneQueries(std::size_t lanes) {
        while (laneQueries.size() + 1 < lanes) {
            RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> made{dtAllocNavMeshQuery()};
            if (!made ||
                dtStatusFailed(made->init(query->getAttachedNavMesh(), NavPolygonPath::kSearchNodes)))
                return false;
            laneQueries.push_back(std::move(made));
        }
        return true;
    }
    std::vector<RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery>> laneQueries;
};

NavCrowd::NavCrowd(std::shared_ptr<NavMesh> mesh, int maxAgents) : mesh_(std::move(mesh)) {
    if (!mesh_) {
        Log::Warning("Navigation crowd has no mesh: its agents stand still");
        return;
    }
    detour_ = std::make_unique<Detour>();
    // A limit of zero or less still makes room for one agent.
    if (!detour_->Init(*mesh_, std::max(1, maxAgents))) {
        Log::Error("Navigation crowd could not start Detour's crowd: its agents stand still");
        // A null detour_ marks a crowd that cannot move anyone: agents can still be added and
        // looked up, but none of them gets a crowdIndex.
        detour_.reset();
    }
}

// Defined here because the unique_ptr to Detour can only be destroyed where Detour is a complete
// type.
NavCrowd::~NavCrowd() = default;

// The agent is a heap object of its own, so the pointer outlives growth of slots_ and stays valid
// until Remove.
const NavAgent* NavCrowd::Find(AgentId id) const {
    if (id.IsNone() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.agent.get() : nullptr;
}

NavAgent* NavCrowd::Find(AgentId id) {
    // The cast only takes back the const that as_const added for sharing the lookup.
    return const_cast<NavAgent*>(std::as_const(*this).Find(id));
}

AgentId NavCrowd::AllocateSlot() {
    if (freeSlots_.empty()) {
        // A new slot goes through the free list too, so both cases end in the same code below. The
        // slot freed last is reused first.
        slots_.emplace_back();
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[index].agent = std::make_unique<NavAgent>();
    return {index, slots_[index].generation};
}

// Counts agents that stand off the mesh as well, since they hold a slot too.
int NavCrowd::AgentCount() const {
    return static_cast<int>(slots_.size() - freeSlots_.size());
}

// Bad input yields the none id. A point off the mesh or a full crowd still yields a valid id, for
// an agent that stands still and can be placed later with Warp.
AgentId NavCrowd::AddAgent(glm::vec3 position, const AgentParams& params) {
    if (!IsFinite(position)) {
        Log::Warning("Navigation agent refused: its position " + VectorText(position) +
                     " is not a finite point");
        return {};
    }
    if (!UsableParams(params)) {
        Log::Warning("Navigation agent at " + VectorText(position) +
                     " refused: radius and height must be positive, speed, acceleration and stopping "
                     "distance finite and not below 0");
        return {};
    }
    const AgentId id = AllocateSlot();
    NavAgent& agent = *slots_[id.index].agent;
    agent.params = params;
    agent.offMeshPosition = position;
    // Until the first order, Destination answers with the place where the agent was put.
    agent.target.position = position;
    if (!detour_) return id;
    const std::optional<NavPoint> snapped = SnapToMesh(*detour_->query, position);
    if (!snapped) {
        Log::Warning("Navigation agent at " + VectorText(position) +
                     " is off the navigation mesh: it stands still");
    } else if (JoinCrowd(agent, snapped->position)) {
        agent.target.position = snapped->position;
    }
    return id;
}

// The agent must not be in the crowd already: its crowdIndex is overwritten, and the old crowd
// slot could no longer be released.
bool NavCrowd::JoinCrowd(NavAgent& agent, glm::vec3 onMesh) {
    const dtCrowdAgentParams params = CrowdParams(agent.params);
    agent.crowdIndex = detour_->crowd->addAgent(glm::value_ptr(onMesh), &params);
    if (agent.crowdIndex >= 0) return true;
    // Detour's getAgentCount is the size of its agent pool, not the number in use, so the message
    // shows the limit.
    Log::Warning("Navigation crowd is full (" + std::to_string(detour_->crowd->getAgentCount()) +
                 " agents): the agent at " + VectorText(onMesh) + " stands still");
    agent.offMeshPosition = onMesh;
    return false;
}

void NavCrowd::LeaveCrowd(NavAgent& agent) {
    if (agent.crowdIndex < 0) return;
    // Read before the removal, so that Position keeps answering with the last place. The index is
    // dropped afterwards because Detour may give that crowd slot to another agent.
    agent.offMeshPosition = glm::make_vec3(detour_->Agent(agent).npos);
    detour_->crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
}

void NavCrowd::Remove(AgentId id) {
    NavAgent* agent = Find(id);
    if (!agent) return;
    LeaveCrowd(*agent);
    Slot& slot = slots_[id.index];
    slot.agent.reset();
    // The new generation makes ids already handed out stale, including one still waiting in
    // planQueue_. Wrapping goes to 1, not 0, because 0 marks the none id.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(id.index);
}

void NavCrowd::Refuse(NavAgent& agent, const std::string& reason) {
    if (agent.refusalLogged) return;
    agent.refusalLogged = true;
    Log::Warning(reason);
}

// True means the order was accepted, not that a route exists: planning happens in a later Update
// and can still fail.
bool NavCrowd::SetDestination(AgentId id, glm::vec3 target) {
    NavAgent* agent = Find(id);
    if (!agent) return false;
    if (!IsFinite(target)) {
        Refuse(*agent, "Navigation destination " + VectorText(target) + " is not a finite point: ignored");
        return false;
    }
    if (agent->crowdIndex < 0) return false;  // logged when it was placed off the mesh
    // A crowdIndex of 0 or more implies that detour_ exists, so it needs no check of its own here.
    const std::optional<NavPoint> snapped = SnapToMesh(*detour_->query, target);
    if (!snapped) {
        Refuse(*agent, "Navigation destination " + VectorText(target) +
                           " is off the navigation mesh: the agent keeps its course");
        return false;
    }
    agent->refusalLogged = false;
    const bool sameTarget =
        agent->hasDestination && glm::distance(snapped->position, agent->target.position) <= kSameTarget;
    // Within the reach that counted as arrival; pushed further away, the agent walks back.
    const bool stillThere = glm::distance(Position(id), agent->target.position) <=
                            agent->params.stoppingDistance + kPassingRadii * agent->params.radius;
    // With a radius of 0.4 m and no stopping distance, an idle agent within 1 m of its target
    // ignores the repeated order. Further away it is queued again, which also retries a plan that
    // failed.
    if (sameTarget && (agent->pending || agent->path.IsActive() || stillThere)) return true;
    agent->target = *snapped;
    agent->hasDestination = true;
    // A waiting agent keeps its place in the queue and only its target changes, so it has one
    // entry however often it is redirected. Any old path is followed until the new one is planned.
    if (!agent->pending) planQueue_.push_back(id);
    agent->pending = true;
    return true;
}

// The path is kept, so Resume carries on without planning. Meanwhile Steer asks for zero velocity,
// and the agent brakes within its acceleration. SetDestination and Warp leave the flag as it is.
void NavCrowd::Stop(AgentId id) {
    if (NavAgent* agent = Find(id)) agent->stopped = true;
}

void NavCrowd::Resume(AgentId id) {
    if (NavAgent* agent = Find(id)) agent->stopped = false;
}

void NavCrowd::SetParams(AgentId id, const char* what, float value, float AgentParams::*field) {
    NavAgent* agent = Find(id);
    if (!agent) return;
    if (!NotNegative(value)) {
        Log::Warning(std::string("Navigation agent ") + what + " " + std::to_string(value) +
                     " refused: it must be a finite number not below 0");
        return;
    }
    // Stored even while the agent is off the mesh, because JoinCrowd builds Detour's parameters
    // from these values later.
    agent->params.*field = value;
    if (agent->crowdIndex < 0) return;
    // The rebuilt parameters have avoidance switched off; the next Steer switches it on again if
    // others are near.
    const dtCrowdAgentParams params = CrowdParams(agent->params);
    detour_->crowd->updateAgentParameters(agent->crowdIndex, &params);
}

void NavCrowd::SetSpeed(AgentId id, float speed) {
    SetParams(id, "speed", speed, &AgentParams::speed);
}

void NavCrowd::SetAcceleration(AgentId id, float acceleration) {
    SetParams(id, "acceleration", acceleration, &AgentParams::acceleration);
}

void NavCrowd::SetStoppingDistance(AgentId id, float distance) {
    SetParams(id, "stopping distance", distance, &AgentParams::stoppingDistance);
}

// Detour needs no update here, as braking is worked out in StepSpeed, which reads this flag at
// each step.
void NavCrowd::SetAutoBraking(AgentId id, bool enabled) {
    if (NavAgent* agent = Find(id)) agent->params.autoBraking = enabled;
}

bool NavCrowd::Warp(AgentId id, glm::vec3 position) {
    NavAgent* agent = Find(id);
    if (!agent) return false;
    const std::optional<NavPoint> snapped = detour_ ? SnapToMesh(*detour_->query, position) : std::nullopt;
    // Checked before the agent leaves the crowd, so a refused warp changes neither its position
    // nor its path.
    if (!snapped) {
        Log::Warning("Navigation agent cannot warp to " + VectorText(position) +
                     ": the point is off the navigation mesh, the agent stays where it was");
        return false;
    }
    // Must be read before Clear below, which would make an agent under way look idle.
    const bool hadOrder = agent->pending || agent->path.IsActive();
    // Leaving and joining again also discards the old velocity, so the agent starts from rest at
    // the new point.
    LeaveCrowd(*agent);
    agent->path.Clear();
    if (!JoinCrowd(*agent, snapped->position)) return false;
    // The old path began elsewhere, so the same target is planned again. An agent that was already
    // pending still has its queue entry and needs no second one.
    if (hadOrder && !agent->pending) {
        agent->pending = true;
        planQueue_.push_back(id);
    }
    return true;
}

void NavCrowd::Update(float dt, WorkerPool* workers) {
    if (!detour_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    PlanWaitingPaths();
    onMesh_.clear();
    for (Slot& slot : slots_) {
        if (slot.agent && slot.agent->crowdIndex >= 0) onMesh_.push_back(slot.agent.get());
    }
    for (NavAgent* agent : onMesh_) Steer(*agent, dt);
    detour_->crowd->update(dt, nullptr);
    AdvanceAll(workers);
}

void NavCrowd::AdvanceAll(WorkerPool* workers) {
    const int count = static_cast<int>(onMesh_.size());
    const int lanes =
        workers != nullptr && detour_->MakeLaneQueries(static_cast<std::size_t>(workers->lanes()))
            ? workers->lanes()
            : 1;
    const int parts = std::min(count, lanes * kPartsPerLane);
    const auto step = [&](int part, int lane) {
        dtNavMeshQuery& query = detour_->LaneQuery(static_cast<std::size_t>(lane));
        for (int i = part * count / parts; i < (part + 1) * count / parts; ++i)
            Advance(*onMesh_[static_cast<std::size_t>(i)], query);
    };
    if (lanes == 1) {
        for (int part = 0; part < parts; ++part) step(part, 0);
    } else {
        workers->Run(parts, step);
    }
}

void NavCrowd::PlanWaitingPaths() {
    for (int planned = 0; planned < kPlansPerUpdate && !planQueue_.empty();) {
        const AgentId id = planQueue_.front();
        planQueue_.pop_front();
        NavAgent* agent = Find(id);
        // Drops the entries of removed agents. They do not count towards the limit, so a run of
        // them cannot use up the frame's plans.
        if (!agent || !agent->pending) continue;
        agent->pending = false;
        if (agent->crowdIndex < 0) continue;
        Plan(*agent);
        ++planned;
    }
}

void NavCrowd::Plan(NavAgent& agent) {
    const dtCrowdAgent& crowdAgent = detour_->Agent(agent);
    // The polygon comes from the crowd's own corridor, which matches npos and saves a search of
    // the mesh.
    const NavPoint start{crowdAgent.corridor.getFirstPoly(), glm::make_vec3(crowdAgent.npos)};
    const std::optional<NavPolygonPath> path = FindPolygonPath(*detour_->query, start, agent.target);
    if (!path) {
        // The path to the previous destination goes as well, so the agent does not keep walking
        // towards a target it no longer has.
        agent.path.Clear();
        Log::Warning("Navigation agent at " + VectorText(start.position) + " found no path to " +
                     VectorText(agent.target.position) + ": it stands still");
        return;
    }
    agent.path.Follow(*detour_->query, start, *path);
}

void NavCrowd::Steer(NavAgent& agent, float dt) {
    glm::vec3 velocity{0.0f};
    if (agent.path.IsActive() && !agent.stopped)
        velocity = agent.path.SteeringDirection() * agent.StepSpeed(dt);
    detour_->AvoidOnlyWhenOthersNear(agent);
    // Sent even when it is zero: Detour goes on using the last velocity requested, so an agent
    // without a path would otherwise keep walking.
    detour_->crowd->requestMoveVelocity(agent.crowdIndex, glm::value_ptr(velocity));
}

void NavCrowd::Advance(NavAgent& agent, dtNavMeshQuery& query) {
    if (!agent.path.IsActive()) return;
    const glm::vec3 position = glm::make_vec3(detour_->Agent(agent).npos);
    const float gapBefore = agent.GapToStop();
    const float moved = glm::distance(agent.path.Position(), position);
    agent.path.Advance(query, position, kLookAheadRadii * agent.params.radius);
    const float gap = agent.GapToStop();
    // A step that covered the whole gap reached the stop point even if it ended a little beyond it.
    const bool reached = moved > 0.0f && moved >= gapBefore;
    const bool passing = gapBefore < kPassingRadii * agent.params.radius && gap > gapBefore;
    if (gap <= kArrivalTolerance || (!agent.stopped && (reached || passing))) Arrive(agent);
}

void NavCrowd::Arrive(NavAgent& agent) {
    agent.path.Clear();
    // Halt at once rather than coast: an agent that drifted past would turn back and hunt for the point.
    dtCrowdAgent& crowdAgent = *detour_->crowd->getEditableAgent(agent.crowdIndex);
    // All three are cleared, so that Velocity and DesiredVelocity both read zero straight after
    // arrival.
    for (float* velocity : {crowdAgent.vel, crowdAgent.nvel, crowdAgent.dvel}) std::fill_n(velocity, 3, 0.0f);
}

glm::vec3 NavCrowd::Position(AgentId id) const {
    const NavAgent* agent = Find(id);
    if (!agent) return glm::vec3{0.0f};
    return agent->crowdIndex >= 0 ? glm::make_vec3(detour_->Agent(*agent).npos) : agent->offMeshPosition;
}

glm::vec3 NavCrowd::Velocity(AgentId id) const {
    const NavAgent* agent = Find(id);
    if (!agent || agent->crowdIndex < 0) return glm::vec3{0.0f};
    return glm::make_vec3(detour_->Agent(*agent).vel);
}

// This is the velocity chosen after avoidance; Velocity follows it only as fast as the agent's
// acceleration allows.
glm::vec3 NavCrowd::DesiredVelocity(AgentId id) const {
    const NavAgent* agent = Find(id);
    if (!agent || agent->crowdIndex < 0) return glm::vec3{0.0f};
    return glm::make_vec3(detour_->Agent(*agent).nvel);
}

// Still answers after arrival or a failed plan, because neither clears the target.
glm::vec3 NavCrowd::Destination(AgentId id) const {
    const NavAgent* agent = Find(id);
    return agent ? agent->target.position : glm::vec3{0.0f};
}

float NavCrowd::RemainingDistance(AgentId id) const {
    const NavAgent* agent = Find(id);
    if (!agent) return 0.0f;
    // While an order waits, the path may still lead to the previous target, so the straight line
    // to the new one is given instead. It can be shorter than the real route.
    if (agent->pending) return glm::distance(Position(id), agent->target.position);
    return agent->path.RemainingDistance();
}

bool NavCrowd::PathPending(AgentId id) const {
    const NavAgent* agent = Find(id);
    return agent && agent->pending;
}

// Can be true while PathPending is true as well: a redirected agent follows its old path until the
// new plan is made.
bool NavCrowd::HasPath(AgentId id) const {
    const NavAgent* agent = Find(id);
    return agent && agent->path.IsActive();
}

bool NavCrowd::IsStopped(AgentId id) const {
    const NavAgent* agent = Find(id);
    return agent && agent->stopped;
}

bool NavCrowd::IsOnNavMesh(AgentId id) const {
    const NavAgent* agent = Find(id);
    return agent && agent->crowdIndex >= 0;
}

// A stale id gives all zeros, which AddAgent refuses, so check the id before reusing the result
// for a new agent.
AgentParams NavCrowd::Params(AgentId id) const {
    const NavAgent* agent = Find(id);
    return agent ? agent->params : AgentParams{};
}

}  // namespace platform
