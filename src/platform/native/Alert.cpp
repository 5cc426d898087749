/*
 * Show fills in an Alert component on a canvas of its own sorting order, and Build lays out the
 * blocker, the panel and the buttons from those fields. Button clicks and the back key both end in
 * Press, the one place that closes the alert and calls back. The closed_ flag makes the first
 * press the only one that counts and hides a pressed alert from Top.
 */
#include "platform/native/Alert.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/native/NativeUi.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace platform {
namespace {

constexpr Color kBlocker{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPanel{0.98f, 0.97f, 0.95f, 1.0f};
constexpr Color kTitle{0.13f, 0.13f, 0.15f, 1.0f};
constexpr Color kMessage{0.30f, 0.30f, 0.33f, 1.0f};
constexpr Color kButton{0.18f, 0.50f, 0.93f, 1.0f};
constexpr Color kButtonText{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

Alert& Alert::Show(std::string title, std::string message, std::string button, Callback onPressed) {
    return Show(std::move(title), std::move(message), std::vector<std::string>{std::move(button)},
                std::move(onPressed));
}

Alert& Alert::Show(std::string title, std::string message, std::vector<std::string> buttons,
                   Callback onPressed) {
    // Later code relies on at least one label: AddButton divides by the number of buttons, and the
    // back key presses index size() - 1, which would wrap around for an empty list.
    if (buttons.empty()) {
        Log::Warning("Alert '" + title + "' was given no button; it gets \"Ok\" so it can be closed");
        buttons.emplace_back("Ok");
    }
    GameObject& root = NativeUi::Canvas("Alert", NativeUi::kAlertSortingOrder);
    auto* alert = root.AddComponent<Alert>();
    alert->title_ = std::move(title);
    alert->message_ = std::move(message);
    alert->buttons_ = std::move(buttons);
    alert->onPressed_ = std::move(onPressed);
    // Build reads the title, message and labels, so it has to follow the assignments above.
    alert->Build();
    Log::Info("Alert '" + alert->title_ + "' opened");
    return *alert;
}

Alert* Alert::Top() {
    const std::vector<Alert*> alerts = FindObjectsOfType<Alert>();
    // The search result is walked from its end, and the last alert not yet closed is taken as the
    // top one. Checking closed_ skips a pressed alert even if the search still returns it.
    for (auto it = alerts.rbegin(); it != alerts.rend(); ++it) {
        if (!(*it)->closed_) return *it;
    }
    return nullptr;
}

GameObject* Alert::Button(std::string_view label) const {
    // The two vectors run in parallel, because AddButton appends one object per label in index
    // order.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == label) return buttonObjects_[i].Get();
    }
    return nullptr;
}

void Alert::Build() {
    GameObject& root = *gameObject();
    NativeUi::Image(NativeUi::Fill(root, "Blocker"), kBlocker, true);
    GameObject& panel = NativeUi::Rect(root, "Panel", {.size = {640.0f, 320.0f}});
    NativeUi::Image(panel, kPanel, true);
    // Sizes add to the span between the anchors: the title is 640 - 56 = 584 wide, and from 28
    // below the panel's top its 44 units reach down to 72.
    GameObject& title = NativeUi::Rect(panel, "Title",
                                       {.anchorMin = {0.0f, 1.0f},
                                        .anchorMax = {1.0f, 1.0f},
                                        .pivot = {0.5f, 1.0f},
                                        .position = {0.0f, -28.0f},
                                        .size = {-56.0f, 44.0f}});
    NativeUi::Label(title, title_, 32, kTitle, TextAnchor::MiddleCenter, true);
    // The message fills what the title and the buttons leave: 84 units from the top, 108 from the bottom.
    GameObject& message = NativeUi::Rect(panel, "Message",
                                         {.anchorMin = {0.0f, 0.0f},
                                          .anchorMax = {1.0f, 1.0f},
                                          .position = {0.0f, 12.0f},
                                          .size = {-72.0f, -192.0f}});
    NativeUi::Label(message, message_, 24, kMessage, TextAnchor::MiddleCenter);
    // The row is 640 - 40 = 600 wide and spans 28 to 92 units above the panel's bottom, 16 short
    // of the message.
    GameObject& row = NativeUi::Rect(panel, "Buttons",
                                     {.anchorMin = {0.0f, 0.0f},
                                      .anchorMax = {1.0f, 0.0f},
                                      .pivot = {0.5f, 0.0f},
                                      .position = {0.0f, 28.0f},
                                      .size = {-40.0f, 64.0f}});
    for (std::size_t i = 0; i < buttons_.size(); ++i) AddButton(row, i);
    // The back key dismisses the dialog as its last button does: "Cancel", "Close" or the only "Ok".
    root.AddComponent<BackKey>()->onBack.AddListener([this] { Press(buttons_.size() - 1); });
}

// Each button gets an equal share of the row, less 16 units. With two buttons, index 1 is anchored
// from 0.5 to 1.0 of the 600 units, so it is 300 - 16 = 284 wide.
void Alert::AddButton(GameObject& row, std::size_t index) {
    const float count = static_cast<float>(buttons_.size());
    const float at = static_cast<float>(index);
    GameObject& object = NativeUi::Rect(
        row, buttons_[index],
        {.anchorMin = {at / count, 0.0f}, .anchorMax = {(at + 1.0f) / count, 1.0f}, .size = {-16.0f, 0.0f}});
    NativeUi::Image(object, kButton, true);
    // The namespace is spelled out because inside this class plain Button means the member
    // function.
    auto* button = object.AddComponent<platform::Button>();
    // The Ref turns a click that comes after the alert is gone into nothing, and the index keeps
    // buttons with equal labels apart.
    button->onClick.AddListener([self = Ref<Alert>(this), index] {
        if (self) self->Press(index);
    });
    NativeUi::Label(NativeUi::Fill(object, "Label"), buttons_[index], 24, kButtonText,
                    TextAnchor::MiddleCenter, true);
    buttonObjects_.emplace_back(&object);
}

void Alert::Press(std::size_t index) {
    // A second press, such as another finger or the back key before the object is gone, stops
    // here.
    if (closed_) return;
    closed_ = true;
    Destroy(gameObject());
    const std::string label = buttons_[index];
    Log::Info("Alert '" + title_ + "': \"" + label + "\" pressed");
    // The callback comes last, when closed_ is already set, so an alert opened or looked up from
    // it never meets this one as the open one. It gets a local copy of the label, not a reference
    // into buttons_.
    if (onPressed_) onPressed_(label);
}

}  // namespace platform
