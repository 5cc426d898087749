#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {

class GameObject;

/// A native alert dialog drawn with the engine's UI as a modal panel over everything: a dimmed
/// full-screen blocker that takes every touch, and a panel with the title, the message and one button
/// per label, in order. Pressing a button closes the alert and reports its label once; the back key
/// presses the last one. Alerts outlive scene loads, as the system's dialogs do, and a later one opens on
/// top of an earlier one. Headless, the same panel is laid out, so a test taps a button with
/// `UiSystem::Click(*alert.Button("Ok"))`.
class Alert final : public Component {
public:
    using Callback = std::function<void(const std::string& pressedLabel)>;

    /// The one-button alert.
    static Alert& Show(std::string title, std::string message, std::string button, Callback onPressed = {});
    /// The multi-button alert. No label at all gets an "Ok" button (with a warning), so the alert can
    /// always be closed. The callback runs during the frame's input, and may open another alert; an owner
    /// that can be destroyed before the press should capture a Ref to itself.
    static Alert& Show(std::string title, std::string message, std::vector<std::string> buttons,
                       Callback onPressed);
    /// The open alert on top, or nullptr.
    static Alert* Top();

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& buttons() const { return buttons_; }
    /// The first button with this label, or nullptr.
    GameObject* Button(std::string_view label) const;

private:
    void Build();
    void AddButton(GameObject& row, std::size_t index);
    void Press(std::size_t index);

    std::string title_;
    std::string message_;
    std::vector<std::string> buttons_;
    Callback onPressed_;
    std::vector<Ref<GameObject>> buttonObjects_;
    bool closed_ = false;
};

}  // namespace platform
