#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/render/Ray.h"

namespace platform {

/// A view of the world from its object's transform, in the left-handed world (+x right, +y up, +z
/// ahead). Screen points are pixels of the engine's screen with the origin at the bottom-left; the
/// camera exists headless too, so taps become rays without a window. Unusable lens values (a field of
/// view outside 0…180, a far plane not beyond the near one…) are replaced by the defaults, with one
/// warning per camera.
class Camera final : public Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000.0f;
    static constexpr float kDefaultOrthographicSize = 5.0f;

    float fieldOfView = kDefaultFieldOfView;  ///< vertical, degrees
    float nearClipPlane = kDefaultNearClipPlane;
    float farClipPlane = kDefaultFarClipPlane;
    bool orthographic = false;
    float orthographicSize = kDefaultOrthographicSize;  ///< half the view's height, world units
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};         ///< normalized x, y, width, height of the screen

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("viewport", viewport);
    }

    /// The first enabled camera on an active object tagged "MainCamera", or nullptr. Looks through every
    /// object on each call.
    static Camera* main();

    /// The viewport in screen pixels: x, y, width, height.
    glm::vec4 pixelRect() const;
    float aspect() const;
    /// World to camera space; the transform's scale is ignored.
    glm::mat4 ViewMatrix() const;
    /// Camera space to GL clip space (depth -1…1).
    glm::mat4 ProjectionMatrix() const;
    /// Starts on the near plane under the screen point and points away from the camera.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    /// x, y in screen pixels; z is the distance ahead of the camera in world units, negative behind it.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

private:
    struct Lens {
        float fieldOfView;
        float nearClipPlane;
        float farClipPlane;
        float orthographicSize;
        glm::vec4 viewport;
    };

    Lens UsableLens() const;
    static glm::vec4 PixelRect(const glm::vec4& viewport);

    mutable bool warned_ = false;
};

}  // namespace platform
