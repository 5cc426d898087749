/*
 * Flattens a canvas's object tree into a list of nodes with screen rects, alphas and clips, and
 * can then write those rects back to the Transforms. Walk appends an object before it enters its
 * children, so list order is draw order and a parent's index is lower than its children's. Settle
 * works on that finished list, reaching each parent's rect through the index.
 */
#include "platform/ui/UiTree.h"

#include <glm/common.hpp>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
    const glm::vec2 min = glm::max(a.Min(), b.Min());
    // Rects that do not meet give zero size, never a negative one, and such a clip contains no
    // point: spans 0 to 50 and 80 to 100 give min 80, max 80 and width 0.
    const glm::vec2 max = glm::max(min, glm::min(a.Max(), b.Max()));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

class Walk {
public:
    Walk(float scale, std::vector<UiNode>& nodes) : scale_(scale), nodes_(nodes) {}

    // Alpha, blocking and clip are passed by value, so what an object changes reaches its
    // descendants but not its siblings. Groups of alpha 0.5 inside 0.5 give 0.25.
    void Visit(GameObject& object, const Rect& rect, float alpha, bool blocks, std::optional<Rect> clip,
               int parent) {
        for (const auto* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        // The mask's own graphics show whole; it cuts only what lies below it.
        nodes_.push_back({&object, rect, alpha, blocks, clip, parent});
        // Kept as an index because the list may reallocate as deeper visits append to it.
        const int index = static_cast<int>(nodes_.size()) - 1;
        if (const auto* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->enabled())
            clip = clip ? Overlap(*clip, rect) : rect;
        const LayoutGroup::Placement placement = LayoutGroup::ArrangeChildren(object, rect, scale_);
        for (const Transform* child : object.transform().children()) {
            GameObject& next = *child->gameObject();
            if (!next.activeInHierarchy() || HasDisabledCanvas(next)) continue;
            const Rect* placed = LayoutGroup::Find(placement, next);
            // A child that the layout group did not place works out its own rect within this one.
            Visit(next, placed != nullptr ? *placed : RectTransform::Layout(next, rect, scale_), alpha,
                  blocks, clip, index);
        }
    }

private:
    static bool HasDisabledCanvas(const GameObject& object) {
        const auto* canvas = object.GetComponent<Canvas>();
        return canvas != nullptr && !canvas->enabled();
    }

    float scale_;
    std::vector<UiNode>& nodes_;
};

}  // namespace

void UiTree::Collect(const Canvas& canvas, glm::vec2 screenSize, std::vector<UiNode>& nodes) {
    nodes.clear();
    Walk(canvas.scaleFactor(screenSize), nodes)
        .Visit(*canvas.gameObject(), Rect{0.0f, 0.0f, screenSize.x, screenSize.y}, 1.0f, true, std::nullopt,
               -1);
}

}  // namespace platform

namespace platform {

void UiTree::Settle(Canvas& canvas, glm::vec2 screenSize, std::vector<UiNode>& nodes) {
    Collect(canvas, screenSize, nodes);
    const float scale = canvas.scaleFactor(screenSize);
    canvas.StandForScreen(screenSize);
    for (const UiNode& node : nodes) {
        // The canvas's own node has no parent to be placed against.
        if (node.parent < 0) continue;
        const UiNode& parent = nodes[static_cast<std::size_t>(node.parent)];
        if (auto* layout = node.object->GetComponent<RectTransform>()) {
            layout->Settle(node.rect, parent.rect, scale);
            continue;
        }
        // Without a RectTransform, the position is the offset between the two pivots, turned from
        // pixels into canvas units: 300 pixels at scale 2 are 150 units.
        const glm::vec2 local = (RectTransform::PivotPoint(*node.object, node.rect, screenSize.y) -
                                 RectTransform::PivotPoint(*parent.object, parent.rect, screenSize.y)) /
                                scale;
        Transform& t = node.object->transform();
        // Layout decides x and y alone; z keeps its value.
        t.SetLocalPosition({local, t.localPosition().z});
    }
}

}  // namespace platform
