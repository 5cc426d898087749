/*
 * Turns the authored lens fields and the object's transform into view and projection matrices, and
 * converts between screen pixels and world space. Lens values reach the maths through UsableLens,
 * which repairs a copy, so the public fields keep what was authored. PixelRect then scales the
 * repaired viewport by the current engine screen size. Nothing is cached: a changed field,
 * transform or screen size shows in the next call. ScreenPointToRay works from the lens directly,
 * while WorldToScreenPoint goes through both matrices, so a change to the projection must be made
 * in both.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"

namespace platform {
namespace {

// The old value is written into `problems` before the fallback overwrites it, so the warning shows
// what was authored.
void Replace(float& value, bool usable, float fallback, const char* name, std::string& problems) {
    if (usable) return;
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    problems += (problems.empty() ? "" : ", ") + std::string(name) + " " + text;
    value = fallback;
}

bool Finite(const glm::vec4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

}  // namespace

Camera* Camera::main() {
    // With several matching cameras, the order of the engine's objects and then of their
    // components decides.
    for (const auto& object : Engine::Current().objects()) {
        if (!object->activeInHierarchy() || object->IsDestroyPending() || !object->CompareTag("MainCamera"))
            continue;
        for (const auto& component : object->components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            if (camera != nullptr && camera->enabled() && IsQueryable(*camera)) return camera;
        }
    }
    return nullptr;
}

Camera::Lens Camera::UsableLens() const {
    Lens lens{fieldOfView, nearClipPlane, farClipPlane, orthographicSize, viewport};
    std::string problems;
    // The range checks are phrased so that NaN fails them and is replaced too.
    Replace(lens.fieldOfView, lens.fieldOfView > 0.0f && lens.fieldOfView < 180.0f, kDefaultFieldOfView,
            "fieldOfView", problems);
    // An orthographic near plane may be zero or negative, but a perspective one must lie ahead of
    // the camera.
    Replace(lens.nearClipPlane, orthographic ? std::isfinite(lens.nearClipPlane) : lens.nearClipPlane > 0.0f,
            kDefaultNearClipPlane, "nearClipPlane", problems);
    // Must follow the near plane's repair, which it compares against. Doubling keeps the fallback
    // beyond a distant near plane: near 800 with far 500 gives far 1600, not 1000.
    Replace(lens.farClipPlane, std::isfinite(lens.farClipPlane) && lens.farClipPlane > lens.nearClipPlane,
            std::max(kDefaultFarClipPlane, lens.nearClipPlane * 2.0f), "farClipPlane", problems);
    Replace(lens.orthographicSize, std::isfinite(lens.orthographicSize) && lens.orthographicSize > 0.0f,
            kDefaultOrthographicSize, "orthographicSize", problems);
    if (!Finite(lens.viewport) || !(lens.viewport.z > 0.0f && lens.viewport.w > 0.0f)) {
        problems += std::string(problems.empty() ? "" : ", ") + "viewport";
        lens.viewport = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    }
    // The flag is never reset, so values that go bad after the first warning are replaced
    // silently.
    if (!problems.empty() && !warned_) {
        warned_ = true;
        Log::Warning("Camera on '" + name() + "': unusable " + problems + "; the defaults stand in");
    }
    return lens;
}

glm::vec4 Camera::PixelRect(const glm::vec4& viewport) {
    const auto& settings = Engine::Current().settings();
    const glm::vec2 screen(static_cast<float>(settings.screenWidth),
                           static_cast<float>(settings.screenHeight));
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x, viewport.w * screen.y};
}

glm::vec4 Camera::pixelRect() const {
    return PixelRect(UsableLens().viewport);
}

float Camera::aspect() const {
    const glm::vec4 rect = pixelRect();
    // A screen of zero height gives 1 instead of a division by zero.
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Undoes the translation first, then the rotation; the conjugate of a unit quaternion is its
    // inverse.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const Lens lens = UsableLens();
    const float ratio = aspect();
    if (orthographic) {
        const float h = lens.orthographicSize, w = h * ratio;
        return glm::orthoLH_NO(-w, w, -h, h, lens.nearClipPlane, lens.farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), ratio, lens.nearClipPlane,
                                 lens.farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const Lens lens = UsableLens();
    const glm::vec4 rect = PixelRect(lens.viewport);
    // Maps the viewport to -1…1: in a rect starting at x 400 and 400 wide, pixel 600 gives 0.
    const glm::vec2 ndc = (screenPoint - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w) * 2.0f - 1.0f;
    const float ratio = rect.w > 0.0f ? rect.z / rect.w : 1.0f;
    const Transform& t = transform();
    if (orthographic) {
        const float h = lens.orthographicSize;
        const glm::vec3 onNearPlane(ndc.x * h * ratio, ndc.y * h, lens.nearClipPlane);
        // Orthographic rays are all parallel; only their origins differ.
        return {t.position() + t.rotation() * onNearPlane, t.forward()};
    }
    const float h = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    const glm::vec3 ahead(ndc.x * h * ratio, ndc.y * h, 1.0f);
    // `ahead` has depth 1, so scaling it by the near distance lands exactly on the near plane.
    return {t.position() + t.rotation() * (ahead * lens.nearClipPlane), glm::normalize(t.rotation() * ahead)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no place on screen; keep it far off rather than at infinity.
    const float w = std::abs(clip.w) < 1e-6f ? std::copysign(1e-6f, clip.w) : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec4 rect = pixelRect();
    // Not clamped, so points out of view fall outside the rect. Behind a perspective camera the
    // negative w mirrors x and y, so check the sign of z before using them.
    return {rect.x + (ndc.x + 1.0f) * 0.5f * rect.z, rect.y + (ndc.y + 1.0f) * 0.5f * rect.w, view.z};
}

}  // namespace platform
