#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

/// Children side by side, left to right: a strip of cards.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}

    template <class V>
    void Fields(V& v) {
        LineFields(v);
    }
};

}  // namespace platform
