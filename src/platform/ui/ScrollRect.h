#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/object/Ref.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollMovement.h"

namespace platform {

/// A scroll view: a press dragged inside it moves `content` (by its anchored position) within
/// `viewport`, on the axes switched on. Content shorter than the viewport sits at its top left. Let go,
/// the content glides on with `inertia`, losing speed by `decelerationRate` (the share of the speed kept
/// per second), and, when `Elastic`, springs back past its ends within about `elasticity` seconds.
/// Put a RectMask on the viewport to cut the rows off at its edges. Times are real time: a paused game
/// still scrolls.
class ScrollRect final : public PointerTarget {
public:
    Ref<RectTransform> content;
    /// Defaults to the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("elasticity", elasticity);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
    }

    /// 0 with the content's left edge at the viewport's, 1 with its right edge there.
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    /// 1 with the content's top at the viewport's top, 0 with its bottom there.
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    /// Screen pixels per second, y down; zero while held still or at rest.
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement();

    bool TakesDrags() const override { return true; }
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerMove(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerCancel(int pointerId) override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    /// The screen pixels the content must move to lie within the viewport's bounds.
    glm::vec2 Overflow() const;
    /// Moves the content by screen pixels, on the enabled axes unless `anyAxis`.
    void MoveContent(glm::vec2 pixels, bool anyAxis = false);
    glm::vec2 ContentCorner() const;
    Rect ViewRect() const;
    float Scale() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void Glide(float dt);

    std::optional<int> pointer_;
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 pressCorner_{0.0f};
    glm::vec2 lastCorner_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 springSpeed_{0.0f};
};

}  // namespace platform
