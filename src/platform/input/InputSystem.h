#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/input/ButtonState.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyEvent.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/VirtualControls.h"
#include "platform/object/Engine.h"

union SDL_Event;

namespace platform {

/// The input service of one engine: touches, the mouse, keys, and named virtual axes and buttons.
/// Raw input (window events, the input script, tests) queues up; each frame's input phase turns it into
/// what the game reads through `Input` for the rest of that frame. Finger 0 is also the left mouse
/// button, so desktop clicks act as taps.
///
/// Axes from keys are raw (-1, 0 or 1, no smoothing): "Horizontal" from A/D and the left/right arrows,
/// "Vertical" from S/W and the down/up arrows. Buttons from keys: "Jump" (Space), "Submit" (Return),
/// "Cancel" (Escape). When keys and an on-screen control feed the same axis, the larger deflection wins.
class InputSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Input;

    static constexpr int kMouseButtons = 3;  ///< 0 left, 1 right, 2 middle

    explicit InputSystem(Engine& engine);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// Turns the input queued since the last frame into this frame's.
    void RunPhase();

    /// Mouse, finger and key events of the window; others are ignored.
    void HandleEvent(const SDL_Event& event);
    void Feed(const PointerEvent& event);
    void Feed(const KeyEvent& event);
    /// On-screen controls; see `VirtualControls` for when each change shows.
    void SetVirtualAxis(std::string_view name, float value) { controls_.SetAxis(name, value); }
    void SetVirtualButton(std::string_view name, bool down) { controls_.SetButton(name, down); }
    /// Hands every mouse, finger and key event of the window to `sink` as the script step that replays
    /// it: the frame is the one whose input phase takes it. Script steps and fed events are not handed on.
    void Record(std::function<void(const InputScript::Step&)> sink) { recorder_ = std::move(sink); }
    /// Replays a script from now on: the steps of frame N are fed at the start of frame N's input phase.
    void Play(InputScript script) { script_ = std::move(script); }

    int touchCount() const { return touches_.count(); }
    /// A control took the finger's touch: `Touch::claimed` from now to its end.
    void ClaimTouch(int fingerId) { touches_.Claim(fingerId); }
    /// Out of range: an error line and a Canceled touch.
    Touch GetTouch(int index) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return MouseIs(button, &ButtonState::held); }
    bool GetMouseButtonDown(int button) const { return MouseIs(button, &ButtonState::pressed); }
    bool GetMouseButtonUp(int button) const { return MouseIs(button, &ButtonState::released); }
    bool GetKey(KeyCode key) const { return Key(key).held(); }
    bool GetKeyDown(KeyCode key) const { return Key(key).pressed(); }
    bool GetKeyUp(KeyCode key) const { return Key(key).released(); }
    /// Some key went down this frame.
    bool anyKeyDown() const;
    /// -1…1; a name no key or control feeds reads 0, with a warning the first time.
    float GetAxis(std::string_view name);
    bool GetButton(std::string_view name) { return ButtonIs(name, &ButtonState::held); }
    bool GetButtonDown(std::string_view name) { return ButtonIs(name, &ButtonState::pressed); }
    bool GetButtonUp(std::string_view name) { return ButtonIs(name, &ButtonState::released); }

private:
    using ButtonQuery = bool (ButtonState::*)() const;

    /// Keys, buttons and fingers held when the window loses focus would otherwise never come up.
    void ReleaseAll();
    std::optional<float> KeyAxis(std::string_view name) const;
    const ButtonState& Key(KeyCode key) const { return keys_[static_cast<std::size_t>(key)]; }
    bool MouseIs(int button, ButtonQuery query) const;
    bool ButtonIs(std::string_view name, ButtonQuery query);
    void ReportUnknown(std::string_view what, std::string_view name, std::string_view reads);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    /// Feeds an event of the window, and records it.
    template <class Event>
    void FeedFromWindow(const Event& event);
    /// Window coordinates (origin top-left, y down) to screen pixels (origin bottom-left, y up).
    glm::vec2 FromWindow(float x, float y) const;
    /// Our finger number for a window finger: the lowest one free when it goes down.
    std::optional<int> FingerFor(std::int64_t device, std::int64_t finger, bool down);

    Engine& engine_;
    TouchTracker touches_;
    std::array<ButtonState, kKeyCodeCount> keys_{};
    std::array<ButtonState, kMouseButtons> mouse_{};
    glm::vec2 mousePosition_{0.0f};
    VirtualControls controls_;
    std::optional<InputScript> script_;
    std::function<void(const InputScript::Step&)> recorder_;
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
