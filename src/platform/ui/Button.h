#pragma once

#include "platform/object/AuthoredEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

/// Fires `onClick` when a press that began on it is released on it while it is interactable.
class Button final : public Selectable {
public:
    AuthoredEvent onClick;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("onClick", onClick);
    }

protected:
    void OnClick() override { onClick.Invoke(); }
};

}  // namespace platform
