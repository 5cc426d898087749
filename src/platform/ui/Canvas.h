#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/object/Component.h"

namespace platform {

class Engine;

/// The root of a screen-space UI: its object stands for the whole screen and everything below it is
/// laid out, drawn and hit-tested by the `UiSystem`. The canvas scales its units to the screen from a
/// reference resolution: `matchWidthOrHeight` 0 matches the width, 1 the height, values between blend
/// the two logarithmically. Higher `sortingOrder` draws on top; equal orders stack by creation. A canvas
/// inside another canvas is laid out and drawn as a plain rect of the outer one.
class Canvas final : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;
    std::int32_t sortingOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("sortingOrder", sortingOrder);
    }

    /// Screen pixels per canvas unit on a screen of this size; 1 for a degenerate reference resolution.
    float scaleFactor(glm::vec2 screenSize) const;
    /// The engine's screen in pixels: the window's drawable size, or 1280 × 720 headless.
    static glm::vec2 ScreenSize(const Engine& engine);

    /// Puts a root canvas's Transform at the screen's centre, scaled by the canvas scale, so the world
    /// positions of the UI below it are screen pixels from the bottom left.
    void StandForScreen(glm::vec2 screenSize);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform
