/*
 * Pushed events sit in pending_ until Advance, which first ages the touches of the last frame,
 * then runs the queue in arrival order through Apply and keeps what has to wait. Apply starts a
 * touch through Begin or updates a tracked one through MoveTo, and its result tells Advance
 * whether that finger is finished for this frame. The tap counter is asked when a touch begins and
 * told how it went when it ends.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace platform {
namespace {

auto FindFinger(auto& touches, int fingerId) {
    return std::ranges::find_if(touches, [fingerId](const auto& t) { return t.touch.fingerId == fingerId; });
}

}  // namespace

void TouchTracker::Advance(double now) {
    // Ended touches go before any event is applied; otherwise a new Down of the same finger would
    // find the old entry and count as a repeated down.
    std::erase_if(touches_, [](const Tracked& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (Tracked& t : touches_) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = glm::vec2(0.0f);
    }
    std::vector<int> settled;  // fingers whose touch began or ended in this frame
    std::vector<PointerEvent> waiting;
    for (const PointerEvent& event : pending_) {
        // Once a finger is settled, its later events all wait, which keeps their order: Down, Move
        // and Up queued together give Began now and Ended in the next frame.
        if (std::ranges::find(settled, event.finger) != settled.end()) {
            waiting.push_back(event);
        } else if (Apply(event, now)) {
            settled.push_back(event.finger);
        }
    }
    pending_ = std::move(waiting);
}

const Touch* TouchTracker::Find(int fingerId) const {
    auto it = FindFinger(touches_, fingerId);
    return it == touches_.end() ? nullptr : &it->touch;
}

void TouchTracker::Claim(int fingerId) {
    if (Tracked* tracked = FindTracked(fingerId)) tracked->touch.claimed = true;
}

TouchTracker::Tracked* TouchTracker::FindTracked(int fingerId) {
    auto it = FindFinger(touches_, fingerId);
    return it == touches_.end() ? nullptr : &*it;
}

bool TouchTracker::Apply(const PointerEvent& event, double now) {
    Tracked* tracked = FindTracked(event.finger);
    if (tracked == nullptr) {
        // Moves and ends of a finger that is not down (a lost down, a mouse moving unpressed) mean nothing.
        if (event.kind != PointerEvent::Kind::Down || !event.position) return false;
        Begin(event, now);
        return true;
    }
    // Moving first lets an Up that carries a position end there and count towards farthest; the
    // switch then replaces Moved with Ended.
    if (event.position) MoveTo(*tracked, *event.position);
    switch (event.kind) {
        case PointerEvent::Kind::Down:  // a second down without an up: the finger is simply still there
        case PointerEvent::Kind::Move:
            return false;
        case PointerEvent::Kind::Up:
            tracked->touch.phase = TouchPhase::Ended;
            taps_.End(tracked->touch.position, tracked->farthest, tracked->began, tracked->touch.tapCount,
                      now);
            return true;
        case PointerEvent::Kind::Cancel:
            tracked->touch.phase = TouchPhase::Canceled;
            taps_.Reset();
            return true;
    }
    return false;
}

void TouchTracker::Begin(const PointerEvent& event, double now) {
    Touch touch;
    touch.fingerId = event.finger;
    touch.position = *event.position;
    touch.phase = TouchPhase::Began;
    touch.tapCount = taps_.Begin(touch.position, now);
    touches_.push_back({touch, touch.position, 0.0f, now});
}

void TouchTracker::MoveTo(Tracked& tracked, glm::vec2 position) {
    Touch& touch = tracked.touch;
    // Several moves in one frame add up: x going 10, 14, 11 gives 4 - 3 = 1.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.deltaPosition != glm::vec2(0.0f)) touch.phase = TouchPhase::Moved;
    // The maximum is kept, so a finger that strays and returns still counts as having strayed.
    tracked.farthest = std::max(tracked.farthest, glm::distance(position, tracked.start));
}

}  // namespace platform
