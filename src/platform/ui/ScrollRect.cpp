/*
 * Moves the content rect by changing its anchored position, whether from a drag, from leftover
 * speed, from a spring or from a normalized position set by code. Pointer events place the content
 * directly. LateUpdate then measures the speed of that movement while a press is held, and
 * otherwise lets Glide use it up. Distances here are screen pixels with y down, and MoveContent
 * alone turns them into canvas units. The stored lastCorner_ is the reference for measuring speed,
 * so a jump that must not count as speed has to refresh it.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

/// How far content dragged `overflow` pixels past its end shows past it: less and less the further it
/// goes, never more than the viewport's size.
float Rubber(float overflow, float viewSize) {
    // Written as a negated test so that a NaN size is turned away along with zero, before the
    // division below. With a 200 pixel view, an overflow of 100 gives (1 - 1 / 1.275) * 200, about
    // 43 pixels.
    if (!(viewSize > 0.0f)) return 0.0f;
    const float stretch = (1.0f - 1.0f / (std::abs(overflow) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(stretch, overflow);
}

/// A critically damped spring from 0 towards `target` over about `time` seconds: the step this frame.
float SpringStep(float target, float& speed, float time, float dt) {
    // The floor on the time keeps an elasticity of zero from dividing by zero.
    const float omega = 2.0f / std::max(time, 1e-4f);
    const float x = omega * dt;
    // Approximates exp(-x) by a polynomial quotient that stays between 0 and 1 for any positive x,
    // so a long frame cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = (speed - omega * target) * dt;
    speed = (speed - omega * temp) * decay;
    const float step = target + (-target + temp) * decay;
    // Lands exactly on the target once less than half a pixel is left or the step would pass it;
    // otherwise the content would creep on for many frames or swing over the end.
    if (std::abs(target - step) < 0.5f || (target > 0.0f) == (step > target)) {
        speed = 0.0f;
        return target;
    }
    return step;
}

/// The move that brings [low, high] within [viewLow, viewHigh]; a shorter span sits at the low end.
float Fix(float low, float high, float viewLow, float viewHigh) {
    // With a view of 0 to 100, content from -250 to 50 is long enough but ends early, so the
    // result is 50, a move towards higher coordinates.
    if (high - low <= viewHigh - viewLow || low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0.0f;
}

}  // namespace

void ScrollRect::StopMovement() {
    velocity_ = glm::vec2(0.0f);
    springSpeed_ = glm::vec2(0.0f);
}

void ScrollRect::Awake() {
    if (!viewport) viewport = GetComponent<RectTransform>();
    if (!content) Log::Warning("ScrollRect '" + name() + "': no content to scroll");
}

void ScrollRect::OnDisable() {
    // Forgetting the pointer makes later moves of the same press ignored, even if the component is
    // enabled again meanwhile.
    pointer_.reset();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    // The speed below is a distance divided by dt, so a frame without elapsed time is skipped.
    if (!(dt > 0.0f)) return;
    const glm::vec2 corner = ContentCorner();
    if (pointer_) {
        // Smooths the measured speed: at 60 frames per second a sixth of the difference is taken
        // over each frame, and from 0.1 seconds on all of it. Holding still therefore lets the
        // speed sink before release.
        const float blend = std::min(dt * 10.0f, 1.0f);
        velocity_ += ((corner - lastCorner_) / dt - velocity_) * blend;
    } else {
        Glide(dt);
    }
    lastCorner_ = ContentCorner();
}

void ScrollRect::Glide(float dt) {
    const glm::vec2 overflow = Overflow();
    glm::vec2 move{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // Past an end the spring takes over this axis and the glide speed is dropped, so the two
        // never add up. The overflow is measured anew each frame, which is why the spring starts
        // from 0 each time and only its speed is carried over.
        if (movementType == ScrollMovement::Elastic && overflow[axis] != 0.0f) {
            move[axis] = SpringStep(overflow[axis], springSpeed_[axis], elasticity, dt);
            velocity_[axis] = 0.0f;
            continue;
        }
        springSpeed_[axis] = 0.0f;
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 1000
        // pixels per second become 135 after one second.
        velocity_[axis] = inertia ? velocity_[axis] * std::pow(decelerationRate, dt) : 0.0f;
        if (std::abs(velocity_[axis]) < 1.0f || !std::isfinite(velocity_[axis])) velocity_[axis] = 0.0f;
        move[axis] = velocity_[axis] * dt;
    }
    MoveContent(move);
    if (movementType != ScrollMovement::Clamped) return;
    // Measured again after the move, since the glide may just have carried the content past an
    // end; only the axis that hit loses its speed.
    const glm::vec2 stop = Overflow();
    MoveContent(stop);
    for (int axis = 0; axis < 2; ++axis) {
        if (stop[axis] != 0.0f) velocity_[axis] = 0.0f;
    }
}

void ScrollRect::OnPointerDown(const PointerEventData& pointer) {
    // The first pointer owns the drag until it is released or cancelled; further presses are
    // ignored.
    if (pointer_ || !content) return;
    pointer_ = pointer.pointerId;
    pressPosition_ = pointer.pressPosition;
    pressCorner_ = lastCorner_ = ContentCorner();
    StopMovement();
}

void ScrollRect::OnPointerMove(const PointerEventData& pointer) {
    if (pointer_ != pointer.pointerId || !content) return;
    // Works from the press position rather than the previous move, so corrections made below do
    // not add up over a drag.
    MoveContent(pressCorner_ + pointer.position - pressPosition_ - ContentCorner());
    const glm::vec2 overflow = Overflow();
    if (movementType == ScrollMovement::Clamped) return MoveContent(overflow);
    if (movementType != ScrollMovement::Elastic) return;
    const Rect view = ViewRect();
    // The content lies at its full overflow here. Dragged 100 pixels right of its end in a 200
    // pixel view, overflow is -100 and Rubber gives -43, so it moves back 57 and 43 stay visible.
    MoveContent(overflow - glm::vec2(Rubber(overflow.x, view.width), Rubber(overflow.y, view.height)));
}

void ScrollRect::OnPointerUp(const PointerEventData& pointer) {
    if (pointer_ == pointer.pointerId) pointer_.reset();
}

void ScrollRect::OnPointerCancel(int pointerId) {
    if (pointer_ == pointerId) pointer_.reset();
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0.0f;
    const Rect c = RectTransform::ScreenRectOf(*content->gameObject()), v = ViewRect();
    // Content 500 pixels high in a 200 pixel view has a range of 300; scrolled down by 75 it is
    // 0.25 from the start, reported as 0.75 vertically. The result is not clamped, so stretched
    // content can read outside 0 to 1.
    const float range = c.Max()[axis] - c.Min()[axis] - (v.Max()[axis] - v.Min()[axis]);
    const float fromStart = range > 0.0f ? (v.Min()[axis] - c.Min()[axis]) / range : 0.0f;
    // Screen y grows downwards, the vertical position upwards.
    return axis == 0 ? fromStart : 1.0f - fromStart;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content || std::isnan(value)) return;
    const float fromStart = std::clamp(axis == 0 ? value : 1.0f - value, 0.0f, 1.0f);
    const Rect c = RectTransform::ScreenRectOf(*content->gameObject()), v = ViewRect();
    const float range = std::max(0.0f, c.Max()[axis] - c.Min()[axis] - (v.Max()[axis] - v.Min()[axis]));
    glm::vec2 move{0.0f};
    move[axis] = v.Min()[axis] - fromStart * range - c.Min()[axis];
    // Code may position an axis that drags are not allowed to move, hence the override.
    MoveContent(move, true);
    StopMovement();
    lastCorner_ = ContentCorner();
}

glm::vec2 ScrollRect::Overflow() const {
    if (!content || movementType == ScrollMovement::Unrestricted) return glm::vec2(0.0f);
    const Rect c = RectTransform::ScreenRectOf(*content->gameObject()), v = ViewRect();
    glm::vec2 fix{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) fix[axis] = Fix(c.Min()[axis], c.Max()[axis], v.Min()[axis], v.Max()[axis]);
    }
    return fix;
}

void ScrollRect::MoveContent(glm::vec2 pixels, bool anyAxis) {
    const float scale = Scale();
    if (!content || !(scale > 0.0f)) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (!anyAxis && !Scrolls(axis)) pixels[axis] = 0.0f;
    }
    // A NaN or infinite step would stay in the anchored position and spoil every later sum.
    if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return;
    // Anchored positions are canvas units with y up.
    content->anchoredPosition += glm::vec2(pixels.x, -pixels.y) / scale;
}

glm::vec2 ScrollRect::ContentCorner() const {
    return content ? RectTransform::ScreenRectOf(*content->gameObject()).Min() : glm::vec2(0.0f);
}

Rect ScrollRect::ViewRect() const {
    return RectTransform::ScreenRectOf(viewport ? *viewport->gameObject() : *gameObject());
}

float ScrollRect::Scale() const {
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->scaleFactor(Canvas::ScreenSize(Engine::Current())) : 1.0f;
}

}  // namespace platform
