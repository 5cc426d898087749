#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace VantrelInteractive::Tavrik::GameController {

/// One amount band of a reward, by the share of the level time left at the win.
struct RewardInfo {
    /// Percent of the level time (0 to 100): x the lower bound, y the upper, both included.
    glm::vec2 MinMaxTime{0.0f};
    std::int32_t RewardAmount = 0;

    template <class V>
    void Fields(V& v) {
        v("MinMaxTime", MinMaxTime);
        v("RewardAmount", RewardAmount);
    }

    /// `percent` is the whole-number share of time left.
    bool Contains(std::int32_t percent) const {
        const auto p = static_cast<float>(percent);
        return MinMaxTime.x <= p && p <= MinMaxTime.y;
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
