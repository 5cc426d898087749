#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ValueEvent.h"

namespace platform {

/// An on/off switch: a click flips it; `checkmark` is active exactly while it is on.
class Toggle final : public Selectable {
public:
    Ref<GameObject> checkmark;
    /// Runs with the new state whenever it changes.
    ValueEvent<bool> onValueChanged;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("isOn", isOn_);
        v("checkmark", checkmark);
        v("onValueChanged", static_cast<AuthoredEvent&>(onValueChanged));
    }

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// For code that restores a state without it counting as the player's change.
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;

protected:
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void ShowCheckmark() const;

    bool isOn_ = true;
};

}  // namespace platform
