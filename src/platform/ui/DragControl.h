#pragma once

#include <optional>
#include <string>

#include "platform/ui/PointerTarget.h"

namespace platform {

/// An on-screen pad that steers a virtual axis: a touch pressed on it and dragged sideways sets the axis
/// to its horizontal travel over `dragRange` canvas units, within -1…1, and back to 0 when it lifts,
/// is cancelled, or the control stops being active. One touch steers at a time; others are ignored.
class DragControl final : public PointerTarget {
public:
    std::string axisName = "Horizontal";
    /// Canvas units of travel for a full deflection; not above 0 leaves the axis at 0.
    float dragRange = 100.0f;

    template <class V>
    void Fields(V& v) {
        v("axisName", axisName);
        v("dragRange", dragRange);
    }

    void Awake() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerMove(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerCancel(int pointerId) override;
    bool TakesDrags() const override { return true; }

private:
    void Release();
    void SetAxis(float value) const;

    std::optional<int> pointer_;
};

}  // namespace platform
