/*
 * Turns the horizontal travel of a press into the value of a virtual input axis. The first pointer
 * to go down claims the control, and moves count only from that pointer. Its release or
 * cancellation gives up the claim and returns the axis to 0, so the next press can take over.
 */
#include "platform/ui/DragControl.h"

#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

void DragControl::Awake() {
    if (!(dragRange > 0.0f)) {
        Log::Warning("DragControl '" + name() + "': dragRange must be above 0; the axis '" + axisName +
                     "' stays at 0");
    }
}

void DragControl::OnPointerDown(const PointerEventData& pointer) {
    // While one finger holds the control, a second press is ignored and cannot reset the axis.
    if (pointer_) return;
    pointer_ = pointer.pointerId;
    SetAxis(0.0f);
}

void DragControl::OnPointerMove(const PointerEventData& pointer) {
    if (pointer_ != pointer.pointerId) return;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const Engine& engine = Engine::Current();
    const float scale = canvas != nullptr ? canvas->scaleFactor(Canvas::ScreenSize(engine)) : 1.0f;
    // `dragRange` is in canvas units, so the scale converts it to pixels: with range 200 and scale
    // 1.5, moving 150 px right of the press point gives 0.5.
    const float travel = (pointer.position.x - pointer.pressPosition.x) / (dragRange * scale);
    // A range of 0 makes the division infinite or NaN and a negative one would flip the direction;
    // both give 0 here.
    SetAxis(dragRange > 0.0f && std::isfinite(travel) ? travel : 0.0f);
}

void DragControl::OnPointerUp(const PointerEventData& pointer) {
    if (pointer_ == pointer.pointerId) Release();
}

void DragControl::OnPointerCancel(int pointerId) {
    if (pointer_ == pointerId) Release();
}

void DragControl::Release() {
    if (!pointer_) return;
    pointer_.reset();
    SetAxis(0.0f);
}

void DragControl::SetAxis(float value) const {
    Engine::Current().Service<InputSystem>().SetVirtualAxis(axisName, value);
}

}  // namespace platform
