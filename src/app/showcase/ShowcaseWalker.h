#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace app {

/// Shows navigation: sends its object's NavMeshAgent round `Points` in turn, past the level's walls and
/// boxes, resting `Pause` seconds of game time at each.
class ShowcaseWalker final : public platform::Component {
public:
    std::vector<glm::vec3> Points;
    float Pause = 0.4f;

    template <class V>
    void Fields(V& v) {
        v("Points", Points);
        v("Pause", Pause);
    }

    void Start() override;
    int arrivals() const { return arrivals_; }
    /// The mesh point of the latest arrival; none before the first.
    std::optional<glm::vec3> lastArrival() const { return lastArrival_; }

private:
    platform::Routine Walk();

    platform::Ref<platform::NavMeshAgent> agent_;
    int arrivals_ = 0;
    std::optional<glm::vec3> lastArrival_;
};

}  // namespace app
