#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputSystem.h"
#include "platform/object/Engine.h"
#include "platform/object/Ref.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiNode.h"

namespace platform {

class Canvas;
class GameObject;
class PointerTarget;
class Renderer;

/// The UI service of one engine: lays out, draws and hit-tests its canvases. Every frame's input phase
/// hands the touches of `Input` to the widgets, right after the input service (started before it) has
/// read them, and the render service draws the UI over the world as its overlay.
///
/// Canvases draw in order of `sortingOrder`, equal orders by creation; within a canvas each object
/// before its children and siblings in order, so later means on top. A touch goes to the top-most
/// enabled graphic with `raycastTarget` under it, and from there to the nearest active, enabled widget
/// at or above that graphic; what lies beneath never sees it. A canvas group that is not interactable
/// blocks touches without acting on them; one that does not block raycasts lets them through. A press
/// that travels `kDragThreshold` on a widget that does not take drags moves to the nearest one above it
/// that does (a scroll view), the first widget seeing it cancelled.
///
/// A touch that begins on a graphic that takes raycasts is claimed (`Touch::claimed`), so gameplay, which
/// updates after the input phase, reads only the touches the UI left.
///
/// Screen points are pixels from the bottom-left, y up, as `Input` reports touches.
class UiSystem {
public:
    using Needs = ServiceList<InputSystem, RenderSystem>;
    static constexpr FramePhase kPhase = FramePhase::Input;
    /// The pointer of `Click`, apart from every finger.
    static constexpr int kClickPointer = -1;
    /// Screen pixels a press must travel before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// Settles the UI's Transforms, then hands this frame's touches to the widgets.
    void RunPhase() {
        Settle();
        ReadTouches();
    }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// A press by `pointerId`; a press it still holds is cancelled first.
    void PointerDown(glm::vec2 screenPoint, int pointerId = 0);
    void PointerMove(glm::vec2 screenPoint, int pointerId = 0);
    void PointerUp(glm::vec2 screenPoint, int pointerId = 0);
    void PointerCancel(int pointerId = 0);
    /// Taps the centre of the object's rect, as a finger would. True when the tap reached a widget on
    /// the object or above it (whether that widget acts on it is its own business); otherwise a warning
    /// names what took the tap instead.
    bool Click(GameObject& object);
    /// The object of the top-most graphic a touch here would land on, or nullptr.
    GameObject* Raycast(glm::vec2 screenPoint);

    /// Draws every active canvas with the renderer's UI calls, in draw order; the render service's
    /// overlay. Sprites are the render service's textures, so draw with its renderer.
    void Draw(Renderer& renderer);
    /// Brings every UI object's Transform in line with its rect (see RectTransform); every frame starts
    /// with it, headless too.
    void Settle();

private:
    struct Press {
        Ref<PointerTarget> target;
        glm::vec2 pressPosition;
    };

    std::vector<Canvas*> DrawOrder();
    void DrawCanvas(const Canvas& canvas, Renderer& renderer);
    GameObject* HitAt(glm::vec2 uiPoint);
    GameObject* HitIn(const Canvas& canvas, glm::vec2 uiPoint);
    PointerTarget* TargetAt(glm::vec2 uiPoint);
    void DownAt(glm::vec2 uiPoint, int pointerId);
    void UpAt(glm::vec2 uiPoint, int pointerId);
    /// The pointer's press and its event at `uiPoint`, or nullptr when its target is gone.
    PointerTarget* Pressed(int pointerId, glm::vec2 uiPoint, PointerEventData& event);
    /// The widget that now holds the pointer's press, once it has travelled far enough to be a drag.
    PointerTarget* DragHolder(PointerTarget& target, PointerEventData& event);
    glm::vec2 ToUi(glm::vec2 screenPoint) const;
    glm::vec2 screenSize() const;
    void ReadTouches();

    Engine& engine_;
    RenderSystem& render_;
    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Press> presses_;
    std::vector<UiNode> nodes_;
};

}  // namespace platform
