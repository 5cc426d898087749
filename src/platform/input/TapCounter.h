#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace platform {

/// Counts taps the way a phone does: a touch that begins soon after and close to where the previous
/// tap ended counts one more. A touch that strayed from where it began, or was held longer than a tap
/// lasts, is no tap and breaks the chain: a long press and then a tap are not a double tap.
class TapCounter {
public:
    static constexpr double kMaxGapSeconds = 0.3;  ///< real time from one tap's end to the next's start
    static constexpr float kMaxDistancePixels = 50.0f;
    static constexpr double kMaxPressSeconds = 0.5;  ///< real time a tap may be held; longer is a press

    /// The tap count of a touch beginning now (real seconds) at a screen position.
    int Begin(glm::vec2 position, double now) const;
    /// `farthest`: how far in pixels the touch ever got from where it began; `began`: when it began.
    void End(glm::vec2 end, float farthest, double began, int tapCount, double now);
    void Reset() { last_.reset(); }

private:
    struct Tap {
        glm::vec2 position;
        double time;
        int count;
    };
    std::optional<Tap> last_;
};

}  // namespace platform
