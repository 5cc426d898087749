/*
 * Derives the canvas scale from the screen and reference sizes and applies it to the root's
 * Transform. `Awake` registers the canvas with the `UiSystem` and places it at once, so its
 * Transform fits the screen from the start; `OnDestroy` takes it out again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace platform {

float Canvas::scaleFactor(glm::vec2 screenSize) const {
    // The negated tests also catch NaN, which would otherwise reach the logarithms.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) return 1.0f;
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return 1.0f;
    const float match = std::isnan(matchWidthOrHeight) ? 0.0f : std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    // Blending logarithms averages ratios evenly. For reference 1920 × 1080, screen 3840 × 1080
    // and match 0.5, the logs are 1 and 0, so the scale is 2^0.5, about 1.41; twice the width and
    // half the height would cancel to 1.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::ScreenSize(const Engine& engine) {
    return {static_cast<float>(engine.settings().screenWidth),
            static_cast<float>(engine.settings().screenHeight)};
}

void Canvas::StandForScreen(glm::vec2 screenSize) {
    // A canvas with a parent keeps its own position and scale.
    if (transform().parent() != nullptr) return;
    const float scale = scaleFactor(screenSize);
    transform().SetLocalPosition({screenSize * 0.5f, transform().localPosition().z});
    transform().SetLocalScale({scale, scale, 1.0f});
}

void Canvas::Awake() {
    Engine& engine = Engine::Current();
    engine.Service<UiSystem>().Add(*this);
    StandForScreen(ScreenSize(engine));
}

void Canvas::OnDestroy() {
    Engine::Current().Service<UiSystem>().Remove(*this);
}

}  // namespace platform
