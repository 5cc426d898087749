#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace app {

/// Shows a button's authored call: `ToggleWalking` halts every NavMeshAgent below its object where it
/// stands, or sends them on again, and names what the next press will do on `Label`.
class ShowcaseCrowd final : public platform::Component {
public:
    platform::Ref<platform::Text> Label;
    std::string PauseText = "Pause walkers";
    std::string WalkText = "Walk on";

    template <class V>
    void Fields(V& v) {
        v("Label", Label);
        v("PauseText", PauseText);
        v("WalkText", WalkText);
    }

    void ToggleWalking();
    bool walking() const { return walking_; }

private:
    bool walking_ = true;
};

}  // namespace app
