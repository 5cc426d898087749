/*
 * Draws the canvases as an overlay and routes pointer presses to their widgets. Drawing and
 * hit-testing both lay a canvas out afresh into the shared `nodes_`, so its contents last only
 * until the next layout. Drawing walks canvases and nodes forwards and hit-testing walks them
 * backwards, so what is drawn last is hit first. A press stays in `presses_` from down until up or
 * cancel, and its moves and release go to the remembered widget, not to whatever lies under the
 * pointer by then. Points arrive y up and pass through `ToUi` once; the private methods work in
 * y-down pixels.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiTree.h"

namespace platform {
namespace {

// One enabled graphic with `raycastTarget` is enough, however many the object carries.
bool IsRaycastTarget(const GameObject& object) {
    const auto graphics = object.GetComponents<Graphic>();
    return std::ranges::any_of(graphics, [](const Graphic* g) { return g->raycastTarget && g->enabled(); });
}

// The search starts at the parent so that the canvas does not find itself. `DrawOrder` takes root
// canvases alone, as a nested one is laid out within its root's tree.
bool IsRootCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.gameObject()->transform().parent();
    return parent == nullptr || parent->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

using Tints = std::vector<std::pair<const Graphic*, Color>>;

/// The tint of every graphic that an active widget of these nodes targets.
Tints TintsOf(const std::vector<UiNode>& nodes) {
    Tints tints;
    for (const UiNode& node : nodes) {
        for (const auto* widget : node.object->GetComponents<Selectable>()) {
            if (widget->enabled() && widget->targetGraphic)
                tints.emplace_back(widget->targetGraphic.Get(), widget->CurrentTint());
        }
    }
    return tints;
}

// Searched from the back, so when two widgets target the same graphic the one later in draw order
// wins. A graphic that no widget targets gets white, which leaves its colour unchanged when
// multiplied.
glm::vec4 TintOf(const Tints& tints, const Graphic& graphic) {
    for (auto it = tints.rbegin(); it != tints.rend(); ++it) {
        if (it->first == &graphic) return UiDrawContext::Vec4(it->second);
    }
    return glm::vec4(1.0f);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), render_(engine.Service<RenderSystem>()) {
    render_.SetOverlay([this](Renderer& renderer) { Draw(renderer); });
}

// The render service was made before this one, so it is still there to let go of the overlay.
UiSystem::~UiSystem() {
    render_.SetOverlay({});
}

void UiSystem::Add(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    // References whose canvas is already gone are swept out along the way.
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& ref) { return !ref || ref == &canvas; });
}

void UiSystem::PointerDown(glm::vec2 screenPoint, int pointerId) {
    DownAt(ToUi(screenPoint), pointerId);
}

void UiSystem::PointerMove(glm::vec2 screenPoint, int pointerId) {
    PointerEventData event;
    // `event` is filled in only when a target comes back.
    PointerTarget* target = Pressed(pointerId, ToUi(screenPoint), event);
    if (target != nullptr) DragHolder(*target, event)->OnPointerMove(event);
}

// The distance is a straight line from the press point, not the path travelled: a press at (100,
// 100) now at (106, 108) is 10 pixels away, which is no longer below the threshold, so a widget
// that takes no drags gives the press up if one above it does.
PointerTarget* UiSystem::DragHolder(PointerTarget& target, PointerEventData& event) {
    if (target.TakesDrags() || glm::distance(event.position, event.pressPosition) < kDragThreshold)
        return &target;
    for (const Transform* t = target.gameObject()->transform().parent(); t != nullptr; t = t->parent()) {
        for (PointerTarget* above : t->gameObject()->GetComponents<PointerTarget>()) {
            if (!above->enabled() || !above->TakesDrags()) continue;
            target.OnPointerCancel(event.pointerId);
            // Only the target changes; the stored press position stays, so later events still
            // measure from the original point.
            presses_[event.pointerId].target = above;
            // The new holder gets its down at the original press point, so the move that
            // `PointerMove` sends it next covers the whole distance so far.
            above->OnPointerDown(
                PointerEventData{event.pointerId, event.pressPosition, event.pressPosition, true});
            event.over = true;
            return above;
        }
    }
    // With no taker above, the press stays where it is and the search runs again on the next move.
    return &target;
}

void UiSystem::PointerUp(glm::vec2 screenPoint, int pointerId) {
    UpAt(ToUi(screenPoint), pointerId);
}

void UiSystem::PointerCancel(int pointerId) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return;
    PointerTarget* target = it->second.target.Get();
    // Erased before the callback, so a widget that calls back into this system finds no press for
    // the pointer. A widget disabled meanwhile is not told.
    presses_.erase(it);
    if (target != nullptr && target->isActiveAndEnabled()) target->OnPointerCancel(pointerId);
}

bool UiSystem::Click(GameObject& object) {
    if (!object.activeInHierarchy()) {
        Log::Warning("UI click on '" + object.name() + "' missed: the object is not active");
        return false;
    }
    const Rect rect = RectTransform::ScreenRectOf(object);
    // The rect is already in y-down pixels, so the centre skips `ToUi`.
    const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const PointerTarget* target = TargetAt(centre);
    // Worked out before the tap is sent, because the widget's reaction may change the scene. The
    // tap goes out even on a miss, and whatever covers the object then receives it.
    const bool reached = target != nullptr && object.transform().IsChildOf(target->gameObject()->transform());
    if (!reached) {
        const GameObject* hit = HitAt(centre);
        Log::Warning("UI click on '" + object.name() + "' missed: the tap lands on " +
                     (hit != nullptr ? "'" + hit->name() + "'" : std::string("nothing that takes touches")));
    }
    DownAt(centre, kClickPointer);
    UpAt(centre, kClickPointer);
    return reached;
}

GameObject* UiSystem::Raycast(glm::vec2 screenPoint) {
    return HitAt(ToUi(screenPoint));
}

void UiSystem::Settle() {
    for (Canvas* canvas : DrawOrder()) UiTree::Settle(*canvas, screenSize(), nodes_);
}

void UiSystem::Draw(Renderer& renderer) {
    for (const Canvas* canvas : DrawOrder()) DrawCanvas(*canvas, renderer);
}

// Rebuilt on each call, so a changed `sortingOrder` or active state counts at once. The sort is
// stable: canvases A, B and C added with orders 5, 0 and 5 come out as B, A, C.
std::vector<Canvas*> UiSystem::DrawOrder() {
    std::vector<Canvas*> order;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas != nullptr && canvas->isActiveAndEnabled() && IsRootCanvas(*canvas))
            order.push_back(canvas);
    }
    std::ranges::stable_sort(order, {}, [](const Canvas* c) { return c->sortingOrder; });
    return order;
}

void UiSystem::DrawCanvas(const Canvas& canvas, Renderer& renderer) {
    const glm::vec2 screen = screenSize();
    UiTree::Collect(canvas, screen, nodes_);
    // Collected for the whole canvas before drawing, since a widget may target a graphic on a node
    // that comes before its own.
    const Tints tints = TintsOf(nodes_);
    const float scale = canvas.scaleFactor(screen);
    std::optional<Rect> clip;
    for (const UiNode& node : nodes_) {
        // The renderer is told only when the clip differs from the previous node's. This relies on
        // each canvas starting unclipped, which the reset after the loop restores.
        if (node.clip != clip) renderer.SetUiClip(clip = node.clip);
        for (const Graphic* graphic : node.object->GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            // The group alpha scales only the alpha: a tint of 0.5 under a node alpha of 0.5 gives
            // 0.25. At zero the graphic is not drawn, yet it can still be hit, as `HitIn` does not
            // look at alpha.
            const glm::vec4 multiply = TintOf(tints, *graphic) * glm::vec4(1.0f, 1.0f, 1.0f, node.alpha);
            if (multiply.a <= 0.0f) continue;
            graphic->Draw(UiDrawContext{renderer, render_, node.rect, multiply, scale});
        }
    }
    if (clip) renderer.SetUiClip(std::nullopt);
}

GameObject* UiSystem::HitAt(glm::vec2 uiPoint) {
    const std::vector<Canvas*> order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (GameObject* hit = HitIn(**it, uiPoint)) return hit;
    }
    return nullptr;
}

// Children follow their parent in the list, so walking it backwards tries a child before the
// parent it covers.
GameObject* UiSystem::HitIn(const Canvas& canvas, glm::vec2 uiPoint) {
    UiTree::Collect(canvas, screenSize(), nodes_);
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (it->blocksRaycasts && it->Contains(uiPoint) && IsRaycastTarget(*it->object)) return it->object;
    }
    return nullptr;
}

// Climbs from the hit object to the first enabled widget. When there is none, nothing beneath the
// hit object is tried, so a plain panel swallows the tap.
PointerTarget* UiSystem::TargetAt(glm::vec2 uiPoint) {
    const GameObject* hit = HitAt(uiPoint);
    for (const Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (PointerTarget* target : t->gameObject()->GetComponents<PointerTarget>()) {
            if (target->enabled()) return target;
        }
    }
    return nullptr;
}

void UiSystem::DownAt(glm::vec2 uiPoint, int pointerId) {
    // Keeps each pointer to one press at a time.
    PointerCancel(pointerId);
    PointerTarget* target = TargetAt(uiPoint);
    if (target == nullptr) return;
    // Stored before the widget is told, so its callback already finds the press in place. A touch
    // that meets no widget stores nothing.
    presses_[pointerId] = Press{target, uiPoint};
    target->OnPointerDown(PointerEventData{pointerId, uiPoint, uiPoint, true});
}

void UiSystem::UpAt(glm::vec2 uiPoint, int pointerId) {
    PointerEventData event;
    PointerTarget* target = Pressed(pointerId, uiPoint, event);
    // Erased by key, which does no harm when `Pressed` has already dropped the entry, and done
    // before the callback.
    presses_.erase(pointerId);
    if (target != nullptr) target->OnPointerUp(event);
}

PointerTarget* UiSystem::Pressed(int pointerId, glm::vec2 uiPoint, PointerEventData& event) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) return nullptr;
    PointerTarget* target = it->second.target.Get();
    if (target == nullptr || !target->isActiveAndEnabled()) {
        presses_.erase(it);
        return nullptr;
    }
    // `over` comes from a fresh hit test: it is true while the pressed widget is still the one a
    // new touch here would reach.
    event = PointerEventData{pointerId, uiPoint, it->second.pressPosition, TargetAt(uiPoint) == target};
    return target;
}

// On a screen 1080 pixels high, y = 1000 from the bottom becomes 80 from the top.
glm::vec2 UiSystem::ToUi(glm::vec2 screenPoint) const {
    return {screenPoint.x, screenSize().y - screenPoint.y};
}

glm::vec2 UiSystem::screenSize() const {
    return Canvas::ScreenSize(engine_);
}

void UiSystem::ReadTouches() {
    InputSystem& input = engine_.Service<InputSystem>();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                // Claimed by what graphic is hit, not by whether a widget answers, so a touch on a
                // plain panel is also kept from gameplay.
                if (Raycast(touch.position) != nullptr) input.ClaimTouch(touch.fingerId);
                PointerDown(touch.position, touch.fingerId);
                break;
            case TouchPhase::Moved:
                PointerMove(touch.position, touch.fingerId);
                break;
            case TouchPhase::Ended:
                PointerUp(touch.position, touch.fingerId);
                break;
            case TouchPhase::Canceled:
                PointerCancel(touch.fingerId);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace platform
