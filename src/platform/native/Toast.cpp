/*
 * Builds each toast as a canvas of its own with a panel and a label, then counts it down in Update
 * until that canvas is destroyed. Show looks up the current toast through Current and destroys it
 * before building the next.
 */
#include "platform/native/Toast.h"

#include <algorithm>

#include "platform/native/NativeUi.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

Toast& Toast::Show(std::string_view message, float seconds) {
    if (Toast* showing = Current()) Destroy(showing->gameObject());
    GameObject& canvas = NativeUi::Canvas("Toast", NativeUi::kToastSortingOrder);
    auto* group = canvas.AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    GameObject& pill = NativeUi::Rect(canvas, "Toast Panel",
                                      {.anchorMin = {0.5f, 0.0f},
                                       .anchorMax = {0.5f, 0.0f},
                                       .pivot = {0.5f, 0.0f},
                                       .position = {0.0f, 112.0f},
                                       .size = {680.0f, 60.0f}});
    NativeUi::Image(pill, {0.12f, 0.12f, 0.14f, 0.88f}, false);
    GameObject& label = NativeUi::Fill(pill, "Toast Text");
    Text& text =
        NativeUi::Label(label, std::string(message), 24, {1.0f, 1.0f, 1.0f, 1.0f}, TextAnchor::MiddleCenter);

    auto* toast = canvas.AddComponent<Toast>();
    toast->remaining_ = seconds;
    toast->group_.Reset(group);
    toast->text_.Reset(&text);
    return *toast;
}

Toast* Toast::Current() {
    for (Toast* toast : FindObjectsOfType<Toast>()) {
        // Skips a toast already marked for destruction, so one that Show has replaced is not
        // reported as showing.
        if (!toast->gameObject()->IsDestroyPending()) return toast;
    }
    return nullptr;
}

std::string Toast::message() const {
    return text_ ? text_->text : std::string();
}

void Toast::Update() {
    remaining_ -= Time::unscaledDeltaTime();
    // Fully opaque until 0.3 s are left, then linear: 0.15 s left gives an alpha of 0.5. A toast
    // shown for less than 0.3 s starts out partly faded.
    if (group_) group_->alpha = std::clamp(remaining_ / kFadeSeconds, 0.0f, 1.0f);
    if (remaining_ <= 0.0f) Destroy(gameObject());
}

}  // namespace platform
