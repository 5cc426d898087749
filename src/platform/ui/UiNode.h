#pragma once

#include <optional>

#include "platform/render/Rect.h"

namespace platform {

class GameObject;

/// One active object of a canvas as drawn and hit-tested this time round.
struct UiNode {
    GameObject* object = nullptr;
    /// Screen pixels from the top left, y down.
    Rect rect{};
    /// The product of the canvas groups' alphas at and above the object.
    float alpha = 1.0f;
    /// False when a canvas group at or above the object lets touches through.
    bool blocksRaycasts = true;
    /// The overlap of the RectMasks at and above the object: only what lies inside shows and takes
    /// touches. None when no mask is above.
    std::optional<Rect> clip;
    /// The index of the parent's node in the same list; -1 for the canvas.
    int parent = -1;

    bool Contains(glm::vec2 point) const;
};

}  // namespace platform
