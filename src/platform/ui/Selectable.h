#pragma once

#include "platform/object/Color.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

/// The shared part of buttons, toggles and sliders: whether they respond, and the tint their target
/// graphic shows for it (normal, pressed while a press is held over it, disabled).
class Selectable : public PointerTarget {
public:
    bool interactable = true;
    /// Defaults to the graphic on the widget's own object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// `interactable` and that of every enabled `CanvasGroup` at or above the widget.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && over_; }
    /// What the target graphic's colour is multiplied by now.
    Color CurrentTint() const;

    void Awake() override;
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerMove(const PointerEventData& pointer) override { over_ = pointer.over; }
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerCancel(int) override { pressed_ = false; }

protected:
    template <class V>
    void SelectableFields(V& v) {
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }

    /// A press released over the widget while it is interactable.
    virtual void OnClick() {}

private:
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace platform
