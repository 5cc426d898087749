#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace nav_test {

/// An engine with the physics and navigation components registered, and levels built from them in code.
class NavigationFixture : public testing_support::EngineFixture {
protected:
    NavigationFixture();

public:  // level builders, also for the cases of a table
    /// A floor `size` metres across, its top at y 0, marked walkable.
    platform::GameObject* Ground(float size = 20.0f);
    /// A static box standing on the floor: an obstacle by default.
    platform::GameObject* Block(glm::vec3 center, glm::vec3 size);
    platform::NavMeshAgent* Agent(const std::string& name, glm::vec3 position);
    /// Steps until the agent has neither a pending nor an active path, at most `seconds`; the seconds it
    /// took, or a negative number when it did not arrive.
    double WalkUntilArrived(platform::NavMeshAgent& agent, double seconds);
};

}  // namespace nav_test
