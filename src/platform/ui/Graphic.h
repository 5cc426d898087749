#pragma once

#include "platform/object/Color.h"
#include "platform/object/Component.h"

namespace platform {

struct UiDrawContext;

/// Something a canvas draws in its object's rect: an image or a text. An enabled graphic with
/// `raycastTarget` is what touches land on; touches then go to the nearest widget at or above it.
class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    virtual void Draw(const UiDrawContext& context) const = 0;

protected:
    template <class V>
    void GraphicFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
};

}  // namespace platform
