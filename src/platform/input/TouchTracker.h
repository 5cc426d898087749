#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/PointerEvent.h"
#include "platform/input/TapCounter.h"
#include "platform/input/Touch.h"

namespace platform {

/// Turns raw pointer events into touches with phases, once per frame. A touch shows Began on its first
/// frame and Ended or Canceled on its last; events for a finger that began or ended this frame wait for
/// the next one, so no phase is skipped however fast the events come.
class TouchTracker {
public:
    void Push(const PointerEvent& event) { pending_.push_back(event); }
    /// Called once per frame in the input phase; `now` is real time in seconds.
    void Advance(double now);

    int count() const { return static_cast<int>(touches_.size()); }
    /// Touches in the order they began; `index` must be below `count()`.
    const Touch& at(int index) const { return touches_[static_cast<std::size_t>(index)].touch; }
    /// The touch of a finger in this frame, or nullptr.
    const Touch* Find(int fingerId) const;
    /// Marks the finger's touch as taken by a control, for the rest of its life.
    void Claim(int fingerId);

private:
    struct Tracked {
        Touch touch;
        glm::vec2 start;
        float farthest = 0.0f;  ///< from start, in pixels
        double began = 0.0;     ///< real seconds
    };

    /// True when the event began or ended the finger's touch.
    bool Apply(const PointerEvent& event, double now);
    void Begin(const PointerEvent& event, double now);
    static void MoveTo(Tracked& tracked, glm::vec2 position);
    Tracked* FindTracked(int fingerId);

    std::vector<Tracked> touches_;
    std::vector<PointerEvent> pending_;
    TapCounter taps_;
};

}  // namespace platform
