#pragma once

#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Rect.h"

namespace platform {

/// The layout of a UI object inside its parent's rect. Anchors and pivot are fractions of the parent's
/// width and height measured from its bottom-left corner; anchored position and size delta are canvas
/// units, y up: the pivot sits `anchoredPosition` away from the anchors' reference point, and the rect is
/// the anchors' span grown by `sizeDelta`. A UI object without one fills its parent's rect.
///
/// The object's Transform follows the layout: its world position is the pivot's place on the screen in
/// pixels from the bottom left, y up (the root canvas stands at the screen's centre, scaled by the canvas
/// scale), and its local position the pivot's offset from the parent's pivot in canvas units. Moving the
/// Transform moves the rect: the move is added to `anchoredPosition` when the UI next settles, and counts
/// at once in every rect asked for before that.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    /// This rect given the parent's, both in screen pixels (origin top left, y down); `scale` is the
    /// canvas's pixels per canvas unit. A ContentSizeFitter on the object sizes its fitted axes.
    Rect Place(const Rect& parent, float scale) const;
    /// Where `object` lies given its parent's rect: where the parent's layout group puts it, else its
    /// RectTransform's placement, else the parent's rect.
    static Rect Layout(const GameObject& object, const Rect& parent, float scale);
    /// The size in canvas units a layout group gives the object: its `sizeDelta`, with the axes its
    /// ContentSizeFitter fits taken from its own group.
    static glm::vec2 PreferredSizeOf(const GameObject& object);

    /// The rect on the screen of the current engine now, in pixels from the top left, y down. Walks up to
    /// the canvas, so the cost grows with the depth; outside any canvas the screen is the parent.
    Rect screenRect() const;
    /// The same rect in canvas units (screen pixels divided by the canvas's scale).
    Rect canvasRect() const;
    /// `screenRect` of any UI object, with or without a RectTransform.
    static Rect ScreenRectOf(const GameObject& object);

    /// `anchoredPosition` plus what the Transform moved since the layout last wrote it.
    glm::vec2 offset() const;
    /// Takes a move made through the Transform into `anchoredPosition`, then writes the Transform's local
    /// position (keeping its z) from `rect`, the object's rect as laid out, in `parentRect`.
    void Settle(const Rect& rect, const Rect& parentRect, float scale);
    /// Where the object's pivot lies in `rect`, in screen pixels from the bottom left, y up; objects
    /// without a RectTransform pivot on their centre.
    static glm::vec2 PivotPoint(const GameObject& object, const Rect& rect, float screenHeight);

    void Awake() override;

private:
    /// Put under another parent since the layout last wrote the Transform: the Transform's local
    /// position (kept from the old parent's, or set since) places the rect, not the anchors.
    bool Reparented() const;

    /// The local position and parent the layout last wrote, to tell a move through the Transform.
    glm::vec2 placedLocal_{0.0f};
    Ref<Transform> placedParent_;
    bool settled_ = false;
};

}  // namespace platform
