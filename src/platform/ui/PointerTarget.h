#pragma once

#include "platform/object/Component.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

/// A widget that takes touches: the `UiSystem` gives a press to the nearest active and enabled target at
/// or above the graphic hit, and sends that target the pointer's moves and its release or cancellation.
class PointerTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerMove(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEventData& /*pointer*/) {}
    /// The press ended without a release: the touch was cancelled, the pointer pressed again, or a drag
    /// took it to a scroll view.
    virtual void OnPointerCancel(int /*pointerId*/) {}
    /// Whether a press that turns into a drag stays here. A widget that says no (a button) loses it to
    /// the nearest widget above it that says yes, so a list of buttons still scrolls.
    virtual bool TakesDrags() const { return false; }
};

}  // namespace platform
