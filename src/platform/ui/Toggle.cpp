/*
 * Keeps the checkmark object in step with the on state, which is stored and shown before listeners
 * are told.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace platform
