#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

/// Children stacked top to bottom: a list of rows.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}

    template <class V>
    void Fields(V& v) {
        LineFields(v);
    }
};

}  // namespace platform
