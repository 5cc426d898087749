/*
 * Collects input from window events and from a script, and answers the game's queries about the
 * current frame. Both sources feed pointer and key events that are queued in button states and
 * touches; RunPhase then advances those once per frame, so a press or release shows from that
 * point on. Finger 0 and the left mouse button are one pointer. Named axes and buttons combine
 * fixed key bindings with on-screen controls.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {
namespace {

struct AxisKeys {
    std::string_view axis;
    std::array<KeyCode, 2> negative;
    std::array<KeyCode, 2> positive;
};

constexpr std::array kAxisKeys{
    AxisKeys{"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    AxisKeys{"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
};

struct ButtonKey {
    std::string_view button;
    KeyCode key;
};

constexpr std::array kButtonKeys{
    ButtonKey{"Jump", KeyCode::Space},
    ButtonKey{"Submit", KeyCode::Return},
    ButtonKey{"Cancel", KeyCode::Escape},
};

std::optional<KeyCode> FromSdl(SDL_Keycode key) {
    // SDL numbers a to z in sequence, so SDLK_c gives 2. The cast relies on KeyCode numbering A to
    // Z from 0 in the same order.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(key - SDLK_a);
    switch (key) {
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        default:
            return std::nullopt;
    }
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

void InputSystem::RunPhase() {
    // Script steps go in before the states advance, so they take effect in the very frame they
    // name.
    if (script_) {
        for (const auto& step : script_->At(engine_.clock().frameCount)) {
            std::visit([this](const auto& action) { Feed(action); }, step.action);
        }
    }
    // A state takes at most one real change per call, so a down and up queued together show in two
    // successive frames. A second call in one frame would swallow a press before the game saw it.
    for (ButtonState& key : keys_) key.Advance();
    for (ButtonState& button : mouse_) button.Advance();
    controls_.Advance();
    touches_.Advance(engine_.clock().unscaledTime);
}

// Finger 0 also drives the mouse position and the left button, so code that reads the mouse works
// with touch and with scripts. An event without a position leaves the mouse where it was.
void InputSystem::Feed(const PointerEvent& event) {
    if (event.finger == 0) {
        if (event.position) mousePosition_ = *event.position;
        // A Move must stay out, as it would be pushed as a release and end the press in the middle
        // of a drag. Up and Cancel both count as a release.
        if (event.kind != PointerEvent::Kind::Move) mouse_[0].Push(event.kind == PointerEvent::Kind::Down);
    }
    touches_.Push(event);
}

void InputSystem::Feed(const KeyEvent& event) {
    keys_[static_cast<std::size_t>(event.key)].Push(event.down);
}

bool InputSystem::anyKeyDown() const {
    return std::ranges::any_of(keys_, &ButtonState::pressed);
}

Touch InputSystem::GetTouch(int index) const {
    if (index >= 0 && index < touches_.count()) return touches_.at(index);
    Log::Error("Input.GetTouch(" + std::to_string(index) + "): there are " +
               std::to_string(touches_.count()) + " touches in this frame");
    Touch none;
    // Fingers are numbered from 0, so -1 cannot be mistaken for a real touch.
    none.fingerId = -1;
    return none;
}

// The query is a pointer to a ButtonState getter, so held, pressed and released share one range
// check. A button out of range reads false without a log line.
bool InputSystem::MouseIs(int button, ButtonQuery query) const {
    if (button < 0 || button >= kMouseButtons) return false;
    return (mouse_[static_cast<std::size_t>(button)].*query)();
}

float InputSystem::GetAxis(std::string_view name) {
    const auto fromKeys = KeyAxis(name);
    const auto fromControl = controls_.Axis(name);
    // An empty optional means the name is unknown to that source, unlike 0, which means known but
    // at rest; only a name unknown to both is reported.
    if (!fromKeys && !fromControl) {
        ReportUnknown("axis", name, "it reads 0");
        return 0.0f;
    }
    const float keys = fromKeys.value_or(0.0f), control = fromControl.value_or(0.0f);
    // The stronger source wins and a tie goes to the keys: a control at -0.4 with no key held
    // gives -0.4, but keys at 1 beat a control at -1.
    return std::abs(control) > std::abs(keys) ? control : keys;
}

std::optional<float> InputSystem::KeyAxis(std::string_view name) const {
    auto bound = std::ranges::find(kAxisKeys, name, &AxisKeys::axis);
    if (bound == kAxisKeys.end()) return std::nullopt;
    auto anyHeld = [this](const auto& keys) {
        return std::ranges::any_of(keys, [this](KeyCode k) { return GetKey(k); });
    };
    // Two keys for the same direction count once, so D with RightArrow gives 1, and opposite
    // directions cancel out: A with D gives 1 - 1 = 0.
    return (anyHeld(bound->positive) ? 1.0f : 0.0f) - (anyHeld(bound->negative) ? 1.0f : 0.0f);
}

// A name may be fed by a key, a control or both, and the query is true when it holds for either.
bool InputSystem::ButtonIs(std::string_view name, ButtonQuery query) {
    auto bound = std::ranges::find(kButtonKeys, name, &ButtonKey::button);
    const ButtonState* key = bound != kButtonKeys.end() ? &Key(bound->key) : nullptr;
    const ButtonState* control = controls_.Button(name);
    if (key == nullptr && control == nullptr) {
        ReportUnknown("button", name, "it reads as up");
        return false;
    }
    return (key != nullptr && (key->*query)()) || (control != nullptr && (control->*query)());
}

void InputSystem::ReportUnknown(std::string_view what, std::string_view name, std::string_view reads) {
    // The prefix keeps an axis and a button of the same name apart, so each gets its own warning.
    // Games tend to ask every frame, and the set holds that to one line per name.
    std::string key = std::string(what) + '/' + std::string(name);
    if (!reported_.insert(std::move(key)).second) return;
    Log::Warning("Input: no key or on-screen control feeds the " + std::string(what) + " '" +
                 std::string(name) + "'; " + std::string(reads));
}

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_WINDOWEVENT:
            // Once focus is gone, the releases may go to another window, and keys would stay held
            // here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default:
            break;
    }
}

void InputSystem::HandleMouse(const SDL_Event& event) {
    // SDL copies touches into mouse events; those arrive as fingers too.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        mousePosition_ = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Motion without the left button is mere hovering: it updates the mouse position but makes
        // no touch move and is not recorded.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            FeedFromWindow(PointerEvent{PointerEvent::Kind::Move, 0, mousePosition_});
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    mousePosition_ = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.button == SDL_BUTTON_LEFT) {
        FeedFromWindow(
            PointerEvent{down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0, mousePosition_});
    } else if (button.button == SDL_BUTTON_RIGHT) {
        // The right and middle buttons have no pointer event or script command, so they go
        // straight to their state and past the recorder.
        mouse_[1].Push(down);
    } else if (button.button == SDL_BUTTON_MIDDLE) {
        mouse_[2].Push(down);
    }
}

void InputSystem::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL's copy of a mouse event as a touch; the mouse event itself is handled.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const bool down = event.type == SDL_FINGERDOWN, up = event.type == SDL_FINGERUP;
    const auto id = FingerFor(finger.touchId, finger.fingerId, down);
    // A move or up of a finger with no known down is dropped, for instance one still on the screen
    // after ReleaseAll.
    if (!id) return;
    const auto& settings = engine_.settings();
    // SDL gives finger positions as shares of the window with y pointing down. On a 1280 by 720
    // screen, (0.5, 0.25) becomes (640, 540).
    const glm::vec2 at(finger.x * static_cast<float>(settings.screenWidth),
                       (1.0f - finger.y) * static_cast<float>(settings.screenHeight));
    const auto kind = down ? PointerEvent::Kind::Down
                      : up ? PointerEvent::Kind::Up
                           : PointerEvent::Kind::Move;
    FeedFromWindow(PointerEvent{kind, *id, at});
    // The number is given back after the up has been fed with it, so that a later finger can take
    // it.
    if (up) fingers_.erase({finger.touchId, finger.fingerId});
}

void InputSystem::HandleKey(const SDL_Event& event) {
    // Holding a key makes the system send further downs, which would change no state but would
    // clutter a recording.
    if (event.key.repeat != 0) return;
    if (auto key = FromSdl(event.key.keysym.sym)) FeedFromWindow(KeyEvent{*key, event.type == SDL_KEYDOWN});
}

// Window events pass through here so that they can be recorded; script steps call Feed directly
// and are not recorded again. The step carries the next frame's number because the change waits
// for the next RunPhase, which is where a replay will feed it.
template <class Event>
void InputSystem::FeedFromWindow(const Event& event) {
    Feed(event);
    if (recorder_) recorder_(InputScript::Step{engine_.clock().frameCount + 1, event});
}

void InputSystem::ReleaseAll() {
    // A release of something that is up changes nothing, so everything can be released.
    for (ButtonState& key : keys_) key.Push(false);
    for (ButtonState& button : mouse_) button.Push(false);
    for (int i = 0; i < touches_.count(); ++i)
        Feed(PointerEvent{PointerEvent::Kind::Cancel, touches_.at(i).fingerId, {}});
    // Forgetting the fingers frees their numbers; one still on the screen is ignored until it goes
    // down again.
    fingers_.clear();
}

// SDL counts y down from the top and the game counts up from the bottom: with a height of 720, y =
// 20 becomes 700.
glm::vec2 InputSystem::FromWindow(float x, float y) const {
    return {x, static_cast<float>(engine_.settings().screenHeight) - y};
}

// Maps SDL's device and finger pair to a small number that stays the same until the finger lifts.
// A new finger takes the lowest free one: with 0 and 1 down, lifting 0 makes the next finger 0
// again.
std::optional<int> InputSystem::FingerFor(std::int64_t device, std::int64_t finger, bool down) {
    const std::pair key{device, finger};
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!down) return std::nullopt;
    int free = 0;
    while (std::ranges::any_of(fingers_, [free](const auto& entry) { return entry.second == free; })) ++free;
    fingers_[key] = free;
    return free;
}

}  // namespace platform
