/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and handle rects.
 * Pointer events become a fraction along the drag area and then go through SetValue, the same path
 * code uses. Each new value passes Fit before it is stored, and the visuals are updated before
 * listeners hear of it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace platform {

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (!(maxValue_ > minValue_)) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares the fitted values, so dragging on beyond an end does not notify again.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fit(value);
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = std::max(minValue, maxValue);
    // Fits the current value again: 8 in a new range of 0 to 5 becomes 5 and is reported.
    SetValue(value_);
}

void Slider::Awake() {
    Selectable::Awake();
    if (maxValue_ < minValue_) {
        Log::Warning("Slider '" + name() + "': maxValue is below minValue; the range is raised to " +
                     std::to_string(minValue_));
        // std::clamp in Fit requires the lower bound not to exceed the upper one.
        maxValue_ = minValue_;
    }
    SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    FollowPointer(pointer);
}

void Slider::OnPointerMove(const PointerEventData& pointer) {
    Selectable::OnPointerMove(pointer);
    FollowPointer(pointer);
}

float Slider::Fit(float value) const {
    if (std::isnan(value)) value = minValue_;
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::UpdateVisuals() {
    const int axis = Vertical() ? 1 : 0;
    // For RightToLeft at a quarter of the range this is 0.75, so the fill spans 0.75 to 1.
    const float at = Reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin[axis] = Reversed() ? at : 0.0f;
        fill->anchorMax[axis] = Reversed() ? 1.0f : at;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin[axis] = handle->anchorMax[axis] = at;
}

void Slider::FollowPointer(const PointerEventData& pointer) {
    if (!IsInteractable()) return;
    const Rect area = DragArea();
    // Screen y grows downwards, the slider's vertical axis upwards.
    const float along = Vertical() ? (area.y + area.height - pointer.position.y) / area.height
                                   : (pointer.position.x - area.x) / area.width;
    // A drag area without width or height gives an infinite or NaN result, which leaves the value
    // alone.
    if (!std::isfinite(along)) return;
    const float fraction = std::clamp(Reversed() ? 1.0f - along : along, 0.0f, 1.0f);
    SetValue(minValue_ + fraction * (maxValue_ - minValue_));
}

Rect Slider::DragArea() const {
    // The handle's parent comes first; a part that is unset or has no parent is passed over.
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        const Transform* parent = part ? part->gameObject()->transform().parent() : nullptr;
        if (parent != nullptr) return RectTransform::ScreenRectOf(*parent->gameObject());
    }
    return RectTransform::ScreenRectOf(*gameObject());
}

bool Slider::Vertical() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace platform
