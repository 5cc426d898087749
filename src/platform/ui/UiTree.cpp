#include "platform/ui/UiTree.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

class Walk {
public:
    Walk(float scale, std::vector<UiNode>& nodes) : scale_(scale), nodes_(nodes) {}

    void Visit(GameObject& object, const Rect& rect, float alpha, bool blocks) {
        for (const auto* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
        nodes_.push_back({&object, rect, alpha, blocks});
        for (const Transform* child : object.transform().children()) {
            GameObject& next = *child->gameObject();
            if (!next.activeInHierarchy() || HasDisabledCanvas(next)) continue;
            Visit(next, RectTransform::Layout(next, rect, scale_), alpha, blocks);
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
        .Visit(*canvas.gameObject(), Rect{0.0f, 0.0f, screenSize.x, screenSize.y}, 1.0f, true);
}

}  // namespace platform
