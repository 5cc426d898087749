/*
 * Blends the renderer's colour between two end colours by `Glow` each frame, and counts and logs
 * the animation's events.
 */
#include "showcase/ShowcasePulse.h"

#include <cstdio>
#include <string>

#include <glm/common.hpp>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace app {

void ShowcasePulse::LateUpdate() {
    auto* mesh = GetComponent<platform::MeshRenderer>();
    if (mesh == nullptr) return;
    // `mix` extrapolates outside 0…1, so a curve overshooting to 1.2 is held at 1 and gives
    // exactly `Bright`.
    const float t = glm::clamp(Glow, 0.0f, 1.0f);
    mesh->SetColor({glm::mix(Dim.r, Bright.r, t), glm::mix(Dim.g, Bright.g, t), glm::mix(Dim.b, Bright.b, t),
                    glm::mix(Dim.a, Bright.a, t)});
}

void ShowcasePulse::OnPulse() {
    ++pulses_;
    char glow[16];
    std::snprintf(glow, sizeof glow, "%.2f", Glow);
    platform::Log::Info("Showcase: animation event pulse " + std::to_string(pulses_) + " at glow " + glow);
}

}  // namespace app
