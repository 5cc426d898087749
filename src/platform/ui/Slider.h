#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SliderDirection.h"
#include "platform/ui/ValueEvent.h"

namespace platform {

/// A value in a range, set by code or by pressing and dragging along the slider. The fill rect's anchors
/// span from the start to the value and the handle rect's anchors sit at the value; their offsets stay
/// as authored. Drags map the pointer onto the handle's parent rect (or the fill's, or the slider's own).
class Slider final : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Rounds every value to a whole number; takes effect from the next value set.
    bool wholeNumbers = false;
    /// Runs with the new value whenever it changes.
    ValueEvent<float> onValueChanged;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("direction", direction);
        v("minValue", minValue_);
        v("maxValue", maxValue_);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("onValueChanged", static_cast<AuthoredEvent&>(onValueChanged));
    }

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// 0 at the minimum, 1 at the maximum; 0 for an empty range.
    float normalizedValue() const;
    /// Clamped to the range (and rounded with `wholeNumbers`); listeners run only when the value changes.
    void SetValue(float value);
    /// For code that restores a value without it counting as the player's change.
    void SetValueWithoutNotify(float value);
    /// Keeps the value inside the new range, reporting it when that moves it.
    void SetRange(float minValue, float maxValue);

    void Awake() override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerMove(const PointerEventData& pointer) override;
    bool TakesDrags() const override { return true; }

private:
    float Fit(float value) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& pointer);
    Rect DragArea() const;
    bool Vertical() const;
    bool Reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace platform
