#include "gameplay/shooter/CharacterPose.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Ricochet {

using namespace platform;

void CharacterPose::Start() {
    animator_.Reset(GetComponent<Animator>());
    if (!Body) return;
    for (MeshRenderer* renderer : Body->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        shades_.push_back({Ref<MeshRenderer>(renderer), renderer->color().a});
}

// Runs after the animation phase, so the limbs show this frame's clip values.
void CharacterPose::LateUpdate() {
    if (animator_ && !animator_->enabled()) return;
    const float aim = std::clamp(Aim, 0.0f, 1.0f);
    Pitch(LegLeft, Swing * kLegSwing);
    Pitch(LegRight, -Swing * kLegSwing);
    Pitch(ArmLeft, -Swing * kArmSwing);
    Pitch(ArmRight, glm::mix(Swing * kArmSwing, -kAimRaise, aim) - Recoil * kRecoilKick);
    // A body falls sideways: seen from the camera above and behind, a fall forward or back reads as
    // still standing.
    if (Body) Body->SetLocalEulerAngles({0.0f, 0.0f, std::clamp(Fall, 0.0f, 1.0f) * kFallTilt});
    ApplyFade();
}

// Only on a change: most frames of most characters show no fade at all.
void CharacterPose::ApplyFade() {
    const float fade = std::clamp(Fade, 0.0f, 1.0f);
    if (fade == faded_) return;
    faded_ = fade;
    for (const Shade& shade : shades_) {
        if (!shade.renderer) continue;
        Color colour = shade.renderer->color();
        colour.a = shade.alpha * (1.0f - fade);
        shade.renderer->SetColor(colour);
    }
}

// Limbs hang from their joint and turn about the body's side axis; negative raises them forward.
void CharacterPose::Pitch(const Ref<Transform>& part, float degrees) {
    if (part) part->SetLocalEulerAngles({degrees, 0.0f, 0.0f});
}

}  // namespace Ricochet
