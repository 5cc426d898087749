#pragma once

#include <vector>
#include "platform/anim/Animator.h"
#include "platform/object/Component.h"

#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace Ricochet {

/// Turns a low-poly body's limbs from a few numbers that the character's animator clips write: the
/// legs and arms swing with `Swing` (-1…1) as the walk clips cycle it, the gun arm comes up with `Aim`,
/// kicks back with `Recoil`, the whole body tips over sideways with `Fall` on a death and fades out with
/// `Fade` (0 solid, 1 gone) before it is removed. While the animator on its object is disabled the limbs
/// are left alone: a rag doll moves them then.
class CharacterPose final : public platform::Behaviour {
public:
    static constexpr float kLegSwing = 35.0f;    ///< degrees
    static constexpr float kArmSwing = 30.0f;    ///< degrees
    static constexpr float kAimRaise = 90.0f;    ///< degrees
    static constexpr float kRecoilKick = 20.0f;  ///< degrees
    static constexpr float kFallTilt = 85.0f;    ///< degrees

    float Swing = 0.0f;
    float Aim = 0.0f;
    float Recoil = 0.0f;
    float Fall = 0.0f;
    float Fade = 0.0f;
    platform::Ref<platform::Transform> Body;
    platform::Ref<platform::Transform> LegLeft;
    platform::Ref<platform::Transform> LegRight;
    platform::Ref<platform::Transform> ArmLeft;
    platform::Ref<platform::Transform> ArmRight;

    template <class V>
    void Fields(V& v) {
        v("Swing", Swing);
        v("Aim", Aim);
        v("Recoil", Recoil);
        v("Fall", Fall);
        v("Fade", Fade);
        v("Body", Body);
        v("LegLeft", LegLeft);
        v("LegRight", LegRight);
        v("ArmLeft", ArmLeft);
        v("ArmRight", ArmRight);
    }

    void Start() override;
    void LateUpdate() override;

private:
    struct Shade {
        platform::Ref<platform::MeshRenderer> renderer;
        float alpha = 1.0f;
    };

    static void Pitch(const platform::Ref<platform::Transform>& part, float degrees);
    void ApplyFade();

    platform::Ref<platform::Animator> animator_;
    /// The body's meshes with their own opacity, which the fade scales.
    std::vector<Shade> shades_;
    float faded_ = 0.0f;
};

}  // namespace Ricochet
