#pragma once

#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {

class CanvasGroup;
class Text;

/// A short message at the bottom of the screen that touches pass through, gone after a couple of
/// seconds of real time (so a paused game still loses it); the desktop's stand-in for the phone's
/// small confirmations. One at a time: a new toast replaces the one showing.
class Toast final : public Component {
public:
    static constexpr float kSeconds = 2.0f;

    static Toast& Show(std::string_view message, float seconds = kSeconds);
    /// The toast showing, or nullptr.
    static Toast* Current();

    /// Empty once its text is gone.
    std::string message() const;

    void Update() override;

private:
    float remaining_ = kSeconds;
    Ref<CanvasGroup> group_;
    Ref<Text> text_;
};

}  // namespace platform
