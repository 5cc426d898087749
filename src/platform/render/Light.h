#pragma once

#include "platform/object/Color.h"
#include "platform/object/Component.h"
#include "platform/render/DirectionalLight.h"

namespace platform {

/// A directional light shining along its object's forward (+z) in "color" × "intensity"; "ambient" is
/// the share of that a face turned away from it still shows, 0…1. The scene is lit by its first enabled
/// light on an active object, in creation order; without one the renderer's default light stands in.
class Light final : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v("color", color_);
        v("intensity", intensity_);
        v("ambient", ambient_);
    }

    void OnEnable() override;
    void OnDisable() override;

    DirectionalLight ToDirectionalLight() const;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

private:
    Color color_{};
    float intensity_ = 1.0f;
    float ambient_ = DirectionalLight{}.ambient;
};

}  // namespace platform
