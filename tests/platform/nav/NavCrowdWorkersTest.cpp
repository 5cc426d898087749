/*
 * Checks that spreading a crowd's update over worker threads does not change where the agents go.
 * One level is built, and the same seeded walk runs on it first with the caller alone and then
 * with pools of 0, 1 and 3 workers. The recorded positions have to match the single-threaded ones
 * exactly, without a tolerance. This works only while each source of randomness is seeded with a
 * constant and drawn from in the same order.
 */
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "NavTestLevels.h"
#include "platform/nav/NavCrowd.h"
#include "platform/work/WorkerPool.h"
#include "support/LogCapture.h"

namespace {

using platform::AgentId;
using platform::NavCrowd;
using platform::NavMesh;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kHalfLevel = 20.0f;

/// A 40 x 40 m floor with turned boxes in the way.
std::shared_ptr<NavMesh> BusyLevel() {
    platform::NavMeshBuildInput level = nav_test::Floor(2.0f * kHalfLevel);
    std::mt19937 random(7);
    // Keeps box centres 2 m inside the edge, so between -18 and 18 on both axes.
    std::uniform_real_distribution<float> place(-kHalfLevel + 2.0f, kHalfLevel - 2.0f);
    std::uniform_real_distribution<float> size(0.3f, 1.5f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    for (int i = 0; i < 40; ++i) {
        // Braced initialisers are evaluated from left to right, so the random draws fall in a
        // fixed order. Passing them as ordinary function arguments would leave that order to the
        // compiler.
        level.obstacles.push_back({{place(random), 1.0f, place(random)},
                                   {size(random), 1.0f, size(random)},
                                   glm::angleAxis(turn(random), glm::vec3(0.0f, 1.0f, 0.0f))});
    }
    return NavMesh::Build(level, platform::DefaultNavMeshSettings());
}

/// Every agent's position after every frame of 40 agents crossing the level and turning round, some
/// through each other, as one crowd steps them with `workers` (null: on the caller alone).
std::vector<glm::vec3> Walk(const std::shared_ptr<NavMesh>& mesh, platform::WorkerPool* workers) {
    NavCrowd crowd(mesh);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-kHalfLevel + 1.0f, kHalfLevel - 1.0f);
    std::vector<AgentId> agents;
    // Spots that land inside an obstacle are passed over and another is drawn, until 40 agents
    // stand on the mesh.
    while (agents.size() < 40) {
        const AgentId id =
            crowd.AddAgent({place(random), 0.0f, place(random)}, platform::DefaultAgentParams());
        if (crowd.IsOnNavMesh(id)) agents.push_back(id);
    }
    std::vector<glm::vec3> positions;
    for (int frame = 0; frame < 600; ++frame) {
        for (const AgentId id : agents) {
            // An agent gets a new goal when it has no path, so the draws depend on when the others
            // arrive. A single early or late arrival shifts the goals drawn afterwards, which
            // makes a small difference between runs grow until it shows.
            if (!crowd.PathPending(id) && !crowd.HasPath(id))
                crowd.SetDestination(id, {place(random), 0.0f, place(random)});
        }
        crowd.Update(kDt, workers);
        // Positions are stored frame by frame, 40 to a frame and 24000 over the 600 frames, so
        // entry 85 belongs to frame 85 / 40 = 2.
        for (const AgentId id : agents) positions.push_back(crowd.Position(id));
    }
    return positions;
}

TEST(NavCrowdWorkersTest, AgentsSteppedOnWorkersWalkExactlyTheSinglePaths) {
    testing_support::LogCapture log;
    const std::shared_ptr<NavMesh> mesh = BusyLevel();
    ASSERT_NE(mesh, nullptr);
    const std::vector<glm::vec3> reference = Walk(mesh, nullptr);
    ASSERT_NE(reference.front(), reference.back()) << "the agents walk";
    for (const int workers : {0, 1, 3}) {
        SCOPED_TRACE(workers);
        platform::WorkerPool pool(workers);
        const std::vector<glm::vec3> walked = Walk(mesh, &pool);
        ASSERT_EQ(walked.size(), reference.size());
        for (std::size_t i = 0; i < walked.size(); ++i)
            ASSERT_EQ(walked[i], reference[i]) << "frame " << i / 40;
    }
}

}  // namespace
