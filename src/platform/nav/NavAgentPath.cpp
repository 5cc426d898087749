/*
 * Keeps an agent's route as a Detour corridor and derives from it the next few corners, which give
 * both the steering direction and the remaining distance. Follow must come first; Advance then has
 * to run after each move, or the corners describe an old position.
 */
#include "platform/nav/NavAgentPath.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace platform {

NavAgentPath::NavAgentPath() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(NavPolygonPath::kMaxPolygons);
}

void NavAgentPath::Follow(dtNavMeshQuery& query, const NavPoint& start, const NavPolygonPath& path) {
    // The reset places the corridor at the start with a single polygon; setCorridor then swaps in
    // the full route and its end but leaves the start position alone, so both are needed in this
    // order.
    corridor_->reset(start.polygon, glm::value_ptr(start.position));
    corridor_->setCorridor(glm::value_ptr(path.end), path.polygons.data(),
                           static_cast<int>(path.polygons.size()));
    position_ = start.position;
    active_ = true;
    FindCorners(query);
}

void NavAgentPath::Advance(dtNavMeshQuery& query, glm::vec3 position, float lookAhead) {
    corridor_->movePosition(glm::value_ptr(position), &query, &WalkableFilter());
    position_ = position;
    FindCorners(query);
    if (cornerCount_ > 0) {
        // Like DetourCrowd: aim past the next corner, so the shortcut shows in the corners of the next step.
        const glm::vec3 next = Corner(std::min(1, cornerCount_ - 1));
        corridor_->optimizePathVisibility(glm::value_ptr(next), lookAhead, &query, &WalkableFilter());
    }
}

void NavAgentPath::FindCorners(dtNavMeshQuery& query) {
    cornerCount_ = corridor_->findCorners(cornerVerts_.data(), cornerFlags_.data(), cornerPolygons_.data(),
                                          kCornersAhead, &query, &WalkableFilter());
}

float NavAgentPath::RemainingDistance() const {
    if (!active_ || cornerCount_ == 0) return 0.0f;
    float distance = glm::distance(position_, Corner(0));
    for (int i = 1; i < cornerCount_; ++i) distance += glm::distance(Corner(i - 1), Corner(i));
    // Without the end flag the last kept corner is not the destination. Corners 2 m and 5 m along
    // the route and an end 4 m beyond the last make 9 m.
    const bool reachesEnd = (cornerFlags_[cornerCount_ - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!reachesEnd)
        distance += glm::distance(Corner(cornerCount_ - 1), glm::make_vec3(corridor_->getTarget()));
    return distance;
}

glm::vec3 NavAgentPath::SteeringDirection() const {
    if (!active_ || cornerCount_ == 0) return glm::vec3{0.0f};
    glm::vec3 toward = Corner(0) - position_;
    toward.y = 0.0f;
    const float length = glm::length(toward);
    // A corner practically underfoot gives zero instead of a division by almost nothing.
    return length > 1e-4f ? toward / length : glm::vec3{0.0f};
}

}  // namespace platform
