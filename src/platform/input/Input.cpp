/*
 * Gives game code static access to input by passing each query to the InputSystem of the current
 * engine. It keeps no state of its own, so what a query answers, and what it logs, is decided by
 * that service.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"
#include "platform/object/Engine.h"

namespace platform {
namespace {
// Looks the service up anew for each query rather than caching a reference, which would go on
// pointing at the old service once another engine became current.
InputSystem& System() {
    return Engine::Current().Service<InputSystem>();
}
}  // namespace

int Input::touchCount() {
    return System().touchCount();
}
Touch Input::GetTouch(int index) {
    return System().GetTouch(index);
}
glm::vec2 Input::mousePosition() {
    return System().mousePosition();
}
bool Input::GetMouseButton(int button) {
    return System().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return System().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return System().GetMouseButtonUp(button);
}
bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}
bool Input::anyKeyDown() {
    return System().anyKeyDown();
}
float Input::GetAxis(std::string_view name) {
    return System().GetAxis(name);
}
bool Input::GetButton(std::string_view name) {
    return System().GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return System().GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return System().GetButtonUp(name);
}

}  // namespace platform
