/*
 * Turns anchors, pivots and offsets into screen rects and keeps the Transform in step with them. A
 * rect query climbs from the object to its root, then lays out each level inside the one above,
 * starting from the screen. Settle writes the pivot's place into the Transform and records what it
 * wrote; offset and Reparented compare against that record to notice moves and changes of parent.
 * Rects run y down from the top left while the fields run y up from the bottom left, so Place,
 * InFrame and PivotPoint flip y.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include <glm/common.hpp>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
namespace {

// A rect in screen pixels with the pixels per canvas unit used to lay it out.
struct Placement {
    Rect rect;
    float scale;
};

/// Nested canvases lay out as plain rects: only the outermost one stands for the screen.
Placement PlaceOnScreen(const GameObject& object) {
    std::vector<const GameObject*> line;  // the object first, its root last
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        line.push_back(t->gameObject());
    const Canvas* canvas = nullptr;
    // Counts the objects still to be laid out below the canvas. The canvas object itself takes the
    // screen rect; with no canvas the count covers the whole line, root included.
    std::size_t below = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const auto* found = line[i]->GetComponent<Canvas>()) canvas = found, below = i;
    }
    const glm::vec2 screen = Canvas::ScreenSize(Engine::Current());
    Placement placed{{0.0f, 0.0f, screen.x, screen.y},
                     canvas != nullptr ? canvas->scaleFactor(screen) : 1.0f};
    while (below > 0) placed.rect = RectTransform::Layout(*line[--below], placed.rect, placed.scale);
    return placed;
}

// A missing parent, or one without a RectTransform, counts as pivoting on its centre, as in
// PivotPoint.
glm::vec2 PivotOf(const Transform* t) {
    const auto* layout = t != nullptr ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
    return layout != nullptr ? layout->pivot : glm::vec2(0.5f);
}

/// The point of `rect` at these fractions of its size from its bottom left, in pixels from the bottom
/// left of `frame`, y up: the frame the fields are authored in.
glm::vec2 InFrame(const Rect& rect, glm::vec2 fraction, const Rect& frame) {
    // In a frame at y 0 and 600 high, a rect at y 100 and 50 high has its bottom 600 - 150 = 450
    // above the frame's bottom.
    return {rect.x - frame.x + fraction.x * rect.width,
            frame.y + frame.height - (rect.y + rect.height) + fraction.y * rect.height};
}

}  // namespace

Rect RectTransform::Place(const Rect& parent, float scale) const {
    // Worked in a y-up frame whose origin is the parent's bottom-left corner, as the fields are authored.
    const glm::vec2 parentSize{parent.width, parent.height};
    const glm::vec2 low = anchorMin * parentSize;
    const glm::vec2 high = anchorMax * parentSize;
    // Anchors at 0 and 1 in a parent 800 wide with a size delta of -40 at scale 2 give 800 - 80 =
    // 720. When the anchors coincide, the size delta alone is the size.
    glm::vec2 size = high - low + sizeDelta * scale;
    // Fitting comes before the pivot step, so a fitted rect grows around its pivot.
    if (const auto* fitter = GetComponent<ContentSizeFitter>()) size = fitter->Fit(size, scale);
    // After a change of parent the local position is read from the new parent's pivot; otherwise
    // the reference point lies between the anchors at the pivot's fraction.
    const glm::vec2 pivotAt = Reparented() ? PivotOf(transform().parent()) * parentSize +
                                                 glm::vec2(transform().localPosition()) * scale
                                           : low + (high - low) * pivot + offset() * scale;
    const glm::vec2 bottomLeft = pivotAt - size * pivot;
    return {parent.x + bottomLeft.x, parent.y + parent.height - bottomLeft.y - size.y, size.x, size.y};
}

Rect RectTransform::Layout(const GameObject& object, const Rect& parent, float scale) {
    const auto* layout = object.GetComponent<RectTransform>();
    if (layout == nullptr) return parent;
    // A group on the parent wins over the object's own anchors, and its rect is used without
    // calling Place.
    if (auto placed = LayoutGroup::PlacedRect(object, parent, scale)) return *placed;
    return layout->Place(parent, scale);
}

glm::vec2 RectTransform::PreferredSizeOf(const GameObject& object) {
    const auto* layout = object.GetComponent<RectTransform>();
    const glm::vec2 size = layout != nullptr ? layout->sizeDelta : glm::vec2(0.0f);
    const auto* fitter = object.GetComponent<ContentSizeFitter>();
    // Scale 1 keeps the fitted size in canvas units.
    return fitter != nullptr ? fitter->Fit(size, 1.0f) : size;
}

Rect RectTransform::screenRect() const {
    return ScreenRectOf(*gameObject());
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    return PlaceOnScreen(object).rect;
}

glm::vec2 RectTransform::offset() const {
    // Before the first Settle the recorded position is zero, so the whole local position counts as
    // a move.
    return anchoredPosition + glm::vec2(transform().localPosition()) - placedLocal_;
}

bool RectTransform::Reparented() const {
    // Without the `settled_` check, an object not yet laid out would be compared with a parent
    // that was never recorded.
    return settled_ && placedParent_.Get() != transform().parent();
}

void RectTransform::Settle(const Rect& rect, const Rect& parentRect, float scale) {
    Transform* parent = transform().parent();
    const glm::vec2 parentSize{parentRect.width, parentRect.height};
    const glm::vec2 at = InFrame(rect, pivot, parentRect);
    // Must run before the record below is overwritten, since Reparented and offset both read it.
    // Under a new parent the anchored position is solved backwards from the rect, undoing the
    // anchor sum in Place, so the object stays where it shows.
    anchoredPosition =
        Reparented() ? (at - glm::mix(anchorMin, anchorMax, pivot) * parentSize) / scale : offset();
    placedLocal_ = (at - PivotOf(parent) * parentSize) / scale;
    placedParent_.Reset(parent);
    settled_ = true;
    // Writing exactly the recorded value makes offset equal `anchoredPosition` until something
    // else moves the Transform.
    transform().SetLocalPosition({placedLocal_, transform().localPosition().z});
}

glm::vec2 RectTransform::PivotPoint(const GameObject& object, const Rect& rect, float screenHeight) {
    const auto* layout = object.GetComponent<RectTransform>();
    const glm::vec2 pivot = layout != nullptr ? layout->pivot : glm::vec2(0.5f);
    return {rect.x + rect.width * pivot.x, screenHeight - (rect.y + rect.height * (1.0f - pivot.y))};
}

void RectTransform::Awake() {
    // Settled now, so code that moves a view right after making it moves it from where it shows.
    const Transform* parent = transform().parent();
    // A root has no parent rect to settle against, so its Transform is left as it is.
    if (parent == nullptr) return;
    const Placement self = PlaceOnScreen(*gameObject());
    Settle(self.rect, PlaceOnScreen(*parent->gameObject()).rect, self.scale);
}

Rect RectTransform::canvasRect() const {
    const Placement placed = PlaceOnScreen(*gameObject());
    const float s = placed.scale;
    return {placed.rect.x / s, placed.rect.y / s, placed.rect.width / s, placed.rect.height / s};
}

}  // namespace platform
