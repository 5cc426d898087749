#pragma once

#include <string>

#include "platform/object/AuthoredEvent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik::GameController {

/// One objective of a level; a level's objectives are completed in list order.
struct ObjectivesInfo {
    /// Shown in the objective text while this objective is current; set-up warns when it is empty.
    std::string Instruction;
    /// Optional: shown while this objective is current, hidden once it is completed.
    platform::Ref<platform::GameObject> ObjectiveMarker;
    /// Optional actions run when this objective is completed.
    platform::AuthoredEvent OnObjectiveComplete;

    template <class V>
    void Fields(V& v) {
        v("Instruction", Instruction);
        v("ObjectiveMarker", ObjectiveMarker);
        v("OnObjectiveComplete", OnObjectiveComplete);
    }

    /// True without a marker: the authoring view then notes that the marker is optional.
    bool ShowMarkerInfo() const { return !ObjectiveMarker; }
};

}  // namespace VantrelInteractive::Tavrik::GameController
