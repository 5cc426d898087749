/*
 * Ties a game object to one agent of the crowd and keeps the two in step. `Join` hands over the
 * settings and position, `BeforeStep` passes on what has changed since, and `AfterStep` writes the
 * agent's movement back to the object. `applied_` and `placed_` remember the last values seen, so
 * that only differences reach the crowd. Public calls go through `Crowd()`, which gives null while
 * the component is out of use, and then answer with idle values.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "platform/log/Log.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/VectorText.h"

namespace platform {
namespace {

// Slower than this, an agent has no direction worth turning to.
constexpr float kTurnThreshold = 0.01f;

bool IsUsable(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

/// NaN never equals itself, and a refused NaN must not be refused again every step.
bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Brings an angle into -180 to 180 so that a turn takes the shorter way: 340 becomes -20, and 270
// becomes -90.
float WrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

}  // namespace

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    NavCrowd* crowd = Crowd();
    if (crowd == nullptr) {
        // A script may repeat the order every frame while disabled, so the refusal is logged once
        // and not again until the next `Join` clears the flag.
        if (!refusalLogged_) {
            Log::Warning("NavMeshAgent on '" + gameObject()->name() + "': SetDestination " +
                         VectorText(target) + " ignored: the agent is disabled or its object inactive");
        }
        refusalLogged_ = true;
        return false;
    }
    return crowd->SetDestination(id_, target);
}

// Without a crowd the object's own position is given, so an idle agent reads as already being at
// its destination.
glm::vec3 NavMeshAgent::destination() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->Destination(id_) : transform().position();
}

float NavMeshAgent::remainingDistance() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->RemainingDistance(id_) : 0.0f;
}

bool NavMeshAgent::pathPending() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->PathPending(id_);
}

bool NavMeshAgent::hasPath() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->HasPath(id_);
}

glm::vec3 NavMeshAgent::desiredVelocity() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->DesiredVelocity(id_) : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::velocity() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->Velocity(id_) : glm::vec3(0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->IsOnNavMesh(id_);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavCrowd* crowd = Crowd();
    if (crowd == nullptr || !crowd->Warp(id_, position)) return false;
    // The position is read back from the crowd because the agent lands on the snapped point, not
    // on the one asked for. Refreshing `placed_` afterwards keeps the next `BeforeStep` from
    // taking this move for one made by hand.
    if (updatePosition) transform().SetPosition(crowd->Position(id_));
    placed_ = transform().position();
    return true;
}

void NavMeshAgent::OnEnable() {
    if (system_ == nullptr) system_ = &Engine::Current().Service<NavigationSystem>();
    system_->Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_ != nullptr) system_->Remove(*this);
}

// `crowd_` is read after `EnsureMesh`, so a join that happens during that call is already seen
// here.
NavCrowd* NavMeshAgent::Crowd() const {
    if (system_ == nullptr || !isActiveAndEnabled()) return nullptr;
    system_->EnsureMesh();
    return crowd_;
}

void NavMeshAgent::Join(NavCrowd& crowd, bool meshBuilt) {
    crowd_ = &crowd;
    applied_ = {.radius = radius,
                .height = height,
                .speed = speed,
                .acceleration = acceleration,
                .stoppingDistance = stoppingDistance,
                .autoBraking = autoBraking};
    // A new agent starts out moving. If `isStopped` is already set, the difference makes the next
    // `BeforeStep` stop it.
    appliedStopped_ = false;
    refusalLogged_ = false;
    placed_ = transform().position();
    id_ = crowd.AddAgent(placed_, applied_);
    const std::string owner = "NavMeshAgent on '" + gameObject()->name() + "'";
    if (id_.IsNone()) {
        Log::Warning(owner + ": not placed, its settings or position are unusable; it stands still");
    } else if (meshBuilt && !crowd.IsOnNavMesh(id_)) {
        Log::Warning(owner + ": " + VectorText(placed_) + " is off the navigation mesh; it stands still");
    }
}

// Works for an agent that never joined. The cleared id makes `BeforeStep` and `AfterStep` leave
// the null crowd pointer alone.
void NavMeshAgent::Leave() {
    if (crowd_ != nullptr) crowd_->Remove(id_);
    crowd_ = nullptr;
    id_ = {};
}

void NavMeshAgent::BeforeStep() {
    if (id_.IsNone()) return;
    ApplySetting("speed", speed, applied_.speed, &NavCrowd::SetSpeed);
    ApplySetting("acceleration", acceleration, applied_.acceleration, &NavCrowd::SetAcceleration);
    ApplySetting("stoppingDistance", stoppingDistance, applied_.stoppingDistance,
                 &NavCrowd::SetStoppingDistance);
    if (autoBraking != applied_.autoBraking) {
        crowd_->SetAutoBraking(id_, autoBraking);
        applied_.autoBraking = autoBraking;
    }
    if (isStopped != appliedStopped_) {
        isStopped ? crowd_->Stop(id_) : crowd_->Resume(id_);
        appliedStopped_ = isStopped;
    }
    const glm::vec3 here = transform().position();
    // `placed_` is updated even when the crowd refuses the move, so a refusal is not repeated each
    // step. `AfterStep` then brings the object back to an agent that is still on the mesh.
    if (updatePosition && here != placed_) crowd_->Warp(id_, here);
    placed_ = here;
}

void NavMeshAgent::ApplySetting(const char* what, float wanted, float& applied,
                                void (NavCrowd::*set)(AgentId, float)) {
    if (Same(wanted, applied)) return;
    // Recorded before the check so that a bad value is reported once. Going from 3.5 to -1 logs a
    // warning and the crowd keeps 3.5; setting 3.5 again differs from the recorded -1 and is
    // simply passed on.
    applied = wanted;
    if (!IsUsable(wanted)) {
        Log::Warning("NavMeshAgent on '" + gameObject()->name() + "': " + what + " " +
                     std::to_string(wanted) +
                     " refused, it must be a finite number not below 0; the previous value stays");
        return;
    }
    (crowd_->*set)(id_, wanted);
}

void NavMeshAgent::AfterStep(float deltaTime) {
    Transform& t = transform();
    if (!id_.IsNone() && crowd_->IsOnNavMesh(id_)) {
        if (updatePosition) t.SetPosition(crowd_->Position(id_));
        if (updateRotation) TurnTowards(crowd_->Velocity(id_), deltaTime);
    }
    // Read back from the transform rather than copied from the crowd, so the exact comparison in
    // `BeforeStep` is not upset by rounding inside the transform.
    placed_ = t.position();
}

// Turns about the vertical axis by at most `angularSpeed * deltaTime`. At 120 degrees per second
// and a step of 0.02 s that is 2.4 degrees, so an object facing +z and moving along +x needs 90
// and gets 2.4.
void NavMeshAgent::TurnTowards(glm::vec3 movement, float deltaTime) {
    const float most = angularSpeed * deltaTime;
    // Only horizontal speed counts, since moving straight up or down gives no heading. The negated
    // test also stops on NaN and on a negative limit, which would give `clamp` reversed bounds.
    if (glm::length(glm::vec2(movement.x, movement.z)) < kTurnThreshold || !(most > 0.0f)) return;
    Transform& t = transform();
    const glm::vec3 forward = t.forward();
    const float turn =
        WrapDegrees(glm::degrees(std::atan2(movement.x, movement.z) - std::atan2(forward.x, forward.z)));
    t.Rotate({0.0f, 1.0f, 0.0f}, std::clamp(turn, -most, most), Space::World);
}

}  // namespace platform
