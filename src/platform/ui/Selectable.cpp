/*
 * Follows a press from pointer down to release and turns it into a click if it ends over an
 * interactable widget. The same press state, together with interactability, picks the tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &gameObject()->transform(); t != nullptr; t = t->parent()) {
        for (const auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return IsPressed() ? pressedColor : normalColor;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData& pointer) {
    if (!IsInteractable()) return;
    pressed_ = true;
    over_ = pointer.over;
}

void Selectable::OnPointerUp(const PointerEventData& pointer) {
    const bool clicked = pressed_ && pointer.over && IsInteractable();
    // Cleared before OnClick runs, so a handler already sees the widget as released; the click
    // test above needs the old flag.
    pressed_ = false;
    if (clicked) OnClick();
}

}  // namespace platform
